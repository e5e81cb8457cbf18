/*
 * Checks the fit of a trigonometric series to sampled values, together with the objects that
 * evaluate such a series and its derivative. Coefficients lie in pairs: c[0] is twice the mean,
 * c[1] is ignored, and c[2k], c[2k + 1] belong to cos(kt) and sin(kt). A fit of degree M resamples
 * its input at 2M + 1 even nodes and returns 2M + 2 coefficients, which the tests often hand to
 * FourierInverse to look at the nodes again.
 */
#include "numerics/Algorithms.h"
#include "numerics/FourierInverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

using num::Algorithms::fourierSeriesFit;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

TEST(FourierInverse, EvaluatesSeriesAndDerivativeIgnoringB0) {
  num::FourierInverse s;
  num::FourierInversePrim ds;
  EXPECT_EQ(s(1.3), 0.0);
  // The 99 sits in the ignored slot and would spoil each value if it were used; the leading 2
  // contributes 2 / 2 = 1.
  const std::vector<double> c{2.0, 99.0, 0.5, -1.5, 0.25, 0.75};
  s.setCoefficients(c);
  ds.setCoefficients(c);
  for (const double t : {0.0, 0.4, 2.9, -5.0}) {
    EXPECT_NEAR(s(t),
                1.0 + 0.5 * std::cos(t) - 1.5 * std::sin(t) + 0.25 * std::cos(2 * t) +
                    0.75 * std::sin(2 * t),
                1e-15);
    EXPECT_NEAR(ds(t),
                -0.5 * std::sin(t) - 1.5 * std::cos(t) - 0.5 * std::sin(2 * t) +
                    1.5 * std::cos(2 * t),
                1e-14);
  }
  // A cosine coefficient without its sine partner is dropped, which leaves the constant 3 / 2 and
  // the derivative 0.
  ds.setCoefficients({3.0, 0.0, 1.0});
  EXPECT_EQ(ds(0.3), 0.0);
  s.setCoefficients({3.0, 0.0, 1.0});
  EXPECT_EQ(s(0.3), 1.5);
}

TEST(FourierFit, ThreePointsOfCosineAndSine) {
  const double r = 1.7;
  // These are the very nodes of a degree 1 fit, so no interpolation blurs the result.
  const std::vector<double> t{0.0, kTwoPi / 3, 2 * kTwoPi / 3};
  std::vector<double> xs, ys, cx, cy;
  for (const double p : t) {
    xs.push_back(r * std::cos(p));
    ys.push_back(r * std::sin(p));
  }
  fourierSeriesFit(xs, t, 1, cx);
  fourierSeriesFit(ys, t, 1, cy);
  ASSERT_EQ(cx.size(), 4u);
  EXPECT_NEAR(cx[0], 0.0, 1e-14);
  EXPECT_NEAR(cx[2], r, 1e-14);
  EXPECT_NEAR(cx[3], 0.0, 1e-14);
  EXPECT_NEAR(cy[0], 0.0, 1e-14);
  EXPECT_NEAR(cy[2], 0.0, 1e-14);
  EXPECT_NEAR(cy[3], r, 1e-14);
}

TEST(FourierFit, InterpolatesTheResampledPolyline) {
  // A closed polyline over [0, 2 pi]: the fit reproduces its linear
  // resampling at the 2M + 1 nodes.
  const std::vector<double> t{0.0, 1.0, 2.5, 4.0, kTwoPi};
  const std::vector<double> v{1.0, 3.0, -2.0, 0.5, 1.0};
  const int M = 5;
  std::vector<double> c;
  fourierSeriesFit(v, t, M, c);
  num::FourierInverse s;
  s.setCoefficients(c);
  const int n = 2 * M + 1;
  for (int l = 0; l < n; ++l) {
    const double tau = l * kTwoPi / n;
    // Finds the segment with t[i] <= tau < t[i + 1]; the search ends because tau stays below 2 pi.
    // For l = 5, tau is about 2.856, i is 2, sigma about 0.237 and the value about -1.41.
    std::size_t i = 0;
    while (t[i + 1] <= tau) ++i;
    const double sigma = (tau - t[i]) / (t[i + 1] - t[i]);
    EXPECT_NEAR(s(tau), v[i] * (1 - sigma) + v[i + 1] * sigma, 1e-13) << "node " << l;
  }
  EXPECT_EQ(c[1], 0.0);
}

TEST(FourierFit, SamplesBeyondTheLastParameterAreZero) {
  std::vector<double> c;
  fourierSeriesFit({4.0}, {0.3}, 3, c);
  // Node 0 takes the value 4 and the other six nodes take 0, so each cosine coefficient is 2 * 4 *
  // cos(0) / 7.
  for (std::size_t k = 0; k < c.size(); k += 2) EXPECT_NEAR(c[k], 2.0 * 4.0 / 7.0, 1e-15);
  fourierSeriesFit({1.0, 1.0}, {0.0, std::numbers::pi}, 2, c);
  num::FourierInverse s;
  s.setCoefficients(c);
  // Node 4 lies past pi and reads 0, while node 2 lies before it and reads 1.
  EXPECT_NEAR(s(4 * kTwoPi / 5), 0.0, 1e-14);
  EXPECT_NEAR(s(2 * kTwoPi / 5), 1.0, 1e-14);
}

TEST(FourierFit, DegreeBelowOneThrowsAndLeavesTheOutput) {
  std::vector<double> c{1.0, 2.0};
  EXPECT_THROW(fourierSeriesFit({1.0}, {0.0}, 0, c), std::runtime_error);
  EXPECT_EQ(c, (std::vector<double>{1.0, 2.0}));
}

TEST(FourierFit, EndsOnAnyInput) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> c;
  fourierSeriesFit({1.0, 2.0, 3.0}, {nan, 1.0, 2.0}, 3, c);
  for (const double value : c) EXPECT_EQ(value, 0.0);
  fourierSeriesFit({1.0, 2.0, 3.0, 4.0}, {0.0, nan, 2.0, 3.0}, 3, c);
  EXPECT_EQ(c.size(), 8u);
  fourierSeriesFit({}, {}, 2, c);
  EXPECT_EQ(c, std::vector<double>(6, 0.0));
  fourierSeriesFit({1.0, 2.0}, {0.0, 1.0, 2.0, 3.0}, 2, c);
  fourierSeriesFit({5.0, 4.0, 3.0}, {3.0, 2.0, 1.0}, 2, c);
  // With falling parameters node 0 alone gets a value, the 5, and the mean is taken over five
  // nodes.
  EXPECT_NEAR(c[0], 2.0 * 5.0 / 5.0, 1e-15);
}

} // namespace
