#include "engine/NBodyActionFromDef.h"
#include "numerics/Algorithms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace {

using num::Algorithms::integration;
using num::Algorithms::kSimpson;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The action by its definition: Simpson's rule on the integrands' own values.
double actionFromIntegrands(const std::vector<double>& q, int N, double force, int nodes) {
  std::vector<double> cx, cy;
  NBodyAction::translateX2Coefs(q, cx, cy);
  KineticEnergy kinetic;
  PotentialEnergy potential;
  kinetic.N = 1;
  kinetic.updateFourierSeriesCoefs(&cx, &cy);
  potential.N = N;
  potential.force = force;
  potential.updateFourierSeriesCoefs(&cx, &cy);
  const int M = static_cast<int>(cx.size() / 2) - 1;
  const double K = integration(0, kTwoPi, M * nodes, kSimpson, kinetic);
  const double P = integration(0, kTwoPi / N, std::max(M * nodes / N, nodes), kSimpson, potential);
  return P * N + K * (N * 0.5);
}

enum class Shape { Ellipse, Eight };

// A smooth closed curve near an ellipse or a figure eight, with harmonics
// falling off as 1/k^3. On the eight, with many bodies, neighbours pass close
// to one another at the crossing, and the potential has sharp peaks.
std::vector<double> curve(int M, unsigned seed, Shape shape = Shape::Ellipse) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  std::vector<double> cx(2 * (M + 1), 0.0), cy(2 * (M + 1), 0.0);
  for (int k = 2; k <= M; ++k)
    for (auto* c : {&cx, &cy})
      for (int j = 0; j < 2; ++j) (*c)[2 * k + j] = 0.05 * noise(random) / (k * k * k);
  if (shape == Shape::Ellipse) {
    cx[2] = 0.8;
    cy[3] = 0.6;
  } else { // x = sin t, y = sin 2t / 2
    cx[3] = 1.0;
    cy[5] += 0.5;
  }
  std::vector<double> q;
  NBodyAction::translateCoefs2X(q, cx, cy);
  return q;
}

TEST(Action, CircleHasItsClosedForm) {
  NBodyActionFromDef action;
  action.N = 3;
  const std::vector<double> q{0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_NEAR(action(q), kTwoPi * std::sqrt(3.0) + 3 * std::numbers::pi, 1e-12);
  action.force = 2.0;
  EXPECT_NEAR(action(q), kTwoPi * 1.0 + 3 * std::numbers::pi, 1e-12);
}

struct Case {
  int N;
  double force;
  int M;
  int nodes;
  Shape shape = Shape::Ellipse;
};

// One action object walks through the table, so a stale table or stale
// samples from the previous case would show. Where M n / N < n (more bodies
// than the degree) the potential still has n points over T/N, which on the
// eight resolve the close passes of neighbours.
TEST(Action, AgreesWithTheIntegrandsUnderSimpsonsRule) {
  const Case cases[] = {{3, 1.0, 16, 64},
                        {5, 1.7, 32, 64},
                        {2, 1.0, 8, 40},
                        {10, 1.0, 64, 64},
                        {3, 2.0, 16, 64},
                        {4, 1.3, 5, 3},
                        {7, 1.0, 4, 64, Shape::Eight},
                        {5, 1.5, 3, 40, Shape::Eight},
                        {9, 1.0, 2, 64, Shape::Eight},
                        {3, 1.0, 16, 64, Shape::Eight}};
  NBodyActionFromDef action;
  unsigned seed = 7;
  for (const Case& c : cases) {
    action.setParameters(c.N, c.force, c.nodes, 1.0);
    std::vector<double> q = curve(c.M, seed++, c.shape);
    const double expected = actionFromIntegrands(q, c.N, c.force, c.nodes);
    EXPECT_NEAR(action(q), expected, 1e-12 * expected) << "N=" << c.N << " M=" << c.M;
    // Points of a numerical gradient move one coefficient from the last one.
    for (const std::size_t k : {std::size_t{0}, std::size_t{2}, std::size_t{3}, q.size() / 2 + 4,
                                q.size() / 2 + 5, q.size() - 1}) {
      std::vector<double> moved = q;
      moved[k] += 1e-3;
      const double reference = actionFromIntegrands(moved, c.N, c.force, c.nodes);
      EXPECT_NEAR(action(moved), reference, 1e-12 * reference) << "coefficient " << k;
    }
  }
}

double series(const std::vector<double>& c, double t) {
  double s = c[0] / 2;
  for (std::size_t k = 1; 2 * k + 1 < c.size(); ++k) {
    const double kt = static_cast<double>(k) * t;
    s += c[2 * k] * std::cos(kt) + c[2 * k + 1] * std::sin(kt);
  }
  return s;
}

// The action of N bodies on the curve (cx, cy), independently of the engine:
// the kinetic part in closed form, (N/2) pi sum k^2 (a_k^2 + b_k^2 + ...),
// and the potential, periodic with period T/N along a choreography, by the
// trapezoid rule on `points` points, which converges geometrically there.
double convergedAction(const std::vector<double>& cx, const std::vector<double>& cy, int N,
                       double force, int points) {
  double speeds = 0.0;
  for (std::size_t k = 1; 2 * k + 1 < cx.size(); ++k) {
    const double kk = static_cast<double>(k * k);
    speeds += kk * (cx[2 * k] * cx[2 * k] + cx[2 * k + 1] * cx[2 * k + 1] + cy[2 * k] * cy[2 * k] +
                    cy[2 * k + 1] * cy[2 * k + 1]);
  }
  const double gap = kTwoPi / N;
  double potential = 0.0;
  for (int l = 0; l < points; ++l) {
    const double t = gap * l / points;
    for (int i = 1; i < N; ++i)
      for (int j = 0; j < i; ++j) {
        const double dx = series(cx, t + i * gap) - series(cx, t + j * gap);
        const double dy = series(cy, t + i * gap) - series(cy, t + j * gap);
        potential += std::pow(std::hypot(dx, dy), -force);
      }
  }
  return N * 0.5 * std::numbers::pi * speeds + N * potential * gap / points;
}

// With more bodies than the degree, M n / N quadrature points over T/N would
// be too few for the close passes of neighbours at the crossing of an eight;
// the floor of n points gets the integral to rounding.
TEST(Action, ManyBodiesOnALowDegreeEightMatchTheConvergedIntegral) {
  struct Eight {
    int N;
    double force;
    int M;
    int nodes;
  };
  const Eight cases[] = {{7, 1.0, 2, 64}, {5, 1.0, 2, 64}, {9, 1.0, 3, 64}, {7, 1.5, 2, 40}};
  NBodyActionFromDef action;
  for (const Eight& c : cases) {
    std::vector<double> cx(2 * (c.M + 1), 0.0), cy(2 * (c.M + 1), 0.0);
    cx[3] = 1.0;  // x = sin t
    cy[5] = 0.35; // y = 0.35 sin 2t
    std::vector<double> q;
    NBodyAction::translateCoefs2X(q, cx, cy);
    action.setParameters(c.N, c.force, c.nodes, 1.0);
    const double reference = convergedAction(cx, cy, c.N, c.force, 4000);
    EXPECT_NEAR(action(q), reference, 1e-12 * reference)
        << "N=" << c.N << " M=" << c.M << " n=" << c.nodes << " force=" << c.force;
  }
}

TEST(Action, GradientMatchesTheDefinitionsGradient) {
  NBodyActionFromDef action;
  action.setParameters(3, 1.0, 64, 1.0);
  const std::vector<double> q = curve(6, 3);
  std::vector<double> grad;
  const double h = kTwoPi / (6 * 10000.0);
  action(q);
  num::Algorithms::gradient(action, q, grad, h, num::Algorithms::kCentral);
  for (const std::size_t k : {std::size_t{2}, std::size_t{5}, std::size_t{17}}) {
    std::vector<double> up = q, down = q;
    up[k] += h;
    down[k] -= h;
    const double reference =
        (actionFromIntegrands(up, 3, 1.0, 64) - actionFromIntegrands(down, 3, 1.0, 64)) / (2 * h);
    EXPECT_NEAR(grad[k], reference, 1e-7 * (1 + std::abs(reference))) << k;
  }
}

TEST(Action, RefusesWhatItCannotEvaluate) {
  NBodyActionFromDef action;
  const std::vector<double> q{0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_THROW(action(q), std::runtime_error); // N still 0
  action.N = 3;
  EXPECT_THROW(action({0, 0, 1, 0, 0, 0}), std::runtime_error);
  for (const double force : {0.0, -1.0}) {
    action.force = force;
    EXPECT_THROW(action(q), std::runtime_error);
  }
  action.force = 1.0;
  EXPECT_THROW(action.unsupported(), int);
}

TEST(Action, PacksAndUnpacks) {
  std::vector<double> x;
  NBodyAction::translateCoefs2X(x, {1, 0, 2, 3}, {4, 0, 5, 6});
  EXPECT_EQ(x, (std::vector<double>{1, 0, 2, 3, 4, 0, 5, 6}));
  std::vector<double> cx, cy;
  NBodyAction::translateX2Coefs(x, cx, cy);
  EXPECT_EQ(cx, (std::vector<double>{1, 0, 2, 3}));
  EXPECT_EQ(cy, (std::vector<double>{4, 0, 5, 6}));
  EXPECT_THROW(NBodyAction::translateCoefs2X(x, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}),
               std::runtime_error);
  EXPECT_THROW(NBodyAction::translateCoefs2X(x, {1}, {1}), std::runtime_error);
  EXPECT_THROW(NBodyAction::translateX2Coefs({1, 2, 3, 4, 5, 6}, cx, cy), std::runtime_error);
  NBodyAction::translateX2Coefs({}, cx, cy);
  EXPECT_TRUE(cx.empty() && cy.empty());
}

TEST(Integrands, CircleValues) {
  const std::vector<double> cx{0, 0, 1, 0}, cy{0, 0, 0, 1};
  KineticEnergy kinetic;
  EXPECT_THROW(kinetic.updateFourierSeriesCoefs(&cx, &cy), std::runtime_error);
  kinetic.N = 1;
  kinetic.updateFourierSeriesCoefs(&cx, &cy);
  EXPECT_NEAR(kinetic(0.37), 1.0, 1e-15);
  PotentialEnergy potential;
  potential.N = 3;
  potential.force = 1.0;
  potential.updateFourierSeriesCoefs(&cx, &cy);
  EXPECT_NEAR(potential(0.2), std::sqrt(3.0), 1e-14);
  potential.force = 2.0;
  EXPECT_NEAR(potential(0.2), 1.0, 1e-14);
  potential.N = 1;
  EXPECT_EQ(potential(0.2), 0.0);
  potential.force = 0.0;
  EXPECT_THROW(potential(0.2), std::runtime_error);
}

} // namespace
