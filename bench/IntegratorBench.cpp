// The integration work of one Newton step on the choreography conditions,
// two plain flows and one variational flow over T/N in 1000 fixed steps each,
// done by the n-body Taylor solver (order 6, the derivative of the flow as
// the product of the steps' derivatives), to set beside the GslRkckYardstick
// rows. A second row times building the solver's map and integrator from the
// formula text, which the solver does only when N, the force, the order or
// the step change.
#include "bench/GslYardstick.h"
#include "numerics/NBodyODETaylorSolver.h"
#include "tests/support/GslNBody.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr double twoPi = 6.283185307179586;
constexpr int stepsPerShift = bench::yardstickSteps;
constexpr int taylorOrder = 6;
constexpr double force = 1.0;

void taylorSolver(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const ode::vectalg::DVector ring = num::stdToVector(gsl_nbody::ringState(n, force));
  num::NBodyODETaylorSolver solver;
  solver.init(ring, force, stepsPerShift * n, taylorOrder);
  ode::vectalg::DMatrix step(4 * n, 4 * n);
  for (auto _ : state) {
    for (int flow = 0; flow < 2; ++flow) {
      solver.state = ring;
      solver.integrate(stepsPerShift);
      benchmark::DoNotOptimize(solver.state[0]);
    }
    solver.rebuild();
    ode::vectalg::DVector x = ring;
    ode::vectalg::DMatrix flow = ode::vectalg::DMatrix::Identity(4 * n);
    for (int s = 0; s < stepsPerShift; ++s) {
      x = (*solver.taylor)(x, step);
      flow = step * flow;
    }
    benchmark::DoNotOptimize(flow(1, 1));
  }
}

void taylorBuild(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string text = num::NBodyODETaylorSolver::genNBodyMapCode(n, force);
  for (auto _ : state) {
    num::NBodyODETaylorSolver::Map map(text, 0);
    num::NBodyODETaylorSolver::Taylor taylor(&map, taylorOrder, twoPi / (stepsPerShift * n));
    benchmark::DoNotOptimize(taylor.dimension());
  }
}

BENCHMARK(taylorSolver)->Name("IntegratorTaylor")->Apply(bench::yardstickRows);
BENCHMARK(taylorBuild)->Name("IntegratorTaylorBuild")->Apply(bench::yardstickRows);

} // namespace
