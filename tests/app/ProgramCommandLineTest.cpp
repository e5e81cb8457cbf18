// The command line as the built program answers it: what it prints, what it
// logs and its exit status, all before any window exists; and a start that
// finds no display to open one on.

#include "tests/app/support/ChildProcess.h"
#include "tests/app/support/TerminalModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {

constexpr auto timeout = std::chrono::seconds(120);

const std::string usage = "Usage: talvoro [options]\n"
                          "Options:\n"
                          "-s WxH             set width and height of screen\n"
                          "                   not less than 800x600\n"
                          "-f, --fullscreen\n"
                          "-v, --version\n"
                          "-h, --help\n\n";

struct Case {
  std::vector<std::string> args;
  int status;
  std::string error; // the ERROR message, empty for none
  bool withUsage;
};

class ProgramCommandLine : public testing::Test {
protected:
  void SetUp() override {
    // One folder per test: ctest may run them at the same time.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::current_path() / "command_line_runs" / test->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "log.txt") << "left from an earlier run\n";
  }

  std::string logText() const {
    std::ifstream in(folder / "log.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder;
};

TEST_F(ProgramCommandLine, VersionAndUsageExitWithZeroAndAnEmptyLog) {
  const Finished version = runToEnd(TALVORO_BINARY, {"-v", "-h"}, folder, timeout);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "talvoro 0.0.5 (2009-09-02)\n");
  EXPECT_EQ(logText(), "");
  const Finished help = runToEnd(TALVORO_BINARY, {"--help", "--version"}, folder, timeout);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output, usage);
  EXPECT_EQ(logText(), "");
}

TEST_F(ProgramCommandLine, ErrorsAreLoggedAndExitWithOne) {
  const std::vector<Case> cases = {
      {{"-s"}, 1, "Specify width and height", true},
      {{"-s", "800x"}, 1, "Unrecognized arguments: '-s 800x'", true},
      {{"-s", "799x600"}, 1, "Width and height can't be less than 800x600", false},
      {{"-s", "65536x600"}, 1, "Width and height can't be more than 32767x32767", false},
      {{"-s", "800x65536"}, 1, "Width and height can't be more than 32767x32767", false},
      {{"junk", "-f"}, 1, "Unrecognized argument: 'junk'", true},
      {{"--FULLSCREEN"}, 1, "Unrecognized argument: '--FULLSCREEN'", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Finished run = runToEnd(TALVORO_BINARY, c.args, folder, timeout);
    EXPECT_EQ(run.status, c.status);
    const std::string line = "|ERROR|main::arguments| " + c.error + "\n";
    // The line goes to standard output and to the log, the usage after it.
    ASSERT_NE(run.output.find(line), std::string::npos) << run.output;
    EXPECT_EQ(run.output.substr(run.output.find(line) + line.size()), c.withUsage ? usage : "");
    const std::string log = logText();
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
}

// A failed start's two lines as the window's set-up logs them: why, then
// SDL's own reason, which differs between machines.
bool holdsTheSetUpFailure(const std::vector<std::string>& lines) {
  const std::string start = "[0-9]{2}:[0-9]{2}:[0-9]{2}\\|ERROR\\|zrGamePart::OGLInit\\| ";
  const std::regex why(start + "Couldn't set video mode!");
  const std::regex sdlReason(start + "\\S.*");
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (std::regex_match(lines[i], why) && std::regex_match(lines[i + 1], sdlReason)) return true;
  return false;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Without a display SDL may fall back to a driver that draws in the terminal:
// it takes the terminal over (another screen, no cursor, mouse reports). The
// failed start must give it back as it found it, with the reason left on the
// screen that the user sees after the program has ended.
TEST_F(ProgramCommandLine, WithoutADisplayItEndsWithStatusOneAndGivesTheTerminalBack) {
  const Finished run =
      runInTerminal(TALVORO_BINARY, {}, folder, timeout, {"DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_EQ(run.status, 1);
  TerminalModel terminal(terminalRows, terminalColumns);
  terminal.write(run.output);
  EXPECT_EQ(terminal.changedSwitches(), (std::map<std::string, bool>{}))
      << testing::PrintToString(run.output);
  EXPECT_TRUE(holdsTheSetUpFailure(terminal.text(TerminalModel::Buffer::normal)))
      << testing::PrintToString(terminal.text(TerminalModel::Buffer::normal)) << "\n"
      << testing::PrintToString(run.output);
  const std::vector<std::string> log = linesOf(logText());
  EXPECT_EQ(log.size(), 2U);
  EXPECT_TRUE(holdsTheSetUpFailure(log)) << logText();
}

} // namespace
