// A load that succeeds replaces the problem whole: whatever the record held
// before, it ends as a fresh record ends that loads the same file, and its
// minimiser works on the loaded curve at the loaded force.
#include "engine/NBodyActionFromDef.h"
#include "engine/NBodyData.h"
#include "tests/support/RecordFields.h"

#include <gtest/gtest.h>

#include <filesystem>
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

} // namespace
