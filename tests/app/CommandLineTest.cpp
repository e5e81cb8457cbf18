/*
 * Checks readArguments against two tables of command lines: those that open a window and those
 * that end the program. Each row goes through one helper that captures the standard output text
 * and the log, and both are compared along with the returned settings or exit status. The usage
 * text is spelled out in one test and taken from printUsage elsewhere, so a change of wording
 * touches a single expectation.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
  CommandLine commandLine;
  std::string out; // standard output: version and usage texts
  std::string log; // what the "main" logger wrote
};

// Prepends the program name as argv[0] and directs the log to a string. The output flags are
// static, so the old ones are put back after the call for the tests that follow.
Outcome read(std::vector<std::string> args) {
  args.insert(args.begin(), "talvoro");
  std::vector<const char*> argv;
  // The pointers stay valid because args does not change after this loop.
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream logStream;
  Logger log("main");
  log.ownStream = &logStream;
  const int oldFlags = Logger::outputFlags;
  Logger::outputFlags = Logger::TO_OWN_STREAM;
  std::ostringstream out;
  Outcome outcome{readArguments(static_cast<int>(argv.size()), argv.data(), log, out), "", ""};
  Logger::outputFlags = oldFlags;
  outcome.out = out.str();
  outcome.log = logStream.str();
  return outcome;
}

std::string usage() {
  std::ostringstream out;
  printUsage(out);
  return out.str();
}

TEST(CommandLine, UsageTextIsSevenLinesAndAnEmptyOne) {
  EXPECT_EQ(usage(), "Usage: talvoro [options]\n"
                     "Options:\n"
                     "-s WxH             set width and height of screen\n"
                     "                   not less than 800x600\n"
                     "-f, --fullscreen\n"
                     "-v, --version\n"
                     "-h, --help\n\n");
}

struct RunCase {
  std::vector<std::string> args;
  int width;
  int height;
  bool fullscreen;
};

TEST(CommandLine, AcceptedArgumentsGiveTheWindow) {
  // The rows hold both limits, 800x600 and 32767x32767, as allowed, a lone number as a square, and
  // the last -s as the winner. After -f, neither junk nor an -s without a size counts as an error.
  const std::vector<RunCase> cases = {
      {{}, 800, 600, false},
      {{"-s", "1024x768"}, 1024, 768, false},
      {{"-s", "800x600"}, 800, 600, false},
      {{"-s", "1000"}, 1000, 1000, false},
      {{"-s", "800by600"}, 800, 800, false}, // no lower-case 'x': a square
      {{"-s", "1024X768"}, 1024, 1024, false},
      {{"-s", "1024x768junk"}, 1024, 768, false},
      {{"-s", " 900x 700"}, 900, 700, false},
      {{"-s", "1024x768", "-s", "1280x1024"}, 1280, 1024, false},
      {{"-s", "32767x32767"}, 32767, 32767, false},
      {{"-f", "junk"}, 800, 600, true},
      {{"--fullscreen"}, 800, 600, true},
      {{"-s", "1024x768", "-f", "-s"}, 1024, 768, true},
  };
  for (const RunCase& c : cases) {
    const Outcome outcome = read(c.args);
    // All rows share the same checks, so the trace names the one that failed.
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_FALSE(outcome.commandLine.exitStatus.has_value());
    EXPECT_EQ(outcome.commandLine.settings.width, c.width);
    EXPECT_EQ(outcome.commandLine.settings.height, c.height);
    EXPECT_EQ(outcome.commandLine.settings.fullscreen, c.fullscreen);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.log, "");
  }
}

struct ExitCase {
  std::vector<std::string> args;
  int status;
  std::string error; // the logged message, empty for none
  bool withUsage;
  bool withVersion;
};

TEST(CommandLine, ErrorsAndTextsEndTheProgram) {
  // The first deciding argument wins: -v before -h gives the version alone, -h before -v the usage
  // alone. A size out of range is reported without the usage text, a malformed one with it;
  // 99999999999 counts as malformed, 65536 as too large.
  const std::vector<ExitCase> cases = {
      {{"-v"}, 0, "", false, true},
      {{"--version", "-h"}, 0, "", false, true},
      {{"-h", "-v"}, 0, "", true, false},
      {{"--help"}, 0, "", true, false},
      {{"-s"}, 1, "Specify width and height", true, false},
      {{"-s", "by600"}, 1, "Unrecognized arguments: '-s by600'", true, false},
      {{"-s", "800x"}, 1, "Unrecognized arguments: '-s 800x'", true, false},
      {{"-s", "x600"}, 1, "Unrecognized arguments: '-s x600'", true, false},
      {{"-s", "abc"}, 1, "Unrecognized arguments: '-s abc'", true, false},
      {{"-s", "99999999999x600"}, 1, "Unrecognized arguments: '-s 99999999999x600'", true, false},
      {{"-s", "799x600"}, 1, "Width and height can't be less than 800x600", false, false},
      {{"-s", "800x599"}, 1, "Width and height can't be less than 800x600", false, false},
      {{"-s", "32768x600"}, 1, "Width and height can't be more than 32767x32767", false, false},
      {{"-s", "800x32768"}, 1, "Width and height can't be more than 32767x32767", false, false},
      {{"-s", "65536x600"}, 1, "Width and height can't be more than 32767x32767", false, false},
      {{"junk", "-f"}, 1, "Unrecognized argument: 'junk'", true, false},
      {{"--FULLSCREEN"}, 1, "Unrecognized argument: '--FULLSCREEN'", true, false},
      {{"-fullscreen"}, 1, "Unrecognized argument: '-fullscreen'", true, false},
      {{"-s", "1024x768", "-x", "-v"}, 1, "Unrecognized argument: '-x'", true, false},
  };
  for (const ExitCase& c : cases) {
    const Outcome outcome = read(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    // exitStatus is an optional, and an empty one equals no number, so a command line that was
    // accepted fails here.
    EXPECT_EQ(outcome.commandLine.exitStatus, c.status);
    const std::string expectedOut =
        (c.withVersion ? std::string(versionString) + "\n" : "") + (c.withUsage ? usage() : "");
    EXPECT_EQ(outcome.out, expectedOut);
    if (c.error.empty()) {
      EXPECT_EQ(outcome.log, "");
    } else {
      // The search leaves open what the logger writes before the level, while the newline holds
      // the message to its exact end.
      EXPECT_NE(outcome.log.find("|ERROR|main::arguments| " + c.error + "\n"), std::string::npos)
          << outcome.log;
    }
  }
}

} // namespace
