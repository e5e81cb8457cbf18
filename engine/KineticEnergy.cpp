/*
 * Sums squared speeds from two derivative series; N must be set before the coefficients are bound,
 * and binding must precede evaluation.
 */
#include "engine/KineticEnergy.h"

#include <stdexcept>

void KineticEnergy::updateFourierSeriesCoefs(const std::vector<double>* cx,
                                             const std::vector<double>* cy) {
  if (cx == nullptr || cy == nullptr || N == 0)
    throw std::runtime_error("KineticEnergy::updateFourierSeriesCoefs() - wrong parameters\n");
  coefsX = cx;
  coefsY = cy;
  dx.setCoefficients(*cx);
  dy.setCoefficients(*cy);
}

double KineticEnergy::operator()(double t) {
  if (coefsX == nullptr) throw std::runtime_error("KineticEnergy::operator() - wrong parameters\n");
  if (N < 1) return 0.0;
  // For N = 3 the offsets are 0, period/3 and 2 period/3; N = 1 leaves the single curve's squared
  // speed.
  const double h = period / N;
  double value = 0.0;
  for (int i = 0; i < N; ++i) {
    const double vx = dx(t + i * h);
    const double vy = dy(t + i * h);
    value += vx * vx;
    value += vy * vy;
  }
  return value;
}
