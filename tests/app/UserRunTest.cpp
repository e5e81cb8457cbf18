// The program driven as a user drives it, on the test's X display: draw an
// eight, minimise its action until the loop stops itself, refine the initial
// conditions by Newton steps until that loop stops too, save them under a
// typed name, take a screenshot and quit; then start again and load the file.
// Every wait is on the program's log or on its screenshots, never a sleep.

#include "tests/app/support/Bitmap.h"
#include "tests/app/support/ChildProcess.h"
#include "tests/app/support/ClosureCheck.h"
#include "tests/app/support/LogWatcher.h"
#include "tests/app/support/Xdo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <numbers>

namespace {

using namespace std::chrono_literals;

// Window pixels of an 800 x 600 window; the scene spans 2 x 1.15 units
// vertically, so one unit is 600 / 2.3 pixels.
constexpr double pixelsPerUnit = 600.0 / 2.3;
constexpr int centreX = 400;
constexpr int centreY = 300;
// The middle of the file-name field and of the Save button.
constexpr int fileFieldX = 150, fileFieldY = 523;
constexpr int saveButtonX = 69, saveButtonY = 541;
// Pixels inside the margin of the centred "Calculating..." box (146 x 33 at
// (327, 283)), clear of its text.
constexpr int noticePixels[][2] = {{329, 285}, {331, 291}, {335, 313}, {470, 286}, {468, 312}};

constexpr auto startTimeout = 120s;
constexpr auto stepTimeout = 900s; // one minimisation batch or Newton step
constexpr auto actionTimeout = 120s;

// The figure eight of three equal masses has this action over the period 2 pi.
constexpr double eightAction = 24.371927;
constexpr double actionTolerance = 1e-5;
constexpr double closureTolerance = 1e-10;
constexpr double minimizationStop = 1e-14;
constexpr double newtonStop = 1e-12;

std::vector<std::pair<int, int>> eightPath() {
  constexpr int points = 120;
  std::vector<std::pair<int, int>> path;
  for (int i = 0; i <= points; ++i) {
    const double t = 2 * std::numbers::pi * i / points;
    const double x = 1.08 * std::sin(t);
    const double y = 0.34 * std::sin(2 * t);
    path.emplace_back(static_cast<int>(std::lround(centreX + x * pixelsPerUnit)),
                      static_cast<int>(std::lround(centreY - y * pixelsPerUnit)));
  }
  return path;
}

double numberAfter(const std::string& line, const std::string& key) {
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(line.c_str() + at + key.size(), nullptr);
}

class ProgramRun {
public:
  explicit ProgramRun(const std::filesystem::path& folder,
                      const std::vector<std::string>& args = {})
      : folder(folder), program(TALVORO_BINARY, args, folder), log(folder / "log.txt") {
    expectLine("OpenGLVersion: ", startTimeout);
    xdo::waitForWindow("TALVORO");
    xdo::moveTo(centreX, centreY); // the window takes keys while the pointer is inside
  }

  std::string expectLine(const std::string& text, std::chrono::seconds timeout) {
    const auto line = log.waitFor(text, timeout, [this] { return program.running(); });
    if (!line) throw std::runtime_error("the log shows no \"" + text + "\"");
    return *line;
  }

  std::string expectLine(const std::function<bool(const std::string&)>& accept,
                         std::chrono::seconds timeout, const std::string& what) {
    const auto line = log.waitFor(accept, timeout, [this] { return program.running(); });
    if (!line) throw std::runtime_error("the log shows no " + what);
    return *line;
  }

  // F12, then a look at the saved picture: is the notice on screen?
  bool noticeShown() {
    xdo::key("F12");
    const std::string line = expectLine("Saving screenshot to file: \"", actionTimeout);
    const std::size_t open = line.find('"');
    const std::string name = line.substr(open + 1, line.find('"', open + 1) - open - 1);
    EXPECT_NE(line.find("successful"), std::string::npos) << line;
    const Bitmap shot = readBitmap(folder / name);
    std::filesystem::remove(folder / name); // a look, not a keepsake
    for (const auto& p : noticePixels) {
      const auto rgb = shot.rgb(p[0], p[1]);
      if (std::max({rgb[0], rgb[1], rgb[2]}) > 150) return false;
    }
    return true;
  }

  // Waits until the running loop has stopped itself: once a value below
  // `stop` shows, one more step follows; then the notice leaves the screen.
  void waitForLoopToStop(const std::string& method, const std::string& key, double stop) {
    for (;;) {
      const std::string line =
          expectLine([&](const std::string& l) { return l.find(method) != std::string::npos; },
                     stepTimeout, "more " + method + " lines");
      const double value = numberAfter(line, key);
      ASSERT_FALSE(value > 100) << line;
      if (value < stop) break;
    }
    const auto deadline = std::chrono::steady_clock::now() + stepTimeout;
    while (noticeShown()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the " << method << " loop goes on";
    }
  }

  std::filesystem::path folder;
  ChildProcess program;
  LogWatcher log;
};

std::filesystem::path freshFolder(const std::string& name) {
  const auto folder = std::filesystem::current_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::string lastLineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (it->find(text) != std::string::npos) return *it;
  }
  return {};
}

void expectNoError(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) EXPECT_EQ(line.find("|ERROR|"), std::string::npos) << line;
}

TEST(UserRun, EightIsMinimisedRefinedSavedAndLoadedAgain) {
  const auto folder = freshFolder("user_run");
  {
    ProgramRun run(folder);
    xdo::drag(eightPath());
    xdo::click(eightPath().back().first, eightPath().back().second, 3); // ends the drawing
    xdo::key("ctrl+2");
    xdo::key("ctrl+r");
    run.waitForLoopToStop("FourierActionMinimizer::nextStep", "delta(A)=", minimizationStop);
    xdo::key("ctrl+3");
    xdo::key("ctrl+r");
    run.waitForLoopToStop("condNextStep", " err=", newtonStop);
    xdo::click(fileFieldX, fileFieldY);
    xdo::type("eight.txt");
    xdo::click(saveButtonX, saveButtonY);
    run.expectLine("Data saved to file: \"eight.txt\"", actionTimeout);
    xdo::key("F12");
    const std::string shot =
        run.expectLine("Saving screenshot to file: \"eight.txt.", actionTimeout);
    EXPECT_NE(shot.find("successful"), std::string::npos) << shot;
    xdo::key("ctrl+q");
    EXPECT_EQ(run.program.wait(actionTimeout), 0);
    const auto lines = run.log.lines();
    expectNoError(lines);
    const std::string action = lastLineWith(lines, "Action(q)=");
    EXPECT_NEAR(numberAfter(action, "Action(q)="), eightAction, actionTolerance) << action;
    std::cout << "last action: " << action
              << "\nlast Newton step: " << lastLineWith(lines, "condNextStep") << "\n";
    std::filesystem::copy_file(folder / "log.txt", folder / "first-run-log.txt");
  }
  const SavedProblem saved = readSavedProblem(folder / "eight.txt");
  EXPECT_EQ(saved.N, 3);
  EXPECT_EQ(saved.force, 1.0);
  const double closure = closureError(saved);
  std::cout << "closure of the saved conditions under GSL: " << closure << "\n";
  EXPECT_LT(closure, closureTolerance);
  {
    ProgramRun run(folder);
    xdo::click(fileFieldX, fileFieldY);
    xdo::type("eight.txt");
    xdo::key("ctrl+l");
    run.expectLine("Data loaded from file: \"eight.txt\"", actionTimeout);
    xdo::key("ctrl+q");
    EXPECT_EQ(run.program.wait(actionTimeout), 0);
    expectNoError(run.log.lines());
  }
}

TEST(UserRun, SizeOptionsGiveTheWindow) {
  const auto folder = freshFolder("window_size");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "800x600"}, {{"-s", "1024x768"}, "1024x768"}, {{"-s", "1000"}, "1000x1000"}};
  for (const auto& [args, size] : cases) {
    ProgramRun run(folder, args);
    EXPECT_EQ(xdo::windowSize("TALVORO"), size);
    xdo::key("ctrl+q");
    EXPECT_EQ(run.program.wait(actionTimeout), 0);
  }
}

} // namespace
