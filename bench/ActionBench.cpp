// One central-difference gradient of the action, as the minimiser takes it
// (an evaluation at the point, then two per coefficient), beside the same
// gradient of the action by direct sums: Simpson's rule on integrands that
// evaluate each series with a sine and a cosine for every term.
#include "engine/NBodyActionFromDef.h"
#include "numerics/Algorithms.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTwoPi = 6.283185307179586;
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
  const double h = kTwoPi / (M * 10000.0);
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

} // namespace
