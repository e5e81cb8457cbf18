/*
 * Keeps the path of a run: init stores the starting state and integrate adds one point per step.
 */
#include "numerics/NBodyODETaylorTrajectory.h"

namespace num {

void NBodyODETaylorTrajectory::init(const ode::vectalg::Vector<double>& newState, double newAlpha,
                                    int newSteps, int newOrder) {
  NBodyODETaylorSolver::init(newState, newAlpha, newSteps, newOrder);
  // Reached only once the solver's init succeeds, so a rejected state leaves the old points.
  points.clear();
  initialState = vectorToStd(state);
  points.push_back(initialState);
}

void NBodyODETaylorTrajectory::integrate(int k) {
  rebuild();
  for (int i = 0; i < k; ++i) {
    state = (*taylor)(state);
    points.push_back(vectorToStd(state));
  }
}

} // namespace num
