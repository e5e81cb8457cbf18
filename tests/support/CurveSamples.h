#pragma once
// The samples that a screen draws of a curve given by its Fourier
// coefficients [a0, b0, a1, b1, ..., aM, bM]: for degree M, 10 M + 20
// intervals over one period, that is 10 M + 21 points at t_i = 2 pi i / count,
// each the value a0/2 + sum a_k cos kt + b_k sin kt summed here.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

inline double fourierSum(const std::vector<double>& c, double t) {
  double sum = c[0] / 2;
  for (std::size_t k = 1; 2 * k + 1 < c.size(); ++k)
    sum += c[2 * k] * std::cos(static_cast<double>(k) * t) +
           c[2 * k + 1] * std::sin(static_cast<double>(k) * t);
  return sum;
}

// Whether (xs, ys), and ts unless it is null, are the samples of the curve
// (cx, cy) at the degree of its own coefficients.
inline testing::AssertionResult sampledAtItsOwnDegree(const std::vector<double>& cx,
                                                      const std::vector<double>& cy,
                                                      const std::vector<double>& xs,
                                                      const std::vector<double>& ys,
                                                      const std::vector<double>* ts = nullptr) {
  constexpr double tolerance = 1e-12;
  if (cx.size() < 2 || cx.size() % 2 != 0 || cy.size() != cx.size())
    return testing::AssertionFailure()
           << "no curve: " << cx.size() << " and " << cy.size() << " coefficients";
  const std::size_t degree = cx.size() / 2 - 1;
  const std::size_t count = 10 * degree + 20;
  if (xs.size() != count + 1 || ys.size() != count + 1 || (ts && ts->size() != count + 1))
    return testing::AssertionFailure() << "a curve of degree " << degree << " has " << xs.size()
                                       << " samples, not " << count + 1;
  for (std::size_t i = 0; i <= count; ++i) {
    const double t = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
    const bool near = std::abs(xs[i] - fourierSum(cx, t)) <= tolerance &&
                      std::abs(ys[i] - fourierSum(cy, t)) <= tolerance &&
                      (!ts || std::abs((*ts)[i] - t) <= tolerance);
    if (!near)
      return testing::AssertionFailure()
             << "sample " << i << " of " << count + 1 << " is (" << xs[i] << ", " << ys[i]
             << "), the curve at t = " << t << " is (" << fourierSum(cx, t) << ", "
             << fourierSum(cy, t) << ")";
  }
  return testing::AssertionSuccess();
}
