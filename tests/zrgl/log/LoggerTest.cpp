/*
 * Checks the text that Logger writes and which outputs it reaches. The fixture tests catch
 * std::cout in a string, set Logger's static fields, log a line and compare the captured text.
 * Those statics are shared by the whole process, so TearDown puts them back before the next test.
 * The stamp test hands write its own stream and std::tm, which makes the expected text independent
 * of the clock, and the last test runs matchesReversed over a table of cases.
 */
#include "zrgl/log/Logger.h"

#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <sstream>

namespace {

// Routes std::cout into a string and restores the process-wide log state.
class LoggerTest : public ::testing::Test {
protected:
  // rdbuf with an argument installs the new buffer and returns the old one, which TearDown needs.
  void SetUp() override { saved = std::cout.rdbuf(out.rdbuf()); }
  void TearDown() override {
    // This must happen while out still exists, or std::cout would be left pointing at a destroyed
    // buffer.
    std::cout.rdbuf(saved);
    Logger::levelMask = 31;
    Logger::outputFlags = Logger::TO_STDOUT;
    // A test may have pointed logFile at the fixture's own stream, which dies with the fixture.
    Logger::logFile = nullptr;
  }
  std::ostringstream out;
  std::ostringstream file;
  std::streambuf* saved = nullptr;
};

// The time differs from run to run, so only its digit pattern is fixed. regex_match has to cover
// the whole string, so a second line would fail too.
const std::regex lineForm(R"(^\d\d:\d\d:\d\d\|INFO\|Owner::method\| message\n$)");

TEST_F(LoggerTest, LineGoesToBothOutputsInTheFixedForm) {
  Logger::logFile = &file;
  const Logger log = Logger::forClass("Owner");
  log.info("method", "message");
  EXPECT_TRUE(std::regex_match(out.str(), lineForm)) << out.str();
  EXPECT_TRUE(std::regex_match(file.str(), lineForm)) << file.str();
}

TEST_F(LoggerTest, LevelsOutsideTheTableWriteNoLevelText) {
  const Logger log("Owner");
  log.log(0, "m", "never");
  EXPECT_EQ(out.str(), "");
  log.log(3, "m", "x");
  EXPECT_TRUE(std::regex_match(out.str(), std::regex(R"(^\d\d:\d\d:\d\d\|Owner::m\| x\n$)")))
      << out.str();
}

TEST_F(LoggerTest, MaskedLevelReachesNeitherOutput) {
  Logger::logFile = &file;
  const Logger log = Logger::forClass("Owner");
  // Clears the DEBUG bit alone, so the error call below still gets through.
  Logger::levelMask &= ~Logger::DEBUG;
  log.log(Logger::DEBUG, "m", "hidden");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(file.str(), "");
  log.error("m", "shown");
  EXPECT_NE(out.str().find("ERROR|Owner::m| shown"), std::string::npos);
  EXPECT_NE(file.str().find("ERROR|Owner::m| shown"), std::string::npos);
}

TEST_F(LoggerTest, LoggerBuiltBeforeTheFileExistsWritesToStandardOutputOnly) {
  // The order matters: forClass runs while logFile is null, and the assignment after it comes too
  // late for this logger.
  const Logger log = Logger::forClass("Early");
  Logger::logFile = &file;
  log.info("", "");
  EXPECT_TRUE(std::regex_match(out.str(), std::regex(R"(^\d\d:\d\d:\d\d\|INFO\|Early::\| \n$)")));
  EXPECT_EQ(file.str(), "");
}

TEST(LoggerStamp, EveryDateAndTimeFieldHasTwoDigitsOrMore) {
  struct Case {
    int year, month, day, hour, minute, second; // month from 1
    const char* time;
    const char* date;
  };
  const Case cases[] = {
      {2024, 3, 5, 0, 0, 1, "00:00:01|", "2024-03-05|"},
      {2009, 10, 31, 9, 5, 7, "09:05:07|", "2009-10-31|"},
      {1999, 12, 1, 23, 59, 59, "23:59:59|", "1999-12-01|"},
  };
  for (const Case& c : cases) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    Logger log("Owner");
    std::ostringstream line;
    log.write(line, local, Logger::INFO, "m", "x");
    EXPECT_EQ(line.str(), std::string(c.time) + "INFO|Owner::m| x\n");
    EXPECT_EQ(line.fill(), '0');
    log.showDate = true;
    // A fresh stream, because the first one already holds the undated line.
    std::ostringstream dated;
    log.write(dated, local, Logger::INFO, "m", "x");
    EXPECT_EQ(dated.str(), std::string(c.date) + c.time + "INFO|Owner::m| x\n");
  }
}

TEST(MatchesReversed, ComparesTheBufferWithTheTextBackwards) {
  struct Case {
    const char* buffer;
    std::size_t length;
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {"cba", 3, "abc", true},  // "cb" matches "cb", then 'a' <= 'a'
      {"cbz", 3, "abc", true},  // only the first character is ordered
      {"xba", 3, "abc", false}, // first comparison fails
      {"a", 1, "a", true},      // n = 0: only the order test
      {"b", 1, "ab", true},     // remaining 'b' matches buffer[0], then 'a' <= 'b'
      {"c", 1, "abb", false},   // remaining 'b' differs from 'c'
      {"b", 1, "abb", true},    // remaining 'b','b' match 'b' and 'a' <= 'b'
      {"b", 1, "c", false},     // 'c' > 'b'
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchesReversed(c.buffer, c.length, c.text), c.expected)
        << c.buffer << " / " << c.text;
}

} // namespace
