#include "engine/EngineLimits.h"
#include "engine/NBodyData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// N bodies on a circle of radius r: near the circular choreography.
void circle(NBodyData& data, int N, double r) {
  data.N = N;
  data.minimize_fourier_x = {0, 0, r, 0};
  data.minimize_fourier_y = {0, 0, 0, r};
  data.sampleMinimizedCurve(30);
  data.stepsPerShift = 200;
}

// N bodies on the ellipse x = a cos t, y = b sin t: near the circle, but
// the closure error after a Newton step depends on where body 1 starts.
void ellipse(NBodyData& data, int N, double a, double b) {
  circle(data, N, a);
  data.minimize_fourier_y[3] = b;
}

struct Capture {
  explicit Capture(NBodyData& data) { data.log.ownStream = &text; }
  bool has(const std::string& s) const { return text.str().find(s) != std::string::npos; }
  std::ostringstream text;
};

TEST(Newton, ConvergesOnTheCircleAndCountsSteps) {
  NBodyData data;
  circle(data, 3, 0.83);
  data.condReset();
  const double start = data.err;
  EXPECT_GT(start, 1e-3);
  data.condNextStep();
  data.condNextStep();
  EXPECT_LT(data.err, 1e-5);
  EXPECT_EQ(data.newtonStepCount, 2);
  double sum = 0.0;
  for (int i = 0; i < 3; ++i) sum += data.conditions[4 * i + 1];
  EXPECT_NEAR(sum, 0.0, 1e-15);
}

TEST(Newton, ContinuationNeverLeavesTheForceBelowOne) {
  const std::pair<double, double> cases[] = {{1.0005, 1.0}, {0.7, 1.0}, {1.0, 1.0}, {1.5, 1.499}};
  for (const auto& [from, to] : cases) {
    NBodyData data;
    circle(data, 3, 0.83);
    data.force = from;
    data.errNormForceDecrease = 1e300;
    data.condReset();
    data.condNextStep();
    EXPECT_DOUBLE_EQ(data.force, to) << from;
  }
  NBodyData data;
  circle(data, 3, 0.83);
  data.force = 1.5;
  data.errNormForceDecrease = 0.0;
  data.condReset();
  data.condNextStep();
  EXPECT_EQ(data.force, 1.5);
}

// The force is lowered only when the step's error is strictly below the
// threshold. A first record measures the error of one step from the circle;
// twins then take the same step with that error, and with the next double
// above it, as the threshold.
TEST(Newton, AnErrorEqualToTheThresholdKeepsTheForce) {
  const auto step = [](double threshold) {
    NBodyData data;
    circle(data, 3, 0.83);
    data.force = 1.5;
    data.errNormForceDecrease = threshold;
    data.condReset();
    data.condNextStep();
    return std::pair{data.err, data.force};
  };
  const auto [err, force] = step(0.0);
  ASSERT_GT(err, 0.0);
  ASSERT_EQ(force, 1.5);
  const std::pair<double, double> cases[] = {{err, 1.5},
                                             {std::nextafter(err, HUGE_VAL), 1.5 - 0.001}};
  for (const auto& [threshold, lowered] : cases) {
    const auto [twinErr, twinForce] = step(threshold);
    ASSERT_EQ(twinErr, err);
    EXPECT_EQ(twinForce, lowered) << threshold;
  }
}

TEST(Newton, AStepOnConditionsForAnotherBodyCountFailsAndResets) {
  NBodyData data;
  circle(data, 3, 0.83);
  data.condReset();
  data.N = 4;
  Capture log(data);
  data.condNextStep();
  EXPECT_TRUE(log.has("During iteration of Newton method exception was thrown: "));
  EXPECT_TRUE(log.has("err=1e+80"));
  EXPECT_EQ(data.err, NBodyData::kFailedError);
  EXPECT_EQ(data.conditions.size(), 16u);
  EXPECT_EQ(data.newtonStepCount, 1);
  data.condNextStep();
  EXPECT_LT(data.err, NBodyData::kFailedError);
}

TEST(Newton, WithoutACurveAFailedStepKeepsTheConditions) {
  NBodyData data;
  data.stepsPerShift = 100;
  // Two bodies at one point: the field cannot be evaluated there.
  data.N = 2;
  data.conditions = {0.5, 0, 0, 1, 0.5, 0, 0, -1};
  data.condInit();
  const auto conditions = data.conditions;
  data.condNextStep();
  EXPECT_EQ(data.err, NBodyData::kFailedError);
  EXPECT_EQ(data.conditions, conditions);
  data.N = 3; // and conditions left from another body count
  data.condNextStep();
  EXPECT_EQ(data.conditions, conditions);
}

// Two bodies flying apart at nearly the largest double: the flow overflows
// to numbers that are not finite, and nothing on the way throws.
TEST(Newton, AStepWhoseResultIsNotFiniteFails) {
  NBodyData data;
  data.stepsPerShift = 20;
  data.N = 2;
  data.conditions = {0.5, 0, 0, 1e308, -0.5, 0, 0, -1e308};
  data.condInit();
  const auto conditions = data.conditions;
  Capture log(data);
  data.condNextStep();
  EXPECT_TRUE(log.has("During iteration of Newton method exception was thrown: "));
  EXPECT_EQ(data.err, NBodyData::kFailedError);
  EXPECT_EQ(data.conditions, conditions);
}

// Conditions given to a record whose equations were never initialised: the
// encoding at the start of the step refuses them.
TEST(Newton, AStepThatCannotEncodeItsConditionsFails) {
  NBodyData data;
  data.stepsPerShift = 20;
  data.conditions = {0.83, 0, 0, 0.6, -0.4, 0.7, -0.5, -0.3, -0.4, -0.7, 0.5, -0.3};
  const auto conditions = data.conditions;
  Capture log(data);
  EXPECT_NO_THROW(data.condNextStep());
  EXPECT_TRUE(log.has("encodeConditions() - incorrect parameters or not initialized"));
  EXPECT_EQ(data.err, NBodyData::kFailedError);
  EXPECT_EQ(data.conditions, conditions);
  EXPECT_EQ(data.newtonStepCount, 1);
}

// A negative zero from a field is the force 0; a negative force makes a
// field text that the formula engine refuses, and the step fails.
TEST(Newton, AStepRunsAtForceZeroAndFailsWhereTheFieldCannotBeBuilt) {
  for (const double force : {-0.0, -1.0}) {
    NBodyData data;
    circle(data, 3, 0.83);
    data.stepsPerShift = 20;
    data.condReset();
    data.force = force;
    Capture log(data);
    EXPECT_NO_THROW(data.condNextStep()) << force;
    const bool failed = force < 0;
    EXPECT_EQ(log.has("During iteration of Newton method exception was thrown: "), failed) << force;
    EXPECT_EQ(data.err == NBodyData::kFailedError, failed) << force;
    EXPECT_EQ(data.newtonStepCount, 1);
  }
}

TEST(Trajectory, ChecksClosureOnlyOnceTheStateAfterTNIsRecorded) {
  NBodyData data;
  EXPECT_TRUE(data.simMatchesConditions());
  circle(data, 3, 0.83);
  data.conditions = data.conditionsFromCurve();
  EXPECT_FALSE(data.simMatchesConditions());
  data.simInit();
  EXPECT_TRUE(data.simMatchesConditions());
  data.err = -1.0;
  data.simCompute(199);
  EXPECT_EQ(data.err, -1.0);
  EXPECT_EQ(data.simPointCount(), 200);
  data.simCompute(1);
  EXPECT_GT(data.err, 0.0);
  EXPECT_DOUBLE_EQ(data.simComputedFraction(), 201.0 / 600.0);
  data.simAdvance(0.5);
  EXPECT_EQ(data.simPointCount(), 301);
  data.simAdvance(1e-3);
  data.simAdvance(-1);
  EXPECT_EQ(data.simPointCount(), 301);
  data.conditions[0] += 1e-9;
  EXPECT_FALSE(data.simMatchesConditions());
}

TEST(Trajectory, WithoutConditionsStartsFromTheMinimisedCoefficients) {
  NBodyData data;
  data.N = 3;
  data.minimize_fourier_x = {0, 0, 0.83, 0};
  data.minimize_fourier_y = {0, 0, 0, 0.83};
  data.stepsPerShift = 50;
  data.simInit(); // no samples were ever taken
  EXPECT_EQ(data.trajectory.initialState, data.conditionsFromCurve());
  EXPECT_EQ(data.simPointCount(), 1);
}

TEST(Trajectory, StartsAtCurveTimesShiftedByTheShift) {
  NBodyData data;
  circle(data, 3, 1.0);
  data.shift = 0.1;
  const auto start = data.conditionsFromCurve();
  for (int i = 0; i < 3; ++i) {
    const double t = 2 * 3.141592653589793 * (0.1 + i / 3.0);
    EXPECT_NEAR(start[4 * i], std::cos(t), 1e-12);
    EXPECT_NEAR(start[4 * i + 3], std::cos(t), 1e-12); // dy/dt
  }
}

// A state of 3 bodies costs 12 doubles and its vector, 120 bytes: 2^30 / 120
// = 8947848 states fit, the start and 8947847 steps. The check of a restart
// draws that line where recording would, from the conditions or from the
// curve, and leaves the recorded trajectory alone.
TEST(Trajectory, ARestartIsCheckedAgainstTheRecordingCeilingBeforeAnythingChanges) {
  NBodyData data;
  circle(data, 3, 0.83);
  data.stepsPerShift = 1000;
  data.simCheckRestart(3.0);
  data.simInit();
  data.simAdvance(3.0);
  const auto recorded = data.trajectory.points;
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    bool fromConditions;
    double time;
    bool refused;
  };
  const Case cases[] = {{false, 8947.847, false}, {false, 8947.848, true}, {false, 10000, true},
                        {true, 8947.847, false},  {true, 8947.848, true},  {true, inf, true},
                        {true, 1e300, true},      {true, 0, false},        {true, -1, false},
                        {true, nan, false}};
  for (const Case& c : cases) {
    if (c.fromConditions)
      data.conditions = data.conditionsFromCurve();
    else
      data.conditions.clear();
    if (c.refused)
      EXPECT_THROW(data.simCheckRestart(c.time), std::runtime_error) << c.time;
    else
      EXPECT_NO_THROW(data.simCheckRestart(c.time)) << c.time;
    EXPECT_TRUE(data.trajectory.points == recorded) << c.time;
  }
  data.conditions.assign(4 * (engine_limits::kMaxIntegrateBodies + 1), 0.1);
  EXPECT_THROW(data.simCheckRestart(1.0), std::runtime_error);
  data.conditions.clear();
  data.minimize_fourier_x.clear(); // nothing to restart from: the advance appends
  EXPECT_NO_THROW(data.simCheckRestart(8944.847));
  EXPECT_THROW(data.simCheckRestart(8944.848), std::runtime_error);
  EXPECT_TRUE(data.trajectory.points == recorded);
}

TEST(Limits, ComputationsBeyondTheCeilingsAreRefusedBeforeAnythingChanges) {
  NBodyData data;
  circle(data, engine_limits::kMaxIntegrateBodies + 1, 0.83);
  EXPECT_THROW(data.condReset(), std::runtime_error);
  EXPECT_TRUE(data.conditions.empty());
  EXPECT_THROW(data.condNextStep(), std::runtime_error);
  data.N = 3;
  data.stepsPerShift = engine_limits::kMaxTimeSteps + 1;
  EXPECT_THROW(data.condReset(), std::runtime_error);
  data.stepsPerShift = engine_limits::kMaxTimeSteps;
  data.conditions = data.conditionsFromCurve();
  data.simInit();
  EXPECT_THROW(data.simAdvance(10.0), std::runtime_error); // 1.2 GB of states
  EXPECT_EQ(data.simPointCount(), 1);
  data.N = engine_limits::kMaxMinimizeBodies + 1;
  EXPECT_THROW(data.resetMinimizer(), std::runtime_error);
  data.minFourierDegree = engine_limits::kMaxFourierDegree + 1;
  EXPECT_THROW(data.fitFourier(), std::runtime_error);
}

// On the circle every start is as good, and one Newton step from either
// first probe, at (1 - g)/3 and g/3, already closes below the search's
// target: one iteration, whose bracket [0, g/3] or [(1 - g)/3, 1/3] gives
// the shift its midpoint.
TEST(BestStart, SearchesTheShiftOnAnNthOfThePeriod) {
  NBodyData data;
  circle(data, 3, 0.83);
  Capture log(data);
  data.condFindShift();
  const std::string text = log.text.str();
  int trials = 0;
  for (std::size_t at = text.find("Newton(step="); at != std::string::npos;
       at = text.find("Newton(step=", at + 1))
    ++trials;
  EXPECT_EQ(trials, 2);
  EXPECT_LT(data.err, 0.005);
  const double g = 0.6180339887498949;
  EXPECT_TRUE(std::abs(data.shift - g / 6) < 1e-15 || std::abs(data.shift - (2 - g) / 6) < 1e-15)
      << data.shift;
  NBodyData empty;
  empty.condFindShift();
  EXPECT_EQ(empty.shift, 0.0);
  EXPECT_TRUE(empty.conditions.empty());
}

// The closure errors of the search's trials, in order, from its log.
std::vector<double> trialErrors(const std::string& log) {
  std::vector<double> errors;
  for (std::size_t at = log.find("Newton(step="); at != std::string::npos;
       at = log.find("Newton(step=", at + 1))
    errors.push_back(std::stod(log.substr(log.find(" err=", at) + 5)));
  return errors;
}

double relativeGap(double a, double b) { return std::abs(a - b) / std::max(a, b); }

constexpr double kSearchTarget = 0.005;
constexpr int kSearchIterations = 14;

// Golden-section search: each iteration probes two shifts, and the next
// keeps the better of them inside its bracket and probes it again (at the
// same shift up to rounding), beside one new shift. So the better error of
// an iteration is among the next one's errors and the best never grows. The
// search stops after an iteration with an error at the target or below, or
// after 14 iterations. The ellipses stop at the target or run out.
TEST(BestStart, KeepsTheBetterProbeAndStopsByItsRule) {
  struct Curve {
    double a, b;
    bool reachesTarget;
  };
  const Curve curves[] = {{0.84, 0.83, true}, {0.845, 0.82, true}, {0.84, 0.82, false}};
  for (const Curve& c : curves) {
    SCOPED_TRACE(testing::Message() << "ellipse " << c.a << " x " << c.b);
    NBodyData data;
    ellipse(data, 3, c.a, c.b);
    Capture log(data);
    data.condFindShift();
    const std::vector<double> e = trialErrors(log.text.str());
    ASSERT_EQ(e.size() % 2, 0u);
    const std::size_t iterations = e.size() / 2;
    ASSERT_GE(iterations, 2u);
    ASSERT_LE(iterations, std::size_t{kSearchIterations});
    for (std::size_t k = 0; k + 1 < iterations; ++k) {
      EXPECT_GT(std::min(e[2 * k], e[2 * k + 1]), kSearchTarget) << "iteration " << k;
      const double kept = std::min(e[2 * k], e[2 * k + 1]);
      EXPECT_LT(std::min(relativeGap(kept, e[2 * k + 2]), relativeGap(kept, e[2 * k + 3])), 1e-9)
          << "iteration " << k + 1 << " does not probe the better shift of iteration " << k;
    }
    const double last = std::min(e[e.size() - 2], e.back());
    EXPECT_EQ(last <= kSearchTarget, c.reachesTarget) << last;
    if (!c.reachesTarget) {
      EXPECT_EQ(iterations, std::size_t{kSearchIterations});
    }
  }
}

// The error after one Newton step from the curve, a fresh record for each
// shift: what the search is to make small.
double errorAfterOneStep(double a, double b, double shift) {
  NBodyData data;
  ellipse(data, 3, a, b);
  std::ostringstream quiet;
  data.log.ownStream = &quiet;
  data.shift = shift;
  data.condReset();
  data.condNextStep();
  return data.err;
}

// On this ellipse the error after one step ranges from 0.0054 to 0.48 over
// the shifts; the search must end within a percent of the best of 49 starts
// spread over [0, 1/3].
TEST(BestStart, EndsWhereOneStepClosesBestOnAnEllipse) {
  constexpr double a = 0.84, b = 0.82;
  constexpr int kStarts = 48;
  double best = std::numeric_limits<double>::infinity();
  for (int i = 0; i <= kStarts; ++i)
    best = std::min(best, errorAfterOneStep(a, b, i / (3.0 * kStarts)));
  NBodyData data;
  ellipse(data, 3, a, b);
  Capture log(data);
  data.condFindShift();
  const double found = errorAfterOneStep(a, b, data.shift);
  EXPECT_LT(found, 1.01 * best) << "shift " << data.shift;
}

} // namespace
