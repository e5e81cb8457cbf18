// One central-difference gradient of the action, as the minimiser takes it
// (an evaluation at the point, then two per coefficient), beside the same
// gradient of the action by direct sums: Simpson's rule on integrands that
// evaluate each series with a sine and a cosine for every term.
//
// One Newton step of the working record at its defaults (1000 steps of order
// 4 per T/N), beside the same work done by GSL's rkck: two plain flows and
// one variational flow over T/N in as many steps.
#include "bench/GslYardstick.h"
#include "engine/NBodyActionFromDef.h"
#include "engine/NBodyData.h"
#include "numerics/Algorithms.h"
#include "numerics/FourierInverse.h"
#include "zrgl/log/Logger.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kNodesPerDegree = 64;

class DirectSumAction : public NBodyAction {
public:
  using NBodyAction::operator();
  double operator()(const std::vector<double>& q) override {
    translateX2Coefs(q, coefX, coefY);
    kinetic.N = 1;
    kinetic.updateFourierSeriesCoefs(&coefX, &coefY);
    potential.N = N;
    potential.force = force;
    potential.updateFourierSeriesCoefs(&coefX, &coefY);
    const int M = static_cast<int>(coefX.size() / 2) - 1;
    const double K = num::Algorithms::integration(0, period, M * nodesPerDegree,
                                                  num::Algorithms::kSimpson, kinetic);
    const double P = num::Algorithms::integration(0, period / N,
                                                  std::max(M * nodesPerDegree / N, nodesPerDegree),
                                                  num::Algorithms::kSimpson, potential);
    return P * N + K * (N * 0.5);
  }
  KineticEnergy kinetic;
  PotentialEnergy potential;
};

// An ellipse with small higher harmonics, so that no pair of bodies meets.
std::vector<double> ellipse(int M) {
  std::vector<double> cx(2 * static_cast<std::size_t>(M + 1), 0.0), cy = cx;
  cx[2] = 0.8;
  cy[3] = 0.6;
  for (int k = 2; k <= M; ++k) {
    cx[2 * k] = 0.01 / (k * k);
    cy[2 * k + 1] = -0.01 / (k * k);
  }
  std::vector<double> q;
  NBodyAction::translateCoefs2X(q, cx, cy);
  return q;
}

template <class Action> void gradient(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const int M = static_cast<int>(state.range(1));
  const double force = static_cast<double>(state.range(2)) / 10.0;
  Action action;
  action.setParameters(N, force, kNodesPerDegree, 1.0);
  const std::vector<double> q = ellipse(M);
  std::vector<double> grad;
  const double h = num::kTwoPi / (M * 10000.0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(action(q));
    num::Algorithms::gradient(action, q, grad, h, num::Algorithms::kCentral);
    benchmark::DoNotOptimize(grad.data());
  }
}

void gradientRows(benchmark::internal::Benchmark* b) {
  for (const int force10 : {10, 17})
    for (const auto& [N, M] : {std::pair{3, 16}, std::pair{5, 32}, std::pair{10, 64}})
      b->Args({N, M, force10});
  b->ArgNames({"N", "degree", "force10"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(gradient<NBodyActionFromDef>)->Name("ActionGradient")->Apply(gradientRows);
BENCHMARK(gradient<DirectSumAction>)->Name("ActionGradientDirectSums")->Apply(gradientRows);
// Memory and time at a high degree; the direct sums take minutes here.
BENCHMARK(gradient<NBodyActionFromDef>)
    ->Name("ActionGradientDegree256")
    ->Args({3, 256, 10})
    ->ArgNames({"N", "degree", "force10"})
    ->Unit(benchmark::kMillisecond);

// The ring choreography of gsl_nbody::ringState, as a minimised curve and as
// conditions. Two starts alternate, so that the equations never answer from
// their last value.
void newtonStep(benchmark::State& state) {
  Logger::levelMask = Logger::ERROR;
  const int N = static_cast<int>(state.range(0));
  NBodyData data;
  data.N = N;
  data.stepsPerShift = bench::yardstickSteps;
  const std::vector<double> ring = gsl_nbody::ringState(N, 1.0);
  const double radius = std::hypot(ring[0], ring[1]);
  data.minimize_fourier_x = {0, 0, radius, 0};
  data.minimize_fourier_y = {0, 0, 0, radius};
  std::vector<double> other = ring;
  other[0] += 1e-9;
  data.conditions = ring;
  data.condInit();
  bool flip = false;
  for (auto _ : state) {
    data.conditions = flip ? other : ring;
    flip = !flip;
    data.condNextStep();
    benchmark::DoNotOptimize(data.err);
  }
}

void gslNewtonYardstick(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const std::vector<double> ring = gsl_nbody::ringState(N, 1.0);
  for (auto _ : state) benchmark::DoNotOptimize(bench::gslYardstick(ring, 1.0, num::kTwoPi / N));
}

BENCHMARK(newtonStep)->Name("NewtonStep")->Apply(bench::yardstickRows);
// The yardstick of the Newton step and of the integrator rows.
BENCHMARK(gslNewtonYardstick)->Name("GslRkckYardstick")->Apply(bench::yardstickRows);

} // namespace
