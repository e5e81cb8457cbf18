#pragma once
// Fixed-step, fixed-order Taylor integration of the planar n-body problem:
// N bodies of mass 1, every pair interacting through the potential 1/r^alpha.
// The vector field is written as formula text (genNBodyMapCode), compiled
// into a map with first derivatives, and stepped by a Taylor integrator with
// variational equations.
//
// Body state vector: x, y, vx, vy of body 1, then of body 2, and so on (4N
// doubles). The step is 2π/steps, so `steps` steps cover 2π exactly.

#include "numerics/ode/dynsys/BasicCnTaylor.h"
#include "numerics/ode/map/CnMap.h"
#include "numerics/ode/vectalg/Matrix.h"
#include "numerics/ode/vectalg/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace num {

class NBodyODETaylorSolver {
public:
  using Map = ode::map::CnMap<ode::vectalg::Matrix<double, 0, 0>, 1>;
  using Taylor = ode::dynsys::BasicCnTaylor<Map>;

  NBodyODETaylorSolver();
  NBodyODETaylorSolver(const NBodyODETaylorSolver&) = delete;
  NBodyODETaylorSolver& operator=(const NBodyODETaylorSolver&) = delete;
  // A move keeps the built map and integrator, which live on the heap.
  NBodyODETaylorSolver(NBodyODETaylorSolver&&) noexcept = default;
  NBodyODETaylorSolver& operator=(NBodyODETaylorSolver&&) noexcept = default;
  virtual ~NBodyODETaylorSolver() = default;

  // N bodies (at least 2) at rest at the origin; then rebuild.
  virtual void init(int n, double alpha, int steps, int order);
  // N = dimension/4 bodies in the given state (a multiple of 4, at least 4).
  virtual void init(const ode::vectalg::Vector<double>& state, double alpha, int steps, int order);
  // Makes map and taylor match bodies, alpha, order and step. They are built
  // anew only when one of these changed since the last build: the text, the
  // graphs and the integrator are functions of those four alone.
  virtual void rebuild();
  // rebuild, then k steps of the state.
  virtual void integrate(int k);

  // "var:x1,y1,vx1,vy1,...;fun:vx1,vy1,-alpha*(...),...;" with every number
  // written to 20 significant digits. The last text is cached.
  static std::string genNBodyMapCode(int n, double alpha);
  // (c_i-c_j)/(((x_i-x_j)^2+(y_i-y_j)^2)^E) with E = alpha/2 + 1.
  static std::string genPairTerm(int i, int j, char letter, double alpha);

  int order = 6;
  int steps = 500;
  double step;
  double period; // 2π; read by nothing
  int bodies = 0;
  std::unique_ptr<Map> map;
  std::unique_ptr<Taylor> taylor;
  double alpha = 1.0;
  ode::vectalg::Vector<double> state;

private:
  // What map and taylor were built for.
  int builtBodies_ = 0;
  double builtAlpha_ = 0.0;
  int builtOrder_ = 0;
  double builtStep_ = 0.0;
};

std::vector<double> vectorToStd(const ode::vectalg::Vector<double>& v);
ode::vectalg::Vector<double> stdToVector(const std::vector<double>& v);

} // namespace num
