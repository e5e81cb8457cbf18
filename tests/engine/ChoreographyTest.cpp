// From a sketch to a closed orbit, driven through the working record alone,
// as the screens drive it. The actions are those of the converged
// minimisation; the closure is judged by the record's own check and by GSL's
// integrator started from the refined conditions.
#include "engine/NBodyData.h"
#include "tests/support/GslNBody.h"
#include "zrgl/log/Logger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kSketchPoints = 80;
// The minimise-action screen stops running below this change of the action.
constexpr double kConverged = 1e-14;
constexpr int kMaxMinimizationSteps = 200000;
// Newton steps run past the counts under test, so that a slow convergence
// shows as a count and not as a loop that stopped on time.
constexpr int kMaxNewtonSteps = 200;

using Curve = std::function<std::pair<double, double>(double)>;

const Curve ellipse = [](double t) { return std::pair{0.8 * std::cos(t), 0.6 * std::sin(t)}; };
const Curve eight = [](double t) {
  return std::pair{0.9 * std::sin(t + 0.3), 0.35 * std::sin(2 * t + 0.6) + 0.02 * std::cos(t)};
};

// Draws the sketch as the sketch screen does: points, the first repeated to
// close it, centring, fit and samples.
void drawSketch(NBodyData& data, const Curve& curve) {
  data.clearCurve();
  for (int i = 0; i < kSketchPoints; ++i) {
    const auto [x, y] = curve(kTwoPi * i / kSketchPoints);
    data.addCurvePoint(x, y);
  }
  data.addCurvePoint(data.curve_x[0], data.curve_y[0]);
  data.centerCurve();
  data.fitFourier();
  data.sampleFourierCurve(NBodyData::screenIntervals(data.minFourierDegree));
}

void minimize(NBodyData& data) {
  data.startMinimization();
  for (int i = 0; i < kMaxMinimizationSteps; ++i) {
    data.minimizeStep();
    if (data.minimizer.deltaA < kConverged) break;
  }
  data.sampleMinimizedCurve(NBodyData::screenIntervals(data.minimizedDegree()));
}

// Newton steps from a reset until err < target; returns their count.
int refine(NBodyData& data, double target) {
  data.condReset();
  int steps = 0;
  while (steps < kMaxNewtonSteps && !(data.err < target)) {
    data.condNextStep();
    ++steps;
  }
  return steps;
}

struct Case {
  const char* name;
  const Curve* curve;
  int N;
  double force;
  int limit;
  double action;
  bool closes;
};

class Choreography : public testing::TestWithParam<Case> {};

TEST_P(Choreography, MinimisesAndRefines) {
  const Case& c = GetParam();
  Logger::levelMask = Logger::ERROR; // thousands of step lines otherwise
  NBodyData data;
  data.N = c.N;
  data.force = c.force;
  data.maxFourierDegree = c.limit;
  drawSketch(data, *c.curve);
  minimize(data);
  EXPECT_NEAR(data.minimizer.acceptedValue, c.action, 1e-7);
  if (!c.closes) return;
  EXPECT_LE(refine(data, 1e-11), 6);
  EXPECT_LT(data.err, 1e-11);
  EXPECT_LT(gsl_nbody::closureError(data.conditions, c.force, kTwoPi), 1e-10);
}

INSTANTIATE_TEST_SUITE_P(FromSketches, Choreography,
                         testing::Values(Case{"ellipse2", &ellipse, 2, 1.0, 16, 7.48045122, false},
                                         Case{"ellipse3", &ellipse, 3, 1.0, 16, 19.60432817, false},
                                         Case{"ellipse5", &ellipse, 5, 1.0, 16, 58.30875537, false},
                                         Case{"eight3", &eight, 3, 1.0, 32, 24.37192648, true},
                                         Case{"eight5", &eight, 5, 1.0, 40, 71.33124441, true},
                                         Case{"eight3force2", &eight, 3, 2.0, 16, 22.56447756,
                                              true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Continuation, TakesTheThreeBodyEightFromForce105ToOne) {
  Logger::levelMask = Logger::ERROR;
  NBodyData data;
  data.force = 1.05;
  data.maxFourierDegree = 32;
  drawSketch(data, eight);
  minimize(data);
  data.forceStep = 0.005;
  data.errNormForceDecrease = 1e-4;
  data.condReset();
  int steps = 0;
  while (steps < kMaxNewtonSteps && !(data.force == 1.0 && data.err < 1e-11)) {
    data.condNextStep();
    ++steps;
  }
  EXPECT_EQ(data.force, 1.0);
  EXPECT_LT(data.err, 1e-11);
  EXPECT_LE(steps, 60);
  EXPECT_LT(gsl_nbody::closureError(data.conditions, 1.0, kTwoPi), 1e-10);
}

} // namespace
