#pragma once
// The yardstick of the Newton step's integrations: GSL's Runge-Kutta-Cash-
// Karp stepper in fixed steps over the hand-written n-body field of
// tests/support/GslNBody.h.

#include "tests/support/GslNBody.h"

#include <benchmark/benchmark.h>
#include <gsl/gsl_odeiv2.h>

#include <stdexcept>
#include <vector>

namespace bench {

using gsl_nbody::NBodyField;

// Fixed steps per T/N, of the yardstick and of the integrations timed beside it.
inline constexpr int yardstickSteps = 1000;

// The rows of the yardstick and of what is timed beside it, so that the
// ratios compare like with like: N = 3, 5, 10 and 20 bodies, in milliseconds.
inline void yardstickRows(benchmark::internal::Benchmark* b) {
  for (const int N : {3, 5, 10, 20}) b->Arg(N);
  b->ArgName("N")->Unit(benchmark::kMillisecond);
}

// `steps` fixed steps of duration/steps with one GSL stepper; y holds the
// start and receives the end.
inline void fixedSteps(const gsl_odeiv2_step_type* type, bool variational, NBodyField field,
                       std::vector<double>& y, double duration, int steps) {
  const std::size_t dimension = y.size();
  gsl_odeiv2_system system{variational ? gsl_nbody::nbodyVariationalField : gsl_nbody::nbodyField,
                           nullptr, dimension, &field};
  gsl_odeiv2_step* stepper = gsl_odeiv2_step_alloc(type, dimension);
  std::vector<double> error(dimension);
  const double h = duration / steps;
  double t = 0.0;
  for (int k = 0; k < steps; ++k) {
    if (gsl_odeiv2_step_apply(stepper, t, h, y.data(), error.data(), nullptr, nullptr, &system) !=
        GSL_SUCCESS) {
      gsl_odeiv2_step_free(stepper);
      throw std::runtime_error("bench::fixedSteps - GSL step failed");
    }
    t += h;
  }
  gsl_odeiv2_step_free(stepper);
}

// The work of one Newton step on the choreography conditions, done with
// rkck: two plain flows and one variational flow over `duration`, each in
// `steps` fixed steps. Returns a sum of the end states, so that nothing is
// optimised away.
inline double gslYardstick(const std::vector<double>& state, double force, double duration,
                           int steps = yardstickSteps) {
  const NBodyField field{static_cast<int>(state.size() / 4), force};
  double sum = 0.0;
  for (int flow = 0; flow < 2; ++flow) {
    std::vector<double> y = state;
    fixedSteps(gsl_odeiv2_step_rkck, false, field, y, duration, steps);
    sum += y[0];
  }
  std::vector<double> y = gsl_nbody::identityAppended(state);
  fixedSteps(gsl_odeiv2_step_rkck, true, field, y, duration, steps);
  return sum + y[0] + y.back();
}

} // namespace bench
