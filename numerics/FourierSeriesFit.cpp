// The Fourier fit of num::Algorithms: linear resampling, then discrete sums.
#include "numerics/Algorithms.h"
#include "numerics/FourierInverse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace num::Algorithms {
namespace {

// Samples the polyline (params[i], values[i]) at t0 + j*h, j < q.size().
// Samples beyond the last parameter stay 0. Every pass moves the point or
// the sample index on, so the walk ends on any input: a point that fits
// none of the cases (a parameter that is not a number) is passed over.
void resample(const std::vector<double>& values, const std::vector<double>& params,
              std::size_t count, double h, std::vector<double>& q) {
  const double t0 = params[0];
  std::size_t i = 0;
  std::size_t j = 0;
  while (j < q.size() && i < count) {
    const double tau = t0 + static_cast<double>(j) * h;
    const double w = params[i];
    const bool last = i + 1 == count;
    const double wNext = last ? w : params[i + 1];
    const double vNext = last ? values[i] : values[i + 1];
    if (w == tau) {
      q[j++] = values[i];
    } else if (w < tau && tau < wNext) {
      const double sigma = (tau - w) / (wNext - w);
      q[j++] = values[i] * (1 - sigma) + vNext * sigma;
    } else {
      ++i;
    }
  }
}

} // namespace

void fourierSeriesFit(const std::vector<double>& values, const std::vector<double>& params, int M,
                      std::vector<double>& out) {
  if (M < 1) throw std::runtime_error("Algorithms::fourierSeriesFit() M < 1");
  const auto degree = static_cast<std::size_t>(M);
  const std::size_t n = 2 * degree + 1;
  out.assign(2 * degree + 2, 0.0);
  std::vector<double> q(n, 0.0);
  const double h = num::kTwoPi / static_cast<double>(n);
  const double scale = 2.0 / static_cast<double>(n);
  const std::size_t count = std::min(values.size(), params.size());
  if (count > 0) resample(values, params, count, h, q);
  for (std::size_t k = 0; k <= degree; ++k) {
    double ak = 0.0;
    double bk = 0.0;
    for (std::size_t l = 0; l < n; ++l) {
      const double phi = static_cast<double>(l) * h * static_cast<double>(k);
      ak += q[l] * std::cos(phi);
      bk += q[l] * std::sin(phi);
    }
    out[2 * k] = ak * scale;
    out[2 * k + 1] = bk * scale;
  }
  out[1] = 0.0;
}

} // namespace num::Algorithms
