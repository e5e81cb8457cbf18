// From a sketch to a closed orbit, driven through the working record alone,
// as the screens drive it. The actions are those of the converged
// minimisation; the closure is judged by the record's own check and by GSL's
// integrator started from the refined conditions.
#include "engine/NBodyData.h"
#include "zrgl/log/Logger.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_odeiv2.h>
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
  data.sampleFourierCurve(10 * data.minFourierDegree + 20);
}

void minimize(NBodyData& data) {
  data.startMinimization();
  for (int i = 0; i < kMaxMinimizationSteps; ++i) {
    data.minimizeStep();
    if (data.minimizer.deltaA < kConverged) break;
  }
  data.sampleMinimizedCurve(10 * static_cast<int>(data.minimize_fourier_x.size() / 2) + 10);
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

// The n-body field with the pair potential 1/r^a, for GSL.
int field(double, const double y[], double f[], void* params) {
  const auto& p = *static_cast<std::pair<int, double>*>(params);
  const int n = p.first;
  for (int i = 0; i < n; ++i) {
    f[4 * i] = y[4 * i + 2];
    f[4 * i + 1] = y[4 * i + 3];
    f[4 * i + 2] = f[4 * i + 3] = 0.0;
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      const double dx = y[4 * i] - y[4 * j];
      const double dy = y[4 * i + 1] - y[4 * j + 1];
      const double scale = -p.second / std::pow(dx * dx + dy * dy, p.second / 2 + 1);
      f[4 * i + 2] += scale * dx;
      f[4 * i + 3] += scale * dy;
    }
  return GSL_SUCCESS;
}

// Closure error of the conditions over T/N by GSL's rk8pd.
double gslClosure(const std::vector<double>& start, int n, double force) {
  std::pair<int, double> params{n, force};
  gsl_odeiv2_system system{field, nullptr, static_cast<std::size_t>(4 * n), &params};
  gsl_odeiv2_driver* driver =
      gsl_odeiv2_driver_alloc_y_new(&system, gsl_odeiv2_step_rk8pd, 1e-3, 1e-14, 1e-14);
  std::vector<double> y = start;
  double t = 0.0;
  gsl_odeiv2_driver_apply(driver, &t, kTwoPi / n, y.data());
  gsl_odeiv2_driver_free(driver);
  double sum = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < 4; ++j) {
      const double d = start[4 * ((i + 1) % n) + j] - y[4 * i + j];
      sum += d * d;
    }
  return std::sqrt(sum);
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
  EXPECT_LT(gslClosure(data.conditions, c.N, c.force), 1e-10);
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
  EXPECT_LT(gslClosure(data.conditions, 3, 1.0), 1e-10);
}

} // namespace
