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
  while (data.minimizer.incStep < 1) data.minimizeStep();
  EXPECT_EQ(data.minimize_fourier_x.size(), 12u);
  EXPECT_TRUE(data.minimizer.inLineSearch);
  while (data.minimizer.incStep < 4) data.minimizeStep();
  EXPECT_EQ(data.minimize_fourier_x.size(), 12u);
  data.maxFourierDegree = 16;
  data.deltaActionFourierIncrease = 0.0;
  while (data.minimizer.incStep < 6) data.minimizeStep();
  EXPECT_EQ(data.minimize_fourier_x.size(), 12u);
}

} // namespace
