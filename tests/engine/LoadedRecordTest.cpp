// A load that succeeds replaces the problem whole: whatever the record held
// before, it ends as a fresh record ends that loads the same file, and its
// minimiser works on the loaded curve at the loaded force.
#include "engine/NBodyActionFromDef.h"
#include "engine/NBodyData.h"
#include "numerics/NBodyODETaylorSolver.h"
#include "tests/support/ClosureDistance.h"
#include "tests/support/CurveSamples.h"
#include "tests/support/RecordFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The settings that a file does not hold, so that two records differ only in
// what a file holds.
void copyUnsavedSettings(const NBodyData& from, NBodyData& to) {
  to.shift = from.shift;
  to.taylorOrder = from.taylorOrder;
  to.stepsPerShift = from.stepsPerShift;
  to.lineWidth = from.lineWidth;
  to.showInterface = from.showInterface;
  to.showHelp = from.showHelp;
  to.trajectoryAnimPos = from.trajectoryAnimPos;
}

// The file loaded into a record that has done some work, and into a fresh
// record with the same settings that a file does not hold.
void loadIntoWorkedAndFresh(const fs::path& file, NBodyData& worked, NBodyData& fresh) {
  doSomeWork(worked);
  copyUnsavedSettings(worked, fresh);
  worked.fileLoadData(file.string());
  fresh.fileLoadData(file.string());
}

// The lines in which two whole records differ.
std::string differences(NBodyData& a, NBodyData& b) {
  return differingLines(RecordFields(a, Maps::ByPresence).text(),
                        RecordFields(b, Maps::ByPresence).text());
}

// The parts of another problem that a file holds.
struct Content {
  const char* name;
  bool sketch, minimised, conditions;
};

TEST(LoadedRecord, IsWhatAFreshRecordMakesOfTheSameFile) {
  const Content contents[] = {{"everything", true, true, true},
                              {"conditions only", false, false, true},
                              {"a minimised curve only", false, true, false},
                              {"a sketch only", true, false, false}};
  const fs::path file =
      fs::temp_directory_path() / ("talvoro-loaded-record-" + std::to_string(::getpid()) + ".dat");
  for (const Content& content : contents) {
    SCOPED_TRACE(content.name);
    NBodyData other;
    makeAnotherProblem(other);
    if (!content.sketch) other.clearCurve();
    if (!content.minimised) other.minimize_fourier_x.clear();
    if (!content.conditions) other.conditions.clear();
    other.fileSaveData(file.string(), NBodyData::kOverwrite);

    NBodyData worked;
    NBodyData fresh;
    loadIntoWorkedAndFresh(file, worked, fresh);
    EXPECT_EQ(differences(worked, fresh), "");
    // Both would agree on a minimiser left bound to the temporary record.
    if (content.minimised) {
      EXPECT_EQ(worked.minimizer.coefsX, &worked.minimize_fourier_x);
      EXPECT_EQ(worked.minimizer.coefsY, &worked.minimize_fourier_y);
      EXPECT_EQ(worked.minimizer.force, &worked.force);
    }
  }
  fs::remove(file);
}

// The steps after a load minimise the loaded curve at the loaded force: the
// value they accept is the action that an action built here from the file's
// values gives for the record's coefficients.
TEST(LoadedRecord, MinimisesAtTheLoadedForce) {
  const fs::path file =
      fs::temp_directory_path() / ("talvoro-loaded-force-" + std::to_string(::getpid()) + ".dat");
  NBodyData other;
  makeAnotherProblem(other);
  other.fileSaveData(file.string(), NBodyData::kOverwrite);
  NBodyData worked;
  NBodyData fresh;
  loadIntoWorkedAndFresh(file, worked, fresh);
  fs::remove(file);
  ASSERT_EQ(worked.force, other.force);
  for (int step = 0; step < 4; ++step) {
    worked.minimizeStep();
    fresh.minimizeStep();
  }
  EXPECT_EQ(differences(worked, fresh), "");

  NBodyActionFromDef action;
  action.setParameters(other.N, other.force, worked.minimizer.nodesPerDegree, 1.0);
  std::vector<double> q;
  NBodyAction::translateCoefs2X(q, worked.minimize_fourier_x, worked.minimize_fourier_y);
  const double expected = action(q);
  EXPECT_NEAR(worked.minimizer.acceptedValue, expected, 1e-13 * expected);
  EXPECT_EQ(worked.minimizer.action.force, other.force);
}

// A file of the examples folder.
std::string example(const char* name) {
  const char* root = std::getenv("TALVORO_SOURCE_DIR");
  if (root == nullptr) ADD_FAILURE() << "TALVORO_SOURCE_DIR names no source tree";
  return root ? (fs::path(root) / "examples" / name).string() : std::string();
}

// The sketch's fit and the minimised curve are drawn from samples at their
// own degrees, whichever of the two is the higher.
TEST(LoadedRecord, SamplesEachCurveAtItsOwnDegree) {
  const fs::path file =
      fs::temp_directory_path() / ("talvoro-loaded-degrees-" + std::to_string(::getpid()) + ".dat");
  NBodyData other;
  for (int i = 0; i < 40; ++i) {
    const double t = 2 * std::numbers::pi * i / 40;
    other.addCurvePoint(std::cos(t) + 0.2 * std::cos(3 * t), 0.6 * std::sin(t));
  }
  other.centerCurve();
  other.minFourierDegree = 12;
  other.fitFourier();
  other.minimize_fourier_x = {0.1, 0, 0.9, 0.05, -0.1, 0.02, 0.03, -0.01};
  other.minimize_fourier_y = {-0.2, 0, 0.04, 0.6, 0.01, 0.1, -0.02, 0.05};
  other.fileSaveData(file.string(), NBodyData::kOverwrite);

  struct Case {
    std::string file;
    int sketchDegree, minimisedDegree;
  };
  const Case cases[] = {{example("eight-3.dat"), 4, 32}, {file.string(), 12, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    NBodyData data;
    data.fileLoadData(c.file);
    ASSERT_EQ(data.fourier_approx_x.size(), 2u * (c.sketchDegree + 1));
    ASSERT_EQ(data.minimize_fourier_x.size(), 2u * (c.minimisedDegree + 1));
    EXPECT_TRUE(sampledAtItsOwnDegree(data.fourier_approx_x, data.fourier_approx_y, data.approxX,
                                      data.approxY, &data.approxT));
    EXPECT_TRUE(sampledAtItsOwnDegree(data.minimize_fourier_x, data.minimize_fourier_y,
                                      data.minCurveX, data.minCurveY));
  }
  fs::remove(file);
}

// The closure error of `conditions` measured here, not through a record: the
// flow over T/N by the Taylor solver of `order` with `steps` steps, each body
// then set against where the next one started.
double closureError(const std::vector<double>& conditions, double force, int order, int steps) {
  const int bodies = static_cast<int>(conditions.size() / 4);
  num::NBodyODETaylorSolver solver;
  solver.init(num::stdToVector(conditions), force, steps * bodies, order);
  solver.integrate(steps);
  return closureDistance(conditions, num::vectorToStd(solver.state));
}

// An order and a number of steps a shift, named.
struct Integration {
  std::string name;
  int order, steps;
};

// The settings among `candidates` whose measurement of the conditions lies
// nearest to `err`, by ratio. The first must measure far from every other
// one for the answer to tell them apart: that is checked first.
std::string settingsThatGive(double err, const NBodyData& data,
                             const std::vector<Integration>& candidates) {
  std::vector<double> measured;
  for (const Integration& c : candidates)
    measured.push_back(std::log10(closureError(data.conditions, data.force, c.order, c.steps)));
  for (std::size_t i = 1; i < measured.size(); ++i)
    EXPECT_GT(std::abs(measured[i] - measured[0]), 1.5)
        << candidates[0].name << " and " << candidates[i].name << " settings measure alike";
  std::string nearest = "none";
  double distance = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < measured.size(); ++i)
    if (std::abs(std::log10(err) - measured[i]) < distance) {
      distance = std::abs(std::log10(err) - measured[i]);
      nearest = candidates[i].name;
    }
  return nearest;
}

// A file holds no integration settings: the conditions it brings are
// measured, and their equations built, at the order and steps of the record
// that loads it, and so is the first Newton step after the load.
TEST(LoadedRecord, MeasuresConditionsAtTheRecordsIntegrationSettings) {
  const NBodyData defaults;
  // Each far from the defaults in both, so that its measurement differs from
  // the three others.
  const Integration settings[] = {{"order 8, 50 steps", 8, 50}, {"order 3, 200 steps", 3, 200}};
  for (const Integration& s : settings) {
    SCOPED_TRACE(s.name);
    const std::vector<Integration> candidates = {
        {"the record's", s.order, s.steps},
        {"the default order", defaults.taylorOrder, s.steps},
        {"the default steps", s.order, defaults.stepsPerShift},
        {"the defaults", defaults.taylorOrder, defaults.stepsPerShift}};
    NBodyData data;
    data.taylorOrder = s.order;
    data.stepsPerShift = s.steps;
    data.fileLoadData(example("eight-3.dat"));
    ASSERT_EQ(data.conditions.size(), 12u);
    EXPECT_EQ(settingsThatGive(data.err, data, candidates), "the record's");
    EXPECT_NEAR(data.err, closureError(data.conditions, data.force, s.order, s.steps),
                1e-6 * data.err);
    const auto expectSettings = [&](const char* when) {
      SCOPED_TRACE(when);
      EXPECT_EQ(data.taylorOrder, s.order);
      EXPECT_EQ(data.stepsPerShift, s.steps);
      EXPECT_EQ(data.equations.taylorOrder, s.order);
      EXPECT_EQ(data.equations.steps, s.steps);
      EXPECT_EQ(data.equations.solver.order, s.order);
      EXPECT_EQ(data.equations.solver.steps, 3 * s.steps);
      EXPECT_EQ(data.trajectory.order, s.order);
      EXPECT_EQ(data.trajectory.steps, 3 * s.steps);
    };
    expectSettings("after the load");
    data.condNextStep();
    ASSERT_EQ(data.newtonStepCount, 1);
    expectSettings("after a Newton step");
    EXPECT_EQ(settingsThatGive(data.err, data, candidates), "the record's");
  }
}

} // namespace
