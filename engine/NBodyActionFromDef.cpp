#include "engine/NBodyActionFromDef.h"

#include "engine/EngineLimits.h"
#include "numerics/Algorithms.h"
#include "numerics/FourierInverse.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

int quadraturePoints(std::int64_t points) {
  if (points > std::numeric_limits<int>::max())
    throw std::runtime_error("NBodyActionFromDef::operator() - too many quadrature points\n");
  return static_cast<int>(points);
}

} // namespace

double NBodyActionFromDef::operator()(const std::vector<double>& q) {
  translateX2Coefs(q, coefX, coefY);
  potential.N = N;
  kinetic.N = N;
  potential.force = force;
  potential.G = G;
  kinetic.updateFourierSeriesCoefs(&coefX, &coefY);
  potential.updateFourierSeriesCoefs(&coefX, &coefY);
  kinetic.N = 1;
  // The fast quadrature below stands in for the integrand, and refuses what
  // it would.
  potential.checkParameters();

  const int M = static_cast<int>(coefX.size() / 2) - 1;
  const std::int64_t n = nodesPerDegree;
  const int kineticPoints = quadraturePoints(std::int64_t{M} * n);
  const int potentialPoints = quadraturePoints(std::max(std::int64_t{M} * n / N, n));
  if (PotentialQuadrature::tableBytes(N, M, potentialPoints) > engine_limits::kMaxActionTableBytes)
    throw std::runtime_error("NBodyActionFromDef::operator() - problem too large\n");

  const double K = kineticIntegral(kineticPoints);
  const double P =
      quadrature_.integrate(coefX, coefY, N, period, potentialPoints, potential.force, G);
  return P * N + K * (N * 0.5);
}

// Simpson's rule over [0, T] with the given number of points.
double NBodyActionFromDef::kineticIntegral(int points) {
  const int odd = points % 2 == 0 ? points - 1 : points;
  const int intervals = odd - 1;
  const int M = static_cast<int>(coefX.size() / 2) - 1;
  // The rule is the trapezoid rules of steps h and 2h combined, each exact
  // for a trigonometric polynomial whose degree is below its interval count.
  const bool exact = period == num::kTwoPi && intervals >= 2 && intervals / 2 > 2 * M;
  if (!exact)
    return num::Algorithms::integration(0, period, points, num::Algorithms::kSimpson, kinetic);
  double sum = 0.0;
  for (int k = 1; k <= M; ++k) {
    const auto at = 2 * static_cast<std::size_t>(k);
    const double s = coefX[at] * coefX[at] + coefX[at + 1] * coefX[at + 1] + coefY[at] * coefY[at] +
                     coefY[at + 1] * coefY[at + 1];
    sum += static_cast<double>(k) * static_cast<double>(k) * s;
  }
  return num::kTwoPi / 2 * sum;
}
