// The independent checker of saved conditions, held against the published
// figure eight of three equal masses (given to 8 digits).

#include "tests/app/support/ClosureCheck.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

SavedProblem figureEight() {
  const double x = 0.97000436, y = -0.24308753;
  const double vx = -0.93240737, vy = -0.86473146;
  SavedProblem eight;
  eight.N = 3;
  eight.force = 1;
  eight.period = 6.32591398;
  // Each body starts where the one before it is a third of a period later.
  eight.conditions = {x, y, -vx / 2, -vy / 2, 0, 0, vx, vy, -x, -y, -vx / 2, -vy / 2};
  return eight;
}

TEST(ClosureCheck, ThePublishedEightClosesToItsDigits) {
  EXPECT_LT(closureError(figureEight()), 1e-6);
}

TEST(ClosureCheck, ANearbyStartDoesNotClose) {
  SavedProblem off = figureEight();
  off.conditions[2] += 1e-3;
  EXPECT_GT(closureError(off), 1e-4);
  SavedProblem reversed = figureEight();
  std::swap_ranges(reversed.conditions.begin(), reversed.conditions.begin() + 4,
                   reversed.conditions.begin() + 8);
  EXPECT_GT(closureError(reversed), 0.1);
}

TEST(ClosureCheck, ReadsTheDataFileAsTheProgramWritesIt) {
  std::ofstream("saved.txt")
      << "% data for talvoro program - finding choreographies\n"
         "N = 3\nforce = 1.000000e+00\nperiod = 6.2831853071795862e+00\n"
         "maxFourierDegree = 16\n"
         "% x1, y1, vx1, vy1, x2, y2 ... - (x1,y1)=position of body 1 (vx1,vy1)=velocity of body "
         "1\n"
         "conditions = [ 1.0e+00, 2.5e-01, 0, 0, 0, 0, 0, 0, -1, -0.25, 0, 0 ]\n"
         "forceStep = 0.00100000000000000002\n";
  const SavedProblem saved = readSavedProblem("saved.txt");
  EXPECT_EQ(saved.N, 3);
  EXPECT_EQ(saved.force, 1.0);
  EXPECT_DOUBLE_EQ(saved.period, 6.2831853071795862);
  ASSERT_EQ(saved.conditions.size(), 12u);
  EXPECT_EQ(saved.conditions[1], 0.25);
  EXPECT_EQ(saved.conditions[9], -0.25);
}

} // namespace
