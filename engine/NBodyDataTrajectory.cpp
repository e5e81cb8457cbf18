// Initial conditions from the minimised curve, and the closure check: the
// state after T/N, every body moved one place on, against the conditions.
#include "engine/NBodyData.h"

#include "engine/EngineLimits.h"
#include "numerics/Algorithms.h"
#include "numerics/FourierInverse.h"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>

// Body i starts at curve time T shift + T i / N; velocities are derivatives
// with respect to the series parameter.
std::vector<double> NBodyData::conditionsFromCurve() const {
  num::FourierInverse X, Y;
  num::FourierInversePrim dX, dY;
  X.setCoefficients(minimize_fourier_x);
  Y.setCoefficients(minimize_fourier_y);
  dX.setCoefficients(minimize_fourier_x);
  dY.setCoefficients(minimize_fourier_y);
  std::vector<double> start;
  for (int i = 0; i < N; ++i) {
    const double t = period * shift + (period * i) / N;
    start.insert(start.end(), {X(t), Y(t), dX(t), dY(t)});
  }
  return start;
}

// Each recorded state is a vector of its own: its values and the vector.
void NBodyData::checkTrajectorySize(std::size_t states, std::size_t values) const {
  const std::size_t perState = values * sizeof(double) + sizeof(std::vector<double>);
  if (states > engine_limits::kMaxTrajectoryBytes / perState)
    throw std::runtime_error("NBodyData::simCompute() - trajectory too large\n");
}

int NBodyData::advanceSteps(double fraction) const {
  if (!(fraction > 0)) return 0;
  const double steps = fraction * stepsPerShift;
  if (steps >= static_cast<double>(std::numeric_limits<int>::max()))
    throw std::runtime_error("NBodyData::simAdvance() - trajectory too large\n");
  return static_cast<int>(steps);
}

// The start state that simInit takes holds 4 values a body: those of the
// conditions, or 4 N from the curve. With neither, nothing restarts and the
// advance appends to the trajectory recorded before, if any.
void NBodyData::simCheckRestart(double fraction) const {
  const int steps = advanceSteps(fraction);
  std::size_t values = conditions.size();
  if (values == 0 && !minimize_fourier_x.empty())
    values = 4 * static_cast<std::size_t>(std::max(N, 0));
  if (values == 0) {
    if (trajectory.taylor && steps > 0)
      checkTrajectorySize(trajectory.points.size() + static_cast<std::size_t>(steps),
                          static_cast<std::size_t>(trajectory.state.dimension()));
    return;
  }
  engine_limits::refuseBeyondIntegration(static_cast<long long>(values / 4), stepsPerShift,
                                         "NBodyData::simInit()");
  checkTrajectorySize(1 + static_cast<std::size_t>(steps), values);
}

// The trajectory is made for the bodies of its start state, so that its
// steps per period give T/N for those bodies.
void NBodyData::simInit() {
  std::vector<double> start;
  if (!conditions.empty())
    start = conditions;
  else if (!minimize_fourier_x.empty())
    start = conditionsFromCurve();
  else
    return;
  const auto bodies = static_cast<long long>(start.size() / 4);
  engine_limits::refuseBeyondIntegration(bodies, stepsPerShift, "NBodyData::simInit()");
  trajectory.init(num::stdToVector(start), force, stepsPerShift * static_cast<int>(bodies),
                  taylorOrder);
}

void NBodyData::simCompute(int k) {
  if (!trajectory.taylor) return;
  const auto values = static_cast<std::size_t>(trajectory.state.dimension());
  checkTrajectorySize(trajectory.points.size() + static_cast<std::size_t>(std::max(k, 0)), values);
  trajectory.integrate(k);
  const auto idx = static_cast<std::size_t>(trajectory.steps / trajectory.bodies);
  if (trajectory.points.size() <= idx || conditions.size() != values) return;
  const auto z = num::vectorToStd(ConditionsEquations::shiftBodies(
      num::stdToVector(trajectory.points[idx]), trajectory.bodies));
  std::vector<double> d(values);
  for (std::size_t i = 0; i < values; ++i) d[i] = conditions[i] - z[i];
  err = num::Algorithms::norm(d);
  std::ostringstream text;
  text << "Trajectory err=" << std::scientific << std::setprecision(6) << err;
  log.info("simCompute()", text.str());
}

void NBodyData::simAdvance(double fraction) {
  if (fraction > 0) simCompute(advanceSteps(fraction));
}

double NBodyData::simComputedFraction() const {
  return static_cast<double>(trajectory.points.size()) / trajectory.steps;
}

int NBodyData::simPointCount() const { return static_cast<int>(trajectory.points.size()); }

bool NBodyData::simMatchesConditions() const {
  if (conditions.empty()) return true;
  if (trajectory.points.empty() || trajectory.initialState.size() != conditions.size())
    return false;
  for (std::size_t i = 0; i < conditions.size(); ++i)
    if (!(conditions[i] == trajectory.initialState[i])) return false;
  return true;
}
