/*
 * Sums a stored Fourier series, or its derivative, term by term at a given angle.
 */
#include "numerics/FourierInverse.h"

#include <cmath>

namespace num {

void FourierInverse::setCoefficients(const std::vector<double>& v) {
  source_ = &v;
  coefficients_.assign(v.begin(), v.end());
}

double FourierInverse::operator()(double t) {
  if (coefficients_.empty()) return 0.0;
  double v = coefficients_[0] * 0.5;
  for (int k = 1; k <= degree(); ++k) {
    v += a(k) * std::cos(k * t);
    v += b(k) * std::sin(k * t);
  }
  return v;
}

double FourierInversePrim::operator()(double t) {
  double d = 0.0;
  // Without coefficients degree() is -1, so the loop is skipped and the derivative is 0 with no
  // separate test.
  for (int k = 1; k <= degree(); ++k) {
    d += (-k * a(k)) * std::sin(k * t);
    d += (k * b(k)) * std::cos(k * t);
  }
  return d;
}

} // namespace num
