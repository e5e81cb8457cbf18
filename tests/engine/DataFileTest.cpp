/*
 * Checks how an NBodyData record is written to and read back from its text format, and what a save
 * or load does to the disk and the record when it is refused. Stream tests go through parse() and
 * saveData(), while the file tests use fileSaveData() and fileLoadData() on names inside a folder
 * of their own. fill() supplies a record with sketch, fit, coefficients and conditions for the
 * round-trip, replacement and failure tests. Failures are thrown as int codes, and many tests also
 * count the folder's entries to show that no temporary file stays behind.
 */
#include "engine/NBodyData.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <limits>
#include <numbers>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class DataFile : public InTestFolder {
protected:
  // Takes a name inside the test folder, whereas read() takes a full path. The temporary stream
  // closes at the end of the statement, so the text is in the file before the caller goes on.
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name)) << text;
  }
  // A file that cannot be opened gives an empty string rather than an error, so callers compare
  // against expected text.
  static std::string read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// Parses text into a fresh record; returns the thrown code, 0 on success.
int parse(const std::string& text, NBodyData& target) {
  // The reader only runs the parse and the values land in target. An exception of another type
  // than int is not caught and fails the calling test.
  NBodyData reader;
  std::istringstream in(text);
  try {
    reader.readData(in, "test", target);
  } catch (int code) {
    return code;
  }
  return 0;
}

// A record with everything a save writes: a ready sketch, its fit, a
// minimised curve and conditions.
void fill(NBodyData& data) {
  // Twelve points of an ellipse, shifted by 0.1 / 3 and -1 / 7 so that the coordinates have no
  // short decimal form and a save that rounds them is noticed.
  for (int i = 0; i < 12; ++i) {
    const double t = 2 * std::numbers::pi * i / 12;
    data.addCurvePoint(0.8 * std::cos(t) + 0.1 / 3, 0.6 * std::sin(t) - 1.0 / 7);
  }
  // Repeats the first point to close the curve before it is centred and fitted.
  data.addCurvePoint(data.curve_x[0], data.curve_y[0]);
  data.centerCurve();
  data.fitFourier();
  // A curve of degree d has 2 * (d + 1) coefficients per axis, so six entries mean degree 2. Both
  // lists must have the same even length or a load refuses them. Values such as 1e-17 and 3e-300
  // would be lost by a fixed number of decimals.
  data.minimize_fourier_x = {0.1, 0, 0.8, 1.0 / 3, 1e-17, -2.5e-9};
  data.minimize_fourier_y = {0, 0, 0.2, 0.6, 3e-300, 1.0 / 7};
  data.maxFourierDegree = 24;
  data.deltaActionFourierIncrease = 1e-7;
  // Four values for each of three bodies. Each of the four components sums to zero over the
  // bodies, for example 0.5 - 0.25 - 0.25 = 0, so centring them again can change them by no more
  // than rounding.
  data.conditions = {0.5, 0.1, 0.2, 0.7, -0.25, 0.3, -0.4, -0.35, -0.25, -0.4, 0.2, -0.35};
  data.forceStep = 0.005;
  data.errNormForceDecrease = 1e-4;
  // Seven decimals, one more than the short form 1.234568e+00 keeps, so this force survives a save
  // only if it is written with more digits.
  data.force = 1.2345678;
}

TEST_F(DataFile, FreshRecordWritesFiveLines) {
  NBodyData data;
  std::ostringstream out;
  data.saveData(out);
  // The whole text is compared: empty curves, coefficients and conditions leave no line, the force
  // uses the short form and the period all 17 significant digits.
  EXPECT_EQ(out.str(), "% data for talvoro program - finding choreographies\n"
                       "% initial conditions for periodic solutions of n-body problem\n"
                       "N = 3\n"
                       "force = 1.000000e+00\n"
                       "period = 6.2831853071795862e+00\n");
}

TEST_F(DataFile, RoundTripRestoresEveryValueExactly) {
  // The forces cover a value needing more than six decimals, one that the short form restores,
  // zero, and one with no finite binary or decimal form.
  for (const double force : {1.2345678, 1.05, 0.0, 2.0 / 3}) {
    NBodyData saved;
    fill(saved);
    saved.force = force;
    saved.N = 5; // the conditions are left from three bodies
    saved.fileSaveData(path("round.dat"), NBodyData::kOverwrite);
    NBodyData loaded;
    loaded.fileLoadData(path("round.dat"));
    EXPECT_EQ(loaded.force, force);
    EXPECT_EQ(loaded.N, 5);
    EXPECT_EQ(loaded.curve_x, saved.curve_x);
    EXPECT_EQ(loaded.curve_y, saved.curve_y);
    EXPECT_EQ(loaded.fourier_approx_x, saved.fourier_approx_x);
    EXPECT_EQ(loaded.minimize_fourier_x, saved.minimize_fourier_x);
    EXPECT_EQ(loaded.minimize_fourier_y, saved.minimize_fourier_y);
    EXPECT_EQ(loaded.maxFourierDegree, 24);
    EXPECT_EQ(loaded.deltaActionFourierIncrease, 1e-7);
    EXPECT_EQ(loaded.forceStep, 0.005);
    EXPECT_EQ(loaded.errNormForceDecrease, 1e-4);
    ASSERT_EQ(loaded.conditions.size(), saved.conditions.size());
    for (std::size_t i = 0; i < saved.conditions.size(); ++i) // centred already
      EXPECT_NEAR(loaded.conditions[i], saved.conditions[i], 1e-16);
  }
  // The file still holds the last pass, whose force 2.0 / 3 reads back equal only from 17
  // significant digits. By contrast 1.05 below reads back from six decimals and so keeps the short
  // form.
  EXPECT_NE(read(path("round.dat")).find("force = 6.6666666666666663e-01"), std::string::npos);
  NBodyData seven;
  seven.force = 1.05;
  std::ostringstream text;
  seven.saveData(text);
  EXPECT_NE(text.str().find("force = 1.050000e+00\n"), std::string::npos);
}

TEST_F(DataFile, LoadReplacesTheWholeProblem) {
  NBodyData data;
  fill(data);
  // This and the next two statements plant a sampled curve, an error and trajectory points that
  // the sketch file does not mention, so anything left over from the old problem shows up below.
  data.sampleMinimizedCurve(40);
  data.err = 3.5;
  data.trajectory.points.assign(7, std::vector<double>(12, 0.0));
  write("sketch.dat", "N = 3\nminFourierDegree = 6\ncurve_x = [ 1, 0, -1, 0, 1 ]\n"
                      "curve_y = [ 0, 1, 0, -1, 0 ]\nperiod = 3\n");
  data.fileLoadData(path("sketch.dat"));
  EXPECT_TRUE(data.curveReady);
  // The file's minFourierDegree of 6 gives 2 * (6 + 1) = 14 coefficients, and the samples number
  // 10 * 6 + 20 + 1 = 81.
  EXPECT_EQ(data.fourier_approx_x.size(), 14u);
  EXPECT_EQ(data.approxX.size(), 10u * 6 + 20 + 1);
  EXPECT_TRUE(data.minimize_fourier_x.empty() && data.minCurveX.empty());
  EXPECT_TRUE(data.conditions.empty() && data.trajectory.points.empty());
  EXPECT_EQ(data.err, 0.0);
  // The file names no force, so the record must return to the default 1 and not keep the 1.2345678
  // from fill(). The period of 3 is accepted, yet the record ends with 2 pi.
  EXPECT_EQ(data.force, 1.0);
  EXPECT_EQ(data.period, 2 * std::numbers::pi);
  // A file without entries is a valid, empty problem: it loads without an error and clears the
  // sketch loaded just before.
  write("empty.dat", "% only a comment\n");
  data.fileLoadData(path("empty.dat"));
  EXPECT_FALSE(data.curveReady);
  EXPECT_TRUE(data.curve_x.empty() && data.approxX.empty() && data.fourier_approx_x.empty());
}

TEST_F(DataFile, LoadedConditionsAreMeasured) {
  NBodyData data;
  data.conditions = {1, 0, 0, 0.5, -1, 0, 0, -0.5};
  data.N = 2;
  data.fileSaveData(path("two.dat"), 0);
  NBodyData loaded;
  // A value no measurement of these conditions should give, so the bounds below show that the load
  // replaced it. The load measures only: it takes no Newton step and stores no trajectory.
  loaded.err = 42.0;
  loaded.fileLoadData(path("two.dat"));
  EXPECT_GT(loaded.err, 0.0);
  EXPECT_LT(loaded.err, 10.0);
  EXPECT_EQ(loaded.newtonStepCount, 0);
  EXPECT_TRUE(loaded.trajectory.points.empty());
}

// One input with its expected code. N is compared only when the code is 0; the failing rows merely
// repeat the default 3.
struct Entry {
  const char* text;
  int code;
  int N;
};

TEST_F(DataFile, ScalarEntries) {
  // Spacing decides how an entry is read: "N=5x" gives 5 but "N = 5x" is a syntax error, and the
  // unknown name in "foo=1" is passed over while "foo = 1" is refused. A value may follow on a
  // later line, and a number too large for an int counts as a syntax error, code 2.
  const Entry entries[] = {{"N=5", 0, 5},          {"N =5", 0, 5},
                           {"N= 5", 0, 5},         {"N = 5", 0, 5},
                           {"N = 5 ;", 0, 5},      {"N 5", 2, 3},
                           {"N=5x", 0, 5},         {"N = 5x", 2, 3},
                           {"foo=1\nN=4", 0, 4},   {"foo = 1", 2, 3},
                           {"%c\n% c\nN=4", 0, 4}, {"N = 5 % c", 2, 3},
                           {"N = \n\n 6", 0, 6},   {"N = 99999999999", 2, 3},
                           {"N = x", 2, 3}};
  for (const Entry& e : entries) {
    NBodyData target;
    EXPECT_EQ(parse(e.text, target), e.code) << e.text;
    if (e.code == 0) {
      EXPECT_EQ(target.N, e.N) << e.text;
    }
  }
}

TEST_F(DataFile, VectorEntries) {
  const std::vector<double> oneTwoThree{1, 2, 3};
  // Blanks, commas and line breaks all separate values, and a trailing comma adds none. Eight
  // values load although N is still 3, so the number of conditions is not tied to N. The last row
  // fills only the curve, hence its empty conditions.
  const std::pair<const char*, std::vector<double>> good[] = {
      {"conditions = [1 2 3 4 5 6 7 8]", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"conditions=[1,2,3,4,5,6,7,8]", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"conditions = [ 1, 2, 3, 4,\n 5, 6,\n 7 8 ]", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"conditions = [1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ,]", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"conditions = [ ]", {}},
      {"conditions = []", {}},
      {"curve_x = [ 1, 2 ];\ncurve_y = [ 3, 4 ];", {}}};
  for (const auto& [text, values] : good) {
    NBodyData target;
    EXPECT_EQ(parse(text, target), 0) << text;
    EXPECT_EQ(target.conditions, values) << text;
  }
  // Parses the last row's text again, because the loop above looks at the conditions only and
  // would not notice a lost curve.
  NBodyData both;
  parse("curve_x = [ 1, 2 ];\ncurve_y = [ 3, 4 ];", both);
  EXPECT_EQ(both.curve_y, (std::vector<double>{3, 4}));
  // Missing brackets, text after the closing bracket, a non-number and a value beyond the range of
  // double are all syntax errors, code 2, not the code 3 of readable but inconsistent data.
  for (const char* bad :
       {"conditions = [ 1, 2 ] x", "conditions = 1, 2 ]", "conditions = [ 1 2",
        "conditions = [ 1 a ]", "conditions = [ 1 ]x", "conditions = [ 1e999 ]"}) {
    NBodyData target;
    EXPECT_EQ(parse(bad, target), 2) << bad;
  }
}

TEST_F(DataFile, InconsistentDataIsRefused) {
  // Each text is well formed, so the refusal comes from checking the values. Coefficient lists
  // must match in length and be even, and conditions need four values a body for at least two
  // bodies: 4 values are one body, 9 are no whole number of bodies.
  for (const char* bad :
       {"N = 1", "period = 0", "minFourierDegree = 0", "force = -1", "N = 1001",
        "maxFourierDegree = 1001", "minFourierDegree = 1001",
        "minimize_fourier_x = [1, 0, 2, 3]\nminimize_fourier_y = [1, 0]",
        "minimize_fourier_x = [1, 0, 2]\nminimize_fourier_y = [1, 0, 2]",
        "conditions = [1, 2, 3, 4]", "conditions = [1, 2, 3, 4, 5, 6, 7, 8, 9]"}) {
    NBodyData target;
    EXPECT_EQ(parse(bad, target), 3) << bad;
  }
}

TEST_F(DataFile, AFailedLoadChangesNothing) {
  NBodyData data;
  fill(data);
  const auto conditions = data.conditions;
  // N and force are valid and come before the unclosed list, so a loader that wrote straight into
  // the record would leave N = 7 behind.
  write("bad.dat", "N = 7\nforce = 3\nconditions = [ 1, 2, 3 ");
  write("inconsistent.dat", "N = 7\nforce = 3\nperiod = -1\n");
  makeOddFile(OddFile::Fifo, path("fifo.dat"));
  makeOddFile(OddFile::Oversize, path("huge.dat"));
  // Opening a FIFO that has no writer blocks, and /dev/zero never ends, so a loader that simply
  // opened and read them would hang here.
  const HangGuard guard;
  // Code 1 stands for a path that cannot be used as a data file, 2 for bad syntax and 3 for
  // inconsistent values. The record is checked after each attempt, so a change is pinned to the
  // file that caused it.
  for (const auto& [name, code] : {std::pair{"bad.dat", 2},
                                   {"inconsistent.dat", 3},
                                   {"missing.dat", 1},
                                   {"", 1},
                                   {"/dev/zero", 1},
                                   {"fifo.dat", 1},
                                   {"huge.dat", 1}}) {
    // The empty name stands for the test's folder.
    const std::string file = name == std::string() ? folder.string()
                             : name[0] == '/'      ? std::string(name)
                                                   : path(name);
    try {
      data.fileLoadData(file);
      ADD_FAILURE() << name;
    } catch (int thrown) {
      EXPECT_EQ(thrown, code) << name;
    }
    EXPECT_EQ(data.N, 3);
    EXPECT_EQ(data.force, 1.2345678);
    EXPECT_EQ(data.conditions, conditions);
  }
}

// Read from a file or put there by a field, a negative zero is the force 0:
// it loads, its conditions are measured, and it is saved as 0.
TEST_F(DataFile, ANegativeZeroForceIsTheForceZero) {
  write("zero.dat", "N = 2\nforce = -0\nconditions = [ 1, 0, 0, 0.5, -1, 0, 0, -0.5 ]\n");
  NBodyData data;
  data.stepsPerShift = 20;
  data.fileLoadData(path("zero.dat"));
  EXPECT_EQ(data.force, 0.0);
  // -0.0 == 0.0 holds, so the comparison above cannot see the sign and the sign bit has to be
  // tested by itself.
  EXPECT_FALSE(std::signbit(data.force));
  EXPECT_LT(data.err, NBodyData::kFailedError);
  // The second pass sets -0.0 directly in the field, bypassing the load, so the save itself has to
  // drop the sign.
  for (const double force : {data.force, -0.0}) {
    data.force = force;
    std::ostringstream text;
    data.saveData(text);
    EXPECT_NE(text.str().find("\nforce = 0.000000e+00\n"), std::string::npos) << text.str();
  }
}

TEST_F(DataFile, SyntaxErrorsNameTheirEntry) {
  NBodyData reader, target;
  // The reported number counts comments and entries but not blank lines: "% one" is 1, "% two" 2,
  // "N = 3" 3, the force 4, the period 5, and the faulty "N 4" is 6 although it stands on the
  // ninth line of the text.
  std::istringstream in("% one\n\n% two\nN = 3\n\n\nforce = 1\nperiod = 6.28\nN 4\n");
  std::ostringstream log;
  reader.log.ownStream = &log;
  EXPECT_THROW(reader.readData(in, "six", target), int);
  EXPECT_NE(log.str().find("because of incorect syntax on not empty line 6"), std::string::npos);
}

TEST_F(DataFile, SaveKeepsAnExistingFileUnlessAskedToReplaceIt) {
  write("old.dat", "old text\n");
  // Mode 0640 differs from the 0644 that a new file gets under the common umask, so a replacement
  // that did not carry the old mode over would show.
  fs::permissions(path("old.dat"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  NBodyData data;
  EXPECT_THROW(data.fileSaveData(path("old.dat"), 0), int);
  EXPECT_EQ(read(path("old.dat")), "old text\n");
  data.fileSaveData(path("old.dat"), NBodyData::kOverwrite);
  EXPECT_EQ(read(path("old.dat")).rfind("% data for talvoro", 0), 0u);
  EXPECT_EQ(fs::status(path("old.dat")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Only old.dat may remain; a second entry would be a leftover temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(DataFile, SaveFollowsLinksAndRefusesWhatIsNotAFile) {
  write("target.dat", "old\n");
  fs::create_symlink("target.dat", folder / "link.dat");
  NBodyData data;
  // The text must go to the file behind the link. Renaming a new file onto link.dat itself would
  // destroy the link and leave target.dat old.
  data.fileSaveData(path("link.dat"), NBodyData::kOverwrite);
  EXPECT_TRUE(fs::is_symlink(folder / "link.dat"));
  EXPECT_EQ(read(path("target.dat")).rfind("% data", 0), 0u);
  fs::create_directory(folder / "sub");
  EXPECT_THROW(data.fileSaveData(path("sub"), NBodyData::kOverwrite), int);
  EXPECT_THROW(data.fileSaveData(path("nowhere/x.dat"), 0), int);
  // A force that is not finite is refused, and the refusal must not leave an empty or partial file
  // under the new name.
  data.force = std::numeric_limits<double>::infinity();
  EXPECT_THROW(data.fileSaveData(path("inf.dat"), 0), int);
  EXPECT_FALSE(fs::exists(path("inf.dat")));
}

// A loop of links names something whose status cannot be read: it is no
// regular file and must not be replaced, whatever the flags.
TEST_F(DataFile, SaveRefusesALoopOfLinks) {
  fs::create_symlink("b.dat", folder / "a.dat");
  fs::create_symlink("a.dat", folder / "b.dat");
  fs::create_symlink("self.dat", folder / "self.dat");
  NBodyData data;
  std::ostringstream log;
  data.log.ownStream = &log;
  // Flags 0 matter too: a loop must not pass for a free name just because following it finds no
  // file.
  for (const char* name : {"a.dat", "self.dat"})
    for (int flags : {0, NBodyData::kOverwrite})
      EXPECT_THROW(data.fileSaveData(path(name), flags), int) << name << " flags " << flags;
  EXPECT_EQ(log.str().find("Data saved"), std::string::npos) << log.str();
  EXPECT_EQ(fs::read_symlink(folder / "a.dat"), "b.dat");
  EXPECT_EQ(fs::read_symlink(folder / "b.dat"), "a.dat");
  EXPECT_EQ(fs::read_symlink(folder / "self.dat"), "self.dat");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

// Opening a path follows at most 40 links. A save onto the first link of a
// longer chain is refused, whatever the flags, and leaves every link and the
// final file as they were; through 40 links it replaces the final file.
TEST_F(DataFile, SaveFollowsAsManyLinksAsAnOpenWould) {
  // The chain's length, the flags of the save, and whether the save should go through.
  struct Chain {
    int links;
    int flags;
    bool saves;
  };
  // Forty links with flags 0 are refused because the chain ends at an existing file, not because
  // of its length. From 41 links on, kOverwrite does not help either.
  const Chain chains[] = {{40, NBodyData::kOverwrite, true},  {40, 0, false},
                          {41, NBodyData::kOverwrite, false}, {41, 0, false},
                          {45, NBodyData::kOverwrite, false}, {45, 0, false}};
  NBodyData data;
  std::ostringstream log;
  data.log.ownStream = &log;
  for (const Chain& chain : chains) {
    // Links left from the previous chain would make create_symlink fail, so each chain starts in
    // an empty folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
    write("final.dat", "old\n");
    // link0 -> link1 -> ... -> link(links - 1) -> final.dat
    auto next = [&](int i) {
      // With 40 links, link38 points to link39 and link39 to final.dat.
      return i + 1 == chain.links ? std::string("final.dat") : "link" + std::to_string(i + 1);
    };
    for (int i = 0; i < chain.links; ++i)
      fs::create_symlink(next(i), folder / ("link" + std::to_string(i)));
    const std::string name = path("link0");
    // Emptied so that a message from an earlier chain cannot satisfy the search below.
    log.str("");
    if (chain.saves) {
      EXPECT_NO_THROW(data.fileSaveData(name, chain.flags));
      EXPECT_EQ(read(path("final.dat")).rfind("% data", 0), 0u);
    } else {
      EXPECT_THROW(data.fileSaveData(name, chain.flags), int);
      EXPECT_EQ(read(path("final.dat")), "old\n");
      EXPECT_NE(log.str().find("Can't save to file: \"" + name + "\""), std::string::npos);
    }
    for (int i = 0; i < chain.links; ++i) {
      std::error_code ec; // a link replaced by a file reads as no link
      EXPECT_EQ(fs::read_symlink(folder / ("link" + std::to_string(i)), ec), next(i))
          << chain.links << " links, flags " << chain.flags << ", link " << i;
    }
    // The links and final.dat, so 41 entries for 40 links; one more would be a leftover temporary
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
              chain.links + 1)
        << chain.links << " links, flags " << chain.flags;
  }
}

// The temporary file beside the target must fit the folder's name limit even
// when the target's name uses all of it; one byte more is refused.
TEST_F(DataFile, SavesEveryNameTheFolderTakes) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  // Also stops the test when pathconf returns -1 for no limit or an error, and keeps the shortest
  // length tried, longest - 7, positive.
  ASSERT_GT(longest, 8);
  NBodyData data;
  // Eight lengths up to the limit, 248 to 255 where it is 255. A temporary name made by adding a
  // suffix to the target's name would become too long within this range.
  for (long length = longest - 7; length <= longest; ++length) {
    const std::string name(static_cast<std::size_t>(length), 'n');
    data.force = 1;
    ASSERT_NO_THROW(data.fileSaveData(path(name), 0)) << length;
    // The second save changes the force, so reading 2 back proves that the replacement arrived and
    // not just the first save.
    data.force = 2;
    ASSERT_NO_THROW(data.fileSaveData(path(name), NBodyData::kOverwrite)) << length;
    NBodyData loaded;
    loaded.fileLoadData(path(name));
    EXPECT_EQ(loaded.force, 2.0) << length;
  }
  EXPECT_THROW(data.fileSaveData(path(std::string(longest + 1, 'n')), 0), int);
  // One file for each of the eight lengths; neither the temporary files nor the refused longer
  // name may add an entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 8);
}

// What a save reported, from wherever it ran: the code it threw (0 for
// none) and the lines it logged.
struct SaveReport {
  int code = 0;
  std::string log;
};

// Turns the exception and the log into plain values, because neither can leave the child process
// of saveAs() except as bytes in a pipe.
SaveReport saveFresh(const std::string& name, int flags) {
  NBodyData data;
  std::ostringstream log;
  data.log.ownStream = &log;
  SaveReport report;
  try {
    data.fileSaveData(name, flags);
  } catch (int code) {
    report.code = code;
  }
  report.log = log.str();
  return report;
}

// The user a save runs as: this process's own, or "nobody" when this is root,
// which may open any file for writing.
struct Saver {
  uid_t uid;
  gid_t gid;
};

Saver unprivilegedSaver() {
  if (::geteuid() != 0) return {::geteuid(), ::getegid()};
  const passwd* nobody = ::getpwnam("nobody");
  constexpr uid_t kNobody = 65534;
  // Without a passwd entry for "nobody" the customary id 65534 serves as both user and group.
  return nobody ? Saver{nobody->pw_uid, nobody->pw_gid} : Saver{kNobody, kNobody};
}

// Runs a fresh record's save in a child process that has become `saver`.
SaveReport saveAs(const Saver& saver, const std::string& name, int flags) {
  std::array<int, 2> pipeEnds{};
  if (::pipe(pipeEnds.data()) != 0) throw std::runtime_error("no pipe");
  // Giving up root with setuid cannot be undone, so it happens in a child and the test process
  // keeps its rights for the remaining cases.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeEnds[0]);
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups. Nothing is dropped when the process already runs as the saver.
    const bool dropped =
        ::getuid() == saver.uid || (::setgroups(0, nullptr) == 0 && ::setgid(saver.gid) == 0 &&
                                    ::setuid(saver.uid) == 0 && ::geteuid() == saver.uid);
    // If the drop fails no save is run at all, since one made as root would say nothing about the
    // saver's rights; -1 and its text report that instead.
    const SaveReport report = dropped ? saveFresh(name, flags) : SaveReport{-1, "not dropped"};
    const std::string message = std::to_string(report.code) + "\n" + report.log;
    // A short write counts as a failure and becomes exit status 1. The child leaves through _exit
    // so that it does not run the exit handlers or flush the buffers it copied from the test
    // process.
    const bool sent = ::write(pipeEnds[1], message.data(), message.size()) ==
                      static_cast<ssize_t>(message.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  std::string message;
  std::array<char, 4096> chunk{};
  // The read ends only when no write end is open, which is why the parent closed its own first.
  // Reading before waitpid also keeps a child with a message larger than the pipe's buffer from
  // blocking for good.
  for (ssize_t n; (n = ::read(pipeEnds[0], chunk.data(), chunk.size())) > 0;)
    message.append(chunk.data(), static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A failed fork is reported here as well: pid is then negative and the pipe has delivered
  // nothing.
  if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the saving child failed");
  // Only the first newline separates the code from the log; the later ones belong to the log's own
  // lines.
  const std::size_t end = message.find('\n');
  return {std::stoi(message.substr(0, end)), message.substr(end + 1)};
}

// The rename that replaces a file needs only the folder's permission. A file
// that the saver may not open for writing, read-only or another user's, must
// still be refused and stay as it was: its text, owner and mode, and the
// folder beside it. A file the saver may write is replaced, keeping its mode.
TEST_F(DataFile, OverwriteRefusesAFileTheSaverMayNotWrite) {
  struct Case {
    const char* what;
    bool saversOwn;
    fs::perms mode;
    bool saves;
  };
  using fs::perms;
  const Case cases[] = {
      {"own, read-only", true, perms::owner_read | perms::group_read | perms::others_read, false},
      {"another user's", false,
       perms::owner_read | perms::owner_write | perms::group_read | perms::others_read, false},
      {"own, writable", true, perms::owner_read | perms::owner_write | perms::group_read, true},
  };
  const Saver saver = unprivilegedSaver();
  const bool root = ::geteuid() == 0;
  // The saver must own the folder, or a refusal could come from the folder's permissions and not
  // from those of the file under test.
  ASSERT_EQ(::chown(folder.c_str(), saver.uid, saver.gid), 0);
  int skipped = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.saversOwn && !root) { // no other user's file can be made
      ++skipped;
      continue;
    }
    const std::string name = path("kept.dat");
    // The file from the previous case may be read-only, so it is removed first; write() could not
    // reopen it when the test does not run as root.
    fs::remove(name);
    write("kept.dat", "kept\n");
    const uid_t owner = c.saversOwn ? saver.uid : 0; // root's, made only by root
    ASSERT_EQ(::chown(name.c_str(), owner, c.saversOwn ? saver.gid : 0), 0);
    // Set last, because a read-only mode would stop an unprivileged test from writing the text.
    fs::permissions(name, c.mode);

    const SaveReport report = saveAs(saver, name, NBodyData::kOverwrite);
    struct stat after {};
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, owner);
    EXPECT_EQ(fs::status(name).permissions(), c.mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    if (c.saves) {
      EXPECT_EQ(report.code, 0) << report.log;
      EXPECT_EQ(read(name).rfind("% data for talvoro", 0), 0u);
    } else {
      EXPECT_EQ(report.code, NBodyData::kFileUnusable);
      EXPECT_NE(
          report.log.find("|ERROR|NBodyData::fileSaveData| Can't save to file: \"" + name + "\"\n"),
          std::string::npos)
          << report.log;
      EXPECT_EQ(report.log.find("Data saved"), std::string::npos) << report.log;
      EXPECT_EQ(read(name), "kept\n");
    }
  }
  // Skipping returns from the test, so it waits until the cases that can run have been checked.
  if (skipped > 0) GTEST_SKIP() << "another user's file needs a run as root";
}

TEST_F(DataFile, AFailedWriteLeavesTheOldFileWhole) {
  write("keep.dat", "precious\n");
  NBodyData data;
  fill(data);
  // A file-size limit makes the write fail as a full disk would.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // SIGXFSZ kills the process by default; ignored, it lets the write past the limit fail with an
  // error that the save can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = old;
  // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
  // again. The two header lines alone exceed 64 bytes, so the write breaks off partway.
  tiny.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THROW(data.fileSaveData(path("keep.dat"), NBodyData::kOverwrite), int);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  // The old text is intact because the failed write never touched keep.dat, and the entry count
  // shows that the partial file was removed.
  EXPECT_EQ(read(path("keep.dat")), "precious\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

} // namespace
