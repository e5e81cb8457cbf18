#include "engine/FourierActionMinimizer.h"
#include "engine/NBodyData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// A slightly perturbed ellipse of degree 4, far from coincident bodies.
struct Curve {
  std::vector<double> x{0, 0, 0.8, 0, 0.05, 0.02, 0, 0, 0, 0.01};
  std::vector<double> y{0, 0, 0, 0.6, -0.03, 0.04, 0.02, 0, 0, 0};
  double force = 1.0;
};

TEST(Minimizer, ResetEvaluatesAtTheCurve) {
  Curve c;
  FourierActionMinimizer m;
  m.nodesPerDegree = 64;
  m.reset(3, &c.force, &c.x, &c.y);
  EXPECT_EQ(m.step, 0);
  EXPECT_EQ(m.incStep, 0);
  EXPECT_FALSE(m.inLineSearch);
  EXPECT_EQ(m.lambda, 1.0);
  EXPECT_EQ(m.value, m.acceptedValue);
  EXPECT_EQ(m.deltaA, m.value);
  EXPECT_DOUBLE_EQ(m.diffStep, 2 * std::numbers::pi / 40000);
  for (std::size_t i = 0; i < m.grad.size(); ++i) EXPECT_EQ(m.dir[i], -m.grad[i]);
  m.nextStep();
  EXPECT_TRUE(m.inLineSearch);
  m.nextStep();
  EXPECT_EQ(m.step, 2);
}

TEST(Minimizer, AcceptedStepsLowerTheActionInsideTheGoldsteinBand) {
  Curve c;
  FourierActionMinimizer m;
  m.reset(3, &c.force, &c.x, &c.y);
  const double start = m.acceptedValue;
  double previous = start;
  while (m.incStep < 5) {
    const bool searching = m.inLineSearch;
    const double before = m.acceptedValue;
    double slope = 0.0;
    for (std::size_t i = 0; i < m.grad.size(); ++i) slope += m.grad[i] * m.dir[i];
    const double lambda = m.lambda;
    const int accepted = m.incStep;
    m.nextStep();
    if (searching && m.incStep > accepted) {
      const double decrease = before - m.acceptedValue;
      EXPECT_GE(decrease, 0.3 * lambda * -slope * (1 - 1e-12));
      EXPECT_LE(decrease, 0.7 * lambda * -slope * (1 + 1e-12));
      EXPECT_LT(m.acceptedValue, previous);
      previous = m.acceptedValue;
    }
  }
  // The record's coefficients hold the accepted point.
  std::vector<double> packed;
  NBodyAction::translateCoefs2X(packed, c.x, c.y);
  EXPECT_EQ(packed, m.x);
}

TEST(Minimizer, IncreaseDegreeKeepsTheCurveAndSearchesFromLambdaOne) {
  Curve c;
  FourierActionMinimizer m;
  m.reset(3, &c.force, &c.x, &c.y);
  const double before = m.value;
  m.increaseDegree(1);
  EXPECT_EQ(c.x.size(), 12u);
  EXPECT_EQ(c.x[10], 0.0);
  EXPECT_EQ(c.y[11], 0.0);
  EXPECT_TRUE(m.inLineSearch);
  EXPECT_EQ(m.lambda, 1.0);
  EXPECT_NEAR(m.value, before, 1e-12 * before);
  EXPECT_DOUBLE_EQ(m.diffStep, 2 * std::numbers::pi / 50000);
}

TEST(Minimizer, ANonPositiveForceIsRefusedAndMinimisingGoesOnAfterwards) {
  Curve c;
  FourierActionMinimizer m;
  m.reset(3, &c.force, &c.x, &c.y);
  m.nextStep();
  const auto x = c.x;
  const double value = m.value;
  c.force = 0.0;
  EXPECT_THROW(m.updateAction(false), std::runtime_error);
  EXPECT_THROW(m.nextStep(), std::runtime_error);
  EXPECT_EQ(c.x, x);
  EXPECT_EQ(m.value, value);
  c.force = 2.0;
  m.updateAction(false);
  EXPECT_EQ(m.acceptedValue, m.value);
  EXPECT_LT(m.value, value); // the bodies are more than 1 apart
  const double reevaluated = m.value;
  for (int i = 0; i < 20; ++i) m.nextStep();
  EXPECT_GT(m.incStep, 0);
  EXPECT_LT(m.acceptedValue, reevaluated);
}

// A reset onto a curve of another degree at a force that cannot be
// evaluated still leaves every vector at the new length, and the first step
// once the force is positive evaluates there first: it ends where a reset at
// that force and one step end.
TEST(Minimizer, AResetAtANonPositiveForceKeepsTheVectorsAtTheNewDegree) {
  Curve small, large;
  large.x.resize(14, 0.0);
  large.y.resize(14, 0.0);
  large.x[12] = 0.003;
  FourierActionMinimizer m;
  m.reset(3, &small.force, &small.x, &small.y);
  large.force = 0.0;
  m.reset(3, &large.force, &large.x, &large.y);
  std::vector<double> packed;
  NBodyAction::translateCoefs2X(packed, large.x, large.y);
  EXPECT_EQ(m.x, packed);
  for (const auto* v : {&m.xPrev, &m.trial, &m.dir, &m.grad, &m.gradPrev})
    EXPECT_EQ(v->size(), packed.size());
  EXPECT_THROW(m.nextStep(), std::runtime_error);

  large.force = 1.0;
  m.nextStep();
  Curve again = large;
  FourierActionMinimizer fresh;
  fresh.reset(3, &again.force, &again.x, &again.y);
  fresh.nextStep();
  EXPECT_TRUE(m.inLineSearch);
  EXPECT_EQ(m.step, 1);
  EXPECT_EQ(m.value, fresh.value);
  EXPECT_EQ(m.diffStep, fresh.diffStep);
  EXPECT_EQ(m.grad, fresh.grad);
  EXPECT_EQ(m.dir, fresh.dir);
  m.nextStep();
  fresh.nextStep();
  EXPECT_EQ(m.value, fresh.value);
}

TEST(Minimizer, EachMinimizerRemembersItsOwnLastForce) {
  Curve a, b;
  FourierActionMinimizer first, second;
  first.reset(3, &a.force, &a.x, &a.y);
  b.force = 2.0;
  second.reset(3, &b.force, &b.x, &b.y);
  const double value = first.value;
  first.updateAction(false); // unchanged for this minimiser: nothing to do
  EXPECT_EQ(first.value, value);
  EXPECT_EQ(first.lastForce, 1.0);
  EXPECT_EQ(second.lastForce, 2.0);
}

TEST(Minimizer, LineSearchGivesUpAfter77Rejections) {
  Curve c;
  FourierActionMinimizer m;
  m.reset(3, &c.force, &c.x, &c.y);
  m.nextStep();
  // Point the search uphill: no trial can pass the test.
  for (double& d : m.dir) d = -d;
  int trials = 0;
  while (m.inLineSearch) {
    m.lineSearchStep();
    ++trials;
  }
  EXPECT_EQ(trials, 77);
  EXPECT_EQ(m.deltaA, 0.0);
  EXPECT_EQ(m.incStep, 0);
}

// One body has no pairs, so the action is its kinetic part alone,
// (pi/2) sum_k k^2 (ax_k^2 + bx_k^2 + ay_k^2 + by_k^2): a quadratic form, on
// which the central-difference gradient is exact up to rounding. Only the
// cosine amplitudes u of degree 1 and v of degree 2 are moved here:
// A = (pi/2)(u^2 + 4 v^2), grad A = pi (u, 4 v). From (u, v) = (2, 1), with
// g0 = pi (2, 4) and |g0|^2 = 20 pi^2, a step of length lambda = mu / pi
// along d = -f g0 has the slope s = -20 f pi^2 and the curvature
// d.Hd = 68 f^2 pi^3, so it decreases A by the fraction
// r = 1 - lambda d.Hd / 2|s| = 1 - 1.7 f mu of its linear prediction.
struct Quadratic {
  static constexpr std::size_t kU = 2; // packed indices of u and v
  static constexpr std::size_t kV = 4;
  static double action(double u, double v) { return std::numbers::pi / 2 * (u * u + 4 * v * v); }

  explicit Quadratic(int cgMethod) {
    m.cgMethod = cgMethod;
    m.reset(1, &force, &cx, &cy);
  }
  // Expects the packed vector w to be (a, b) times `scale` at u and v, 0 elsewhere.
  static void expectAlong(const std::vector<double>& w, double a, double b, double scale) {
    ASSERT_EQ(w.size(), 12u);
    for (std::size_t i = 0; i < w.size(); ++i) {
      const double expected = i == kU ? a * scale : i == kV ? b * scale : 0.0;
      EXPECT_NEAR(w[i], expected, 1e-9) << "entry " << i;
    }
  }

  std::vector<double> cx{0, 0, 2, 0, 1, 0};
  std::vector<double> cy = std::vector<double>(6, 0.0);
  double force = 1.0;
  FourierActionMinimizer m;
};

// Each conjugate-gradient variant from (2, 1): the first direction, a trial
// accepted at lambda = mu / pi, and the second direction, worked by hand.
// The first direction step sees an unchanged gradient: Fletcher-Reeves has
// beta = 1 and d0 = -g0 - g0 = -2 g0, Polak-Ribiere beta = 0 and d0 = -g0.
// Fletcher-Reeves, mu = 0.15: x1 = (2 - 4 mu, 1 - 8 mu) = (1.4, -0.2),
//   g1 = pi (1.4, -0.8), beta = 2.6 pi^2 / 20 pi^2 = 0.13,
//   d1 = 0.13 (-4, -8) pi - g1 = pi (-1.92, -0.24).
// Polak-Ribiere, mu = 0.3: x1 = (2 - 2 mu, 1 - 4 mu) = (1.4, -0.2),
//   g1 - g0 = pi (-0.6, -4.8), beta = (-0.84 + 3.84) / 20 = 0.15,
//   d1 = 0.15 (-2, -4) pi - g1 = pi (-1.7, 0.2).
// Polak-Ribiere, mu = 0.2: x1 = (1.6, 0.2), g1 = pi (1.6, 0.8),
//   g1 - g0 = pi (-0.4, -3.2): g1 . (g1 - g0) = -3.2 pi^2 < 0, so the
//   restart takes beta = 0 and d1 = -g1 (not -0.16 d0 - g1 = pi (-1.28, -0.16)).
// Steepest descent (any other value), mu = 0.3: d1 = -g1 = pi (-1.4, 0.8).
TEST(Minimizer, EachConjugateGradientVariantTakesItsHandWorkedStep) {
  struct Case {
    int cgMethod;
    double first; // d0 = -first g0
    double mu;
    double u1, v1;
    double du, dv; // d1 / pi
  };
  const Case cases[] = {{2, 2, 0.15, 1.4, -0.2, -1.92, -0.24},
                        {3, 1, 0.3, 1.4, -0.2, -1.7, 0.2},
                        {3, 1, 0.2, 1.6, 0.2, -1.6, -0.8},
                        {0, 1, 0.3, 1.4, -0.2, -1.4, 0.8},
                        {4, 1, 0.3, 1.4, -0.2, -1.4, 0.8}};
  const double pi = std::numbers::pi;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cgMethod " << c.cgMethod << " mu " << c.mu);
    Quadratic q(c.cgMethod);
    const double A0 = Quadratic::action(2, 1);
    EXPECT_NEAR(q.m.value, A0, 1e-12);
    Quadratic::expectAlong(q.m.grad, 2, 4, pi);
    q.m.nextStep();
    ASSERT_TRUE(q.m.inLineSearch);
    Quadratic::expectAlong(q.m.dir, -2 * c.first, -4 * c.first, pi);

    q.m.lambda = c.mu / pi;
    q.m.nextStep();
    ASSERT_EQ(q.m.incStep, 1);
    ASSERT_FALSE(q.m.inLineSearch);
    Quadratic::expectAlong(q.m.x, c.u1, c.v1, 1.0);
    EXPECT_NEAR(q.cx[Quadratic::kU], c.u1, 1e-9);
    const double A1 = Quadratic::action(c.u1, c.v1);
    EXPECT_NEAR(q.m.acceptedValue, A1, 1e-9);
    EXPECT_NEAR(q.m.deltaA, A0 - A1, 1e-9);

    q.m.nextStep();
    Quadratic::expectAlong(q.m.grad, c.u1, 4 * c.v1, pi);
    Quadratic::expectAlong(q.m.dir, c.du, c.dv, pi);
  }
}

// Goldstein's test along d0 = -g0 from (2, 1), where the decrease is the
// fraction r = 1 - 1.7 mu of lambda |s|: a trial is accepted only for
// 0.3 <= r <= 0.7. A rejected trial shrinks lambda by 0.618 and returns the
// value to the accepted one.
TEST(Minimizer, GoldsteinRejectsStepsTooLongAndTooShort) {
  struct Case {
    double mu;
    bool accepted;
  };
  const Case cases[] = {{0.5, false},   // r = 0.15: too long
                        {0.3, true},    // r = 0.49
                        {0.02, false}}; // r = 0.966: too short
  const double pi = std::numbers::pi;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mu " << c.mu);
    Quadratic q(3);
    const double A0 = q.m.acceptedValue;
    q.m.nextStep();
    const double lambda = c.mu / pi;
    q.m.lambda = lambda;
    q.m.nextStep();
    EXPECT_EQ(q.m.incStep, c.accepted ? 1 : 0);
    EXPECT_EQ(q.m.inLineSearch, !c.accepted);
    if (c.accepted) {
      EXPECT_NEAR(q.m.acceptedValue, Quadratic::action(2 - 2 * c.mu, 1 - 4 * c.mu), 1e-9);
    } else {
      EXPECT_EQ(q.m.lambda, lambda * 0.618);
      EXPECT_EQ(q.m.value, A0);
      EXPECT_EQ(q.m.acceptedValue, A0);
      EXPECT_EQ(q.cx, (std::vector<double>{0, 0, 2, 0, 1, 0}));
    }
  }
}

// Steps the record until the minimiser has accepted `accepted` steps, or
// fails after a bound that no working line search comes near.
void stepUntilAccepted(NBodyData& data, int accepted) {
  constexpr int maxPhases = 1000;
  for (int phase = 0; data.minimizer.incStep < accepted; ++phase) {
    ASSERT_LT(phase, maxPhases) << "no accepted step " << accepted;
    data.minimizeStep();
  }
}

// The working record raises the degree by one after an accepted step that
// gained less than its threshold, and never beyond its limit. The action
// here is about 20 and the first step gains about 0.7: a threshold of 1 lies
// between the two, so the evaluation after the reset raises nothing.
TEST(Minimizer, TheRecordRaisesTheDegreeAfterASmallGainUpToItsLimit) {
  const Curve c;
  NBodyData data;
  data.minimize_fourier_x = c.x;
  data.minimize_fourier_y = c.y;
  data.maxFourierDegree = 5;
  data.deltaActionFourierIncrease = 1.0;
  data.resetMinimizer();
  ASSERT_GT(data.minimizer.value, 1.0);
  data.minimizeStep();
  EXPECT_EQ(data.minimize_fourier_x.size(), 10u);
  stepUntilAccepted(data, 1);
  EXPECT_EQ(data.minimize_fourier_x.size(), 12u);
  EXPECT_TRUE(data.minimizer.inLineSearch);
  stepUntilAccepted(data, 4);
  EXPECT_EQ(data.minimize_fourier_x.size(), 12u);
  data.maxFourierDegree = 16;
  data.deltaActionFourierIncrease = 0.0;
  stepUntilAccepted(data, 6);
  EXPECT_EQ(data.minimize_fourier_x.size(), 12u);
}

} // namespace
