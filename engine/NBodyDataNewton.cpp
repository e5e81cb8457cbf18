// Newton refinement of the initial conditions with force continuation, and
// the golden-section search of the start point on the curve.
#include "engine/NBodyData.h"

#include "engine/EngineLimits.h"
#include "numerics/ode/Gauss.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace {
constexpr double kGoldenRatio = 0.6180339887498949; // (sqrt 5 - 1) / 2
constexpr int kShiftIterations = 14;
constexpr double kShiftErrorTarget = 0.005;
} // namespace

// Over the bodies the conditions hold, which after an edit of N need not be N.
void NBodyData::centerConditions() {
  const std::size_t bodies = conditions.size() / 4;
  if (bodies == 0) return;
  double sums[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < bodies; ++i)
    for (std::size_t j = 0; j < 4; ++j) sums[j] += conditions[4 * i + j];
  for (std::size_t i = 0; i < bodies; ++i)
    for (std::size_t j = 0; j < 4; ++j)
      conditions[4 * i + j] -= sums[j] / static_cast<double>(bodies);
}

void NBodyData::condInit() {
  equations.init(N, taylorOrder, stepsPerShift);
  newtonStepCount = 0;
  centerConditions();
}

void NBodyData::simReset() {
  simInit();
  if (trajectory.taylor) simCompute(trajectory.steps / trajectory.bodies);
}

void NBodyData::condReset() {
  engine_limits::refuseBeyondIntegration(N, stepsPerShift, "NBodyData::condReset()");
  if (minimize_fourier_x.empty()) {
    conditions.clear();
    trajectory.points.clear();
    return;
  }
  conditions = conditionsFromCurve();
  condInit();
  trajectory.points.clear();
  simReset();
  const auto x = num::stdToVector(conditions);
  std::ostringstream first;
  first << "N=" << N << " x=" << x;
  log.log(Logger::DEBUG, "condReset", first.str());
  const auto u = equations.encodeConditions(x, true);
  const auto d = equations.decodeConditions(u);
  std::ostringstream second;
  second << "conditions=" << x << " encode=" << u << " decode=" << d;
  log.log(Logger::DEBUG, "condReset", second.str());
}

// Steps 1 to 6 of a Newton step. Any failure, a result that is not finite
// included, is logged and answered by a reset from the curve; without a curve
// the conditions the step started from stay, since they may be all the user
// has.
void NBodyData::newtonStepOrFail() {
  const std::vector<double> start = conditions;
  try {
    auto t = equations.encodeConditions(num::stdToVector(conditions), true);
    equations.init(N, taylorOrder, stepsPerShift);
    equations.setForce(force);
    t = ode::newtonStep(t, t, equations);
    if (!std::all_of(t.begin(), t.end(), [](double v) { return std::isfinite(v); }))
      throw std::runtime_error("the new conditions are not finite");
    conditions = num::vectorToStd(equations.decodeConditions(t));
    simReset();
    if (!std::isfinite(err)) throw std::runtime_error("the closure error is not finite");
    return;
  } catch (const std::exception& e) {
    log.error("condNextStep",
              std::string("During iteration of Newton method exception was thrown: ") + e.what());
  }
  try {
    if (minimize_fourier_x.empty())
      conditions = start;
    else
      condReset();
  } catch (const std::exception& e) {
    log.error("condNextStep", std::string("Reset after a failed step failed: ") + e.what());
    conditions = start;
  }
  err = kFailedError;
}

void NBodyData::condNextStep() {
  engine_limits::refuseBeyondIntegration(N, stepsPerShift, "NBodyData::condNextStep()");
  newtonStepOrFail();
  ++newtonStepCount;
  // Force continuation: lower an exponent above 1, and never leave it below.
  if (errNormForceDecrease > err) {
    if (force > 1) force -= forceStep;
    if (force < 1) force = 1;
  }
  std::ostringstream text;
  text << "Newton(step=" << newtonStepCount << ", taylorSteps=" << equations.steps << ")"
       << " err=" << std::setprecision(16) << err << " force=" << std::setprecision(6) << force;
  log.info("condNextStep", text.str());
}

double NBodyData::newtonTrial(double shiftValue) {
  shift = shiftValue;
  condReset();
  condNextStep();
  return err;
}

void NBodyData::condFindShift() {
  engine_limits::refuseBeyondIntegration(N, stepsPerShift, "NBodyData::condFindShift()");
  if (minimize_fourier_x.empty()) return;
  double a = 1.0 / N;
  double b = 0.0;
  for (int iteration = 0; iteration < kShiftIterations; ++iteration) {
    const double e = (a - b) * kGoldenRatio;
    const double x1 = a - e;
    const double x2 = b + e;
    const double e1 = newtonTrial(x1);
    const double e2 = newtonTrial(x2);
    if (e2 > e1)
      a = x2;
    else
      b = x1;
    if (!(e1 > kShiftErrorTarget && e2 > kShiftErrorTarget)) break;
  }
  shift = (a + b) / 2;
}
