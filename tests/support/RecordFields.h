#pragma once
// Whole working-state records as text, for tests that compare one record
// with another or with itself at another moment, and a record after some
// work of every kind.

#include "engine/NBodyData.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

// How the maps that the integrators build show: by their address, to tell
// a record's own map from a new one, or only whether there is one, to
// compare two records.
enum class Maps { ByAddress, ByPresence };

// Every field of the record and of its members, numbers in hexadecimal so
// that equal texts mean equal bits.
class RecordFields {
public:
  explicit RecordFields(NBodyData& data, Maps maps = Maps::ByAddress) : maps_(maps) {
    data.saveData(out_);
    out_ << std::hexfloat;
    put("curve", data.curve_x, data.curve_y, data.curveT);
    put("fit", data.fourier_approx_x, data.fourier_approx_y);
    put("samples", data.approxX, data.approxY, data.approxT);
    put("minimised", data.minimize_fourier_x, data.minimize_fourier_y);
    put("minimised samples", data.minCurveX, data.minCurveY);
    put("settings", data.curveReady, data.minFourierDegree, data.N, data.force, data.period,
        data.maxFourierDegree, data.deltaActionFourierIncrease, data.shift, data.taylorOrder,
        data.stepsPerShift, data.forceStep, data.errNormForceDecrease);
    put("view", data.lineWidth, data.showInterface, data.showHelp, data.trajectoryAnimPos);
    put("newton", data.conditions, data.newtonStepCount, data.err);
    const FourierActionMinimizer& m = data.minimizer;
    put("minimiser binding", m.coefsX == &data.minimize_fourier_x,
        m.coefsY == &data.minimize_fourier_y, m.force == &data.force);
    put("minimiser", m.value, m.acceptedValue, m.x, m.xPrev, m.dir, m.grad, m.gradPrev, m.trial,
        m.lambda, m.lastLambda, m.diffStep, m.nodesPerDegree, m.deltaA, m.step, m.incStep,
        m.inLineSearch, m.cgMethod, m.lastForce, m.lastDegree, m.action.N, m.action.force);
    solver("trajectory", data.trajectory);
    put("recorded", data.trajectory.points, data.trajectory.initialState);
    const ConditionsEquations& e = data.equations;
    put("equations", e.N, e.taylorOrder, e.steps, e.force, e.fixedY1, e.fixedVx1);
    solver("equations' solver", e.solver);
  }
  std::string text() const { return out_.str(); }

private:
  void solver(const char* name, const num::NBodyODETaylorSolver& s) {
    put(name, s.bodies, s.alpha, s.steps, s.order, s.step, num::vectorToStd(s.state));
    if (maps_ == Maps::ByAddress)
      put("  maps", static_cast<const void*>(s.map.get()),
          static_cast<const void*>(s.taylor.get()));
    else
      put("  maps", s.map != nullptr, s.taylor != nullptr);
  }
  template <typename... Values> void put(const char* name, const Values&... values) {
    out_ << name << ":";
    (value(values), ...);
    out_ << "\n";
  }
  template <typename T> void value(const T& v) { out_ << " " << v; }
  void value(const std::vector<double>& v) {
    out_ << " [";
    for (const double x : v) out_ << " " << x;
    out_ << " ]";
  }
  void value(const std::vector<std::vector<double>>& rows) {
    for (const auto& row : rows) value(row);
  }
  Maps maps_;
  std::ostringstream out_;
};

// The lines of `a` and `b` that differ, each as "- line of a" and "+ line of
// b", and nothing when the texts are equal.
inline std::string differingLines(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string out, l, r;
  for (;;) {
    const bool moreLeft = static_cast<bool>(std::getline(left, l));
    const bool moreRight = static_cast<bool>(std::getline(right, r));
    if (!moreLeft && !moreRight) return out;
    if (!moreLeft) l = "(none)";
    if (!moreRight) r = "(none)";
    if (l != r) out += "- " + l + "\n+ " + r + "\n";
  }
}

// A record after some work: a sketch and its fit, a minimised curve a few
// steps on, conditions refined by a Newton step and a recorded trajectory.
inline void doSomeWork(NBodyData& data) {
  for (int i = 0; i < 12; ++i) {
    const double t = 2 * std::numbers::pi * i / 12;
    data.addCurvePoint(std::cos(t) + 0.3 * std::cos(2 * t), 0.8 * std::sin(t));
  }
  data.centerCurve();
  data.fitFourier();
  data.sampleFourierCurve(60);
  data.startMinimization();
  for (int i = 0; i < 3; ++i) data.minimizeStep();
  data.sampleMinimizedCurve(40);
  data.stepsPerShift = 2; // few allocations to go through
  data.shift = 0.1;
  data.condReset();
  data.condNextStep();
  data.simAdvance(0.5);
  data.lineWidth = 3;
}

// Another problem with everything a file holds, so that a load of it fits,
// samples, resets the minimiser and measures conditions.
inline void makeAnotherProblem(NBodyData& other) {
  for (int i = 0; i < 9; ++i) {
    const double t = 2 * std::numbers::pi * i / 9;
    other.addCurvePoint(0.7 * std::cos(t), 0.7 * std::sin(t));
  }
  other.centerCurve();
  other.fitFourier();
  other.N = 2;
  other.force = 1.5;
  other.minimize_fourier_x = {0, 0, 0.7, 0};
  other.minimize_fourier_y = {0, 0, 0, 0.7};
  other.conditions = {0.7, 0, 0, 0.5, -0.7, 0, 0, -0.5};
  other.forceStep = 0.01;
}
