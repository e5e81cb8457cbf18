// A load either replaces the problem whole or leaves the record exactly as it
// was: here every allocation of a load, one after another, fails as an
// exhausted memory would, after validation as well as before it.

#include "engine/NBodyData.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <numbers>
#include <sstream>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define TALVORO_LEAK_CHECKS
#endif
#endif

namespace {

namespace fs = std::filesystem;

// Every field of the record and of its members, numbers in hexadecimal so
// that equal texts mean equal bits, and the built maps by address.
class Fields {
public:
  explicit Fields(NBodyData& data) {
    data.saveData(out);
    out << std::hexfloat;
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
  std::string text() const { return out.str(); }

private:
  void solver(const char* name, const num::NBodyODETaylorSolver& s) {
    put(name, s.bodies, s.alpha, s.steps, s.order, s.step, num::vectorToStd(s.state),
        static_cast<const void*>(s.map.get()), static_cast<const void*>(s.taylor.get()));
  }
  template <typename... Values> void put(const char* name, const Values&... values) {
    out << name << ":";
    (value(values), ...);
    out << "\n";
  }
  template <typename T> void value(const T& v) { out << " " << v; }
  void value(const std::vector<double>& v) {
    out << " [";
    for (const double x : v) out << " " << x;
    out << " ]";
  }
  void value(const std::vector<std::vector<double>>& rows) {
    for (const auto& row : rows) value(row);
  }
  std::ostringstream out;
};

// A record after some work: a sketch and its fit, a minimised curve a few
// steps on, conditions refined by a Newton step and a recorded trajectory.
void work(NBodyData& data) {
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

// Another problem with everything a file holds, so that a load fits,
// samples, resets the minimiser and measures conditions.
std::string otherProblemFile() {
  const std::string file =
      (fs::temp_directory_path() / ("talvoro-failed-load-" + std::to_string(::getpid()) + ".dat"))
          .string();
  NBodyData other;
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
  other.fileSaveData(file, NBodyData::kOverwrite);
  return file;
}

TEST(FailedLoad, EveryAllocationThatFailsLeavesTheRecordAsItWas) {
  const int outputs = Logger::outputFlags;
  Logger::outputFlags = 0; // thousands of loads
  const std::string file = otherProblemFile();
  std::string loadedText;
  {
    NBodyData data;
    work(data);
    data.fileLoadData(file);
    loadedText = Fields(data).text();
    EXPECT_NE(loadedText.find("N = 2\nforce = 1.5"), std::string::npos);
  }
  auto data = std::make_unique<NBodyData>();
  work(*data);
#ifdef TALVORO_LEAK_CHECKS
  // The formula engine and the integrator do not release what they had
  // built when an allocation fails halfway through building a map.
  __lsan_disable();
#endif
  int failed = 0, survived = 0;
  for (long long k = 0;; ++k) {
    const std::string before = Fields(*data).text();
    bool threw = false;
    allocation_counter::failAfter(k);
    try {
      data->fileLoadData(file);
    } catch (const std::bad_alloc&) {
      threw = true;
    } catch (int) { // a failed read
      threw = true;
    }
    const bool reachedK = !allocation_counter::failurePending();
    allocation_counter::failAfter(-1);
    if (!reachedK) {
      EXPECT_FALSE(threw);
      break;
    }
    const std::string after = Fields(*data).text();
    if (threw) {
      ++failed;
      EXPECT_EQ(after, before) << "allocation " << k;
    } else {
      ++survived; // the failure was absorbed, as a stream absorbs it
      EXPECT_EQ(after.substr(0, after.find("settings:")),
                loadedText.substr(0, loadedText.find("settings:")))
          << "allocation " << k;
    }
    if (!threw || after != before) {
      data = std::make_unique<NBodyData>();
      work(*data);
    }
  }
#ifdef TALVORO_LEAK_CHECKS
  __lsan_enable();
#endif
  std::cout << failed << " failed loads, " << survived << " loads that absorbed the failure\n";
  EXPECT_GT(failed, 100);
  fs::remove(file);
  Logger::outputFlags = outputs;
}

} // namespace
