/*
 * Samples one curve at N shifted times and adds the potential over the pairs of resulting points.
 * Coefficients are bound first; each evaluation then checks the settings, refills the position
 * buffers it shares between calls, and sums.
 */
#include "engine/PotentialEnergy.h"

#include <cmath>
#include <stdexcept>

void PotentialEnergy::updateFourierSeriesCoefs(const std::vector<double>* cx,
                                               const std::vector<double>* cy) {
  if (cx == nullptr || cy == nullptr)
    throw std::runtime_error("PotentialEnergy::updateFourierSeriesCoefs() - wrong parameters\n");
  coefsX = cx;
  coefsY = cy;
  x.setCoefficients(*cx);
  y.setCoefficients(*cy);
}

void PotentialEnergy::checkParameters() const {
  // Binding sets both pointers or neither, so coefsX answers for both. N is refused here before it
  // divides the period.
  if (coefsX == nullptr || N < 1 || force <= 0)
    throw std::runtime_error("PotentialEnergy::operator() - wrong parameters\n");
}

double PotentialEnergy::operator()(double t) {
  checkParameters();
  const double g = period / N;
  const auto count = static_cast<std::size_t>(N);
  if (bodyX.size() != count || bodyY.size() != count) {
    bodyX.resize(count);
    bodyY.resize(count);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const double tau = t + static_cast<double>(i) * g;
    bodyX[i] = x(tau);
    bodyY[i] = y(tau);
  }
  double U = 0.0;
  // With j below i each pair counts once: N = 3 gives (1,0), (2,0), (2,1), and N = 1 leaves U at
  // 0.
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const double dx = bodyX[i] - bodyX[j];
      const double dy = bodyY[i] - bodyY[j];
      double r = std::sqrt(dx * dx + dy * dy);
      if (force != 1.0) r = std::pow(r, force);
      U += G / r;
    }
  }
  return U;
}
