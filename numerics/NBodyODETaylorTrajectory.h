#pragma once
// The n-body Taylor solver that also records every state it passes.

#include "numerics/NBodyODETaylorSolver.h"

#include <vector>

namespace num {

class NBodyODETaylorTrajectory : public NBodyODETaylorSolver {
public:
  using NBodyODETaylorSolver::init;
  // The solver's state init; points restarts with that state alone.
  void init(const ode::vectalg::Vector<double>& state, double alpha, int steps, int order) override;
  // The solver's integrate, appending each new state to points.
  void integrate(int k) override;

  std::vector<std::vector<double>> points; // oldest first
  std::vector<double> initialState;
};

} // namespace num
