#include "app/modes/FindCondPart.h"
#include "engine/EngineLimits.h"
#include "tests/app/modes/ModesFixture.h"
#include "tests/support/GslNBody.h"
#include "tests/zrgl/support/Feedback.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr char backspace = '\b';

class FindCondPartTest : public ModesFixture {
protected:
  zrGUI::OGLRootPanel& menu() { return *part.getGUI(); }
  zrGUI::CheckBox& box(const std::string& caption) {
    return *dynamic_cast<zrGUI::CheckBox*>(findText(menu(), caption).component);
  }
  void retype(const std::string& caption, const std::string& text) {
    clickFieldOf(menu(), caption);
    type(menu(), std::string(12, backspace) + text);
  }
  // Conditions of three bodies on the minimised ellipse.
  void prepareConditions() {
    sketchEllipse();
    data.startMinimization();
    frame(part);
    ASSERT_EQ(data.conditions.size(), 12u);
  }
  void key(SDLKey sym, int mod = KMOD_NONE) {
    SDL_Event e = keyDown(sym, mod);
    part.handleEvent(&e);
  }
  Feedback drawn() {
    data.showInterface = false;
    return captureFeedback([this] {
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      camera.apply(0);
      part.draw();
    });
  }

  // Ten steps per T/N over T/N: eleven states of three bodies, one every
  // 2π/30, the speed vectors ticked. The bodies start on the rotating ring
  // at nine tenths of its speed, so that they turn and fall inwards, stay
  // well apart and in the window, and end where no body started.
  void recordTenSteps() {
    data.conditions = gsl_nbody::ringState(3, data.force);
    for (std::size_t b = 0; b < 3; ++b)
      for (std::size_t c : {2u, 3u}) data.conditions[4 * b + c] *= 0.9;
    retype("Time steps=", "10");
    clickOn(menu(), "Show speed vectors");
    clickOn(menu(), "Compute trajectory");
    ASSERT_EQ(data.simPointCount(), 11);
  }
  // The recorded state k by GSL's integration of the conditions to its time.
  std::vector<double> referenceState(int k) {
    const double recordedTime = 2 * std::numbers::pi / 3;
    const double time = k * recordedTime / (data.simPointCount() - 1);
    return gsl_nbody::rk8pdFlow(data.conditions, {3, data.force}, time);
  }
  // The scene point (x, y) in window coordinates, y up as feedback gives it:
  // the window's 600 pixels of height span 2 camera sizes.
  std::array<double, 2> inWindow(double x, double y) const {
    const double perUnit = 0.5 * windowHeight / camera.size;
    return {0.5 * windowWidth + perUnit * (x - camera.centreX),
            0.5 * windowHeight + perUnit * (y - camera.centreY)};
  }
  // What is drawn is the state's: an arrow from each body, 0.225 camera sizes
  // long per unit of speed, then a circle of 16 segments and a cross about it.
  void expectDrawnState(const std::vector<double>& state) {
    constexpr std::size_t bodies = 3;
    constexpr std::size_t linesPerBody = 16 + 2;
    constexpr double tolerance = 0.1; // pixels
    const Feedback f = drawn();
    ASSERT_EQ(f.lines.size(), bodies * (1 + linesPerBody));
    for (std::size_t b = 0; b < bodies; ++b) {
      const double* s = &state[4 * b];
      const auto centre = inWindow(s[0], s[1]);
      const double k = 0.225 * camera.size;
      const auto tip = inWindow(s[0] + k * s[2], s[1] + k * s[3]);
      const auto& arrow = f.lines[b];
      const auto& vertical = f.lines[bodies + b * linesPerBody + 16]; // the cross's first stroke
      for (int c = 0; c < 2; ++c) {
        EXPECT_NEAR(0.5 * (vertical[0][c] + vertical[1][c]), centre[c], tolerance) << b;
        EXPECT_NEAR(arrow[0][c], centre[c], tolerance) << b;
        EXPECT_NEAR(arrow[1][c], tip[c], tolerance) << b;
      }
    }
  }

  FindCondPart part{windowWidth, windowHeight, &data, &camera};
};

TEST_F(FindCondPartTest, AnEnhanceStepRunsInTheFrameAfterItsNotice) {
  prepareConditions();
  clickOn(menu(), "Enhance step");
  frame(part);
  EXPECT_TRUE(part.isNoticeShown());
  EXPECT_EQ(log.count("nextStep"), 0);
  frame(part);
  EXPECT_EQ(log.count("FindCondPart::nextStep| \tN=3 newton_step_time="), 1);
  EXPECT_EQ(data.newtonStepCount, 1);
  EXPECT_FALSE(part.isStepRequested());
  frame(part);
  EXPECT_EQ(textOf(menu(), "Step="), "Step=1");
}

// The loop stops itself once the error leaves [1e-12, 100]; a NaN goes on.
TEST_F(FindCondPartTest, RunEnhanceStopsItselfOutsideTheErrorBand) {
  struct Case {
    double err;
    bool stillTicked;
  };
  const Case cases[] = {{1e3, false},   {100, true},
                        {1e-13, false}, {1e-12, true},
                        {0.5, true},    {std::numeric_limits<double>::quiet_NaN(), true}};
  for (const Case& c : cases) {
    box("Run enhance").checked = true;
    data.err = c.err;
    frame(part);
    EXPECT_EQ(box("Run enhance").checked, c.stillTicked) << c.err;
  }
}

// N raised after the conditions were made: the bodies and arrows drawn are
// those of the state, three, not five.
TEST_F(FindCondPartTest, BodiesAndArrowsAreCountedInTheStateDrawn) {
  prepareConditions();
  clickOn(menu(), "Compute trajectory");
  clickOn(menu(), "Show speed vectors");
  data.N = 5;
  frame(part);
  constexpr int linesPerBody = 16 + 2; // circle and cross
  EXPECT_EQ(drawn().lines.size(), 3u * linesPerBody + 3);
  data.conditions.resize(8); // two bodies, no longer those of the trajectory
  EXPECT_EQ(drawn().lines.size(), 2u);
}

// The arrow of a fast body is cut to 0.45 camera sizes, 135 pixels in a window
// 600 high; a slow one is 0.225 size units per unit of speed.
TEST_F(FindCondPartTest, SpeedArrowsAreCappedAtTheirLongestLength) {
  data.conditions = {0.0, 0.0, 30.0, 40.0, 0.5, 0.0, 0.0, 0.1};
  box("Show speed vectors").checked = true;
  const Feedback f = drawn();
  ASSERT_EQ(f.lines.size(), 2u);
  const auto length = [](const std::array<Vertex3, 2>& l) {
    return std::hypot(l[1][0] - l[0][0], l[1][1] - l[0][1]);
  };
  EXPECT_NEAR(length(f.lines[0]), 135.0, 1e-3);
  EXPECT_NEAR((f.lines[0][1][1] - f.lines[0][0][1]) / length(f.lines[0]), 0.8, 1e-6);
  EXPECT_NEAR(length(f.lines[1]), 0.225 * 0.1 * 300, 1e-3);
}

// 10000 T/N of 3 bodies at 1000 steps is 10^7 states of 120 bytes, beyond
// the engine's 2^30: refused, with the trajectory drawn before kept whole.
TEST_F(FindCondPartTest, ATrajectoryTooLongToRecordIsRefused) {
  prepareConditions();
  data.stepsPerShift = 1000;
  retype("Trajetory time=2PI/N*", "3");
  clickOn(menu(), "Compute trajectory");
  ASSERT_EQ(data.simPointCount(), 3001);
  const auto before = data.trajectory.points;
  int errors = 0;
  for (const char* time : {"10000", "1e9"}) {
    retype("Trajetory time=2PI/N*", time);
    clickOn(menu(), "Compute trajectory");
    EXPECT_EQ(log.count("ERROR|"), ++errors) << time;
    EXPECT_EQ(data.simPointCount(), 3001) << time;
    EXPECT_TRUE(data.trajectory.points == before) << time;
    EXPECT_TRUE(data.simMatchesConditions());
  }
  EXPECT_EQ(log.count("trajectory too large"), 2);
  EXPECT_EQ(log.count("FindCondMenu::onComputeTrajectory|"), 2); // the handler's own class
  retype("Trajetory time=2PI/N*", "2");
  clickOn(menu(), "Compute trajectory");
  EXPECT_EQ(data.simPointCount(), 2 * data.stepsPerShift + 1);
  EXPECT_EQ(data.trajectoryAnimPos, 0.0);
}

TEST_F(FindCondPartTest, TimeStepsStopAtTheEnginesCeilingAndAtOne) {
  for (const auto& [typed, expected] : {std::pair{"99999999", engine_limits::kMaxTimeSteps},
                                        std::pair{"0", 1}, std::pair{"500", 500}}) {
    retype("Time steps=", typed);
    click(menu(), 600, 300);
    frame(part);
    EXPECT_EQ(data.stepsPerShift, expected) << typed;
  }
}

// The press on a button first takes the value typed into a field.
TEST_F(FindCondPartTest, ATypedValueTakesEffectBeforeThePressThatEndsItsEditing) {
  prepareConditions();
  retype("  decrease step=", "0.25");
  retype("Time steps=", "500");
  clickOn(menu(), "Compute trajectory");
  EXPECT_EQ(data.stepsPerShift, 500);
  EXPECT_EQ(data.forceStep, 0.25);
  EXPECT_EQ(data.simPointCount(), 501);
}

// 65 bodies are more than the engine integrates: the reset is refused and
// logged once, and the loop stops; the minimised curve stays. The same error
// again, with nothing done in between, is not logged again.
TEST_F(FindCondPartTest, AnEngineErrorIsLoggedOnceAndStopsTheLoop) {
  sketchEllipse();
  data.startMinimization();
  const auto curve = data.minimize_fourier_x;
  data.N = engine_limits::kMaxIntegrateBodies + 1;
  box("Run enhance").checked = true;
  for (int i = 0; i < 5; ++i) frame(part);
  EXPECT_EQ(log.count("ERROR|"), 1);
  EXPECT_EQ(log.count("FindCondPart::update|"), 1);
  EXPECT_FALSE(box("Run enhance").checked);
  EXPECT_EQ(data.minimize_fourier_x, curve);
  clickOn(menu(), "Reset conditions");
  EXPECT_EQ(log.count("ERROR|"), 1);
  // Without conditions an "Enhance step" finds nothing to step: no work done,
  // so the reset's error, refused again every frame, stays logged once.
  for (int press = 0; press < 3; ++press) {
    clickOn(menu(), "Enhance step");
    for (int i = 0; i < 3; ++i) frame(part);
  }
  EXPECT_EQ(log.count("ERROR|"), 1);
  data.N = 3;
  clickOn(menu(), "Reset conditions");
  EXPECT_EQ(data.conditions.size(), 12u);
  frame(part);
  EXPECT_EQ(log.count("ERROR|"), 1);
}

// 65 bodies held by the record with conditions of three: each request is
// refused by the engine with an error of its own, logged under the class of
// the handler that asked, and the conditions stay.
TEST_F(FindCondPartTest, EachRefusalIsLoggedUnderTheClassOfTheHandlerThatAsked) {
  prepareConditions();
  const auto conditions = data.conditions;
  data.N = engine_limits::kMaxIntegrateBodies + 1;
  struct Case {
    const char* button;
    int frames; // the part's own step runs two frames after the press
    const char* line;
  };
  const Case cases[] = {
      {"Find the best start point", 0,
       "ERROR|FindCondMenu::onFindBestStart| NBodyData::condFindShift()"},
      {"Reset conditions", 0, "ERROR|FindCondMenu::onResetConditions| NBodyData::condReset()"},
      {"Enhance step", 2, "ERROR|FindCondPart::nextStep| NBodyData::condNextStep()"}};
  int errors = 0;
  for (const Case& c : cases) {
    clickOn(menu(), c.button);
    for (int i = 0; i < c.frames; ++i) frame(part);
    EXPECT_EQ(log.count("ERROR|"), ++errors) << c.button;
    EXPECT_EQ(log.count(c.line), 1) << c.button;
    EXPECT_EQ(data.conditions, conditions) << c.button;
  }
}

TEST_F(FindCondPartTest, ArrowKeysStepTheAnimationRoundAndCtrlRTogglesTheLoop) {
  struct Case {
    double from;
    SDLKey key;
    int mod;
    double to;
  };
  const Case cases[] = {{0.9995, SDLK_RIGHT, KMOD_NONE, 0.0005},
                        {0.0, SDLK_LEFT, KMOD_NONE, 0.999},
                        {0.5, SDLK_RIGHT, KMOD_LCTRL, 0.5},
                        {0.5, SDLK_LEFT, KMOD_RCTRL, 0.5},
                        {0.5, SDLK_r, KMOD_NONE, 0.5}};
  for (const Case& c : cases) {
    data.trajectoryAnimPos = c.from;
    key(c.key, c.mod);
    EXPECT_NEAR(data.trajectoryAnimPos, c.to, 1e-12) << c.from;
  }
  EXPECT_FALSE(box("Run enhance").checked);
  key(SDLK_r, KMOD_LCTRL);
  EXPECT_TRUE(box("Run enhance").checked);
}

// Position p shows the recorded state trunc(10 p) of the eleven, the last at
// p = 1; at 0.55 and 0.95 the next state is a step of 2π/30 on, tens of
// pixels away.
TEST_F(FindCondPartTest, TheAnimationPositionShowsTheStateRecordedThere) {
  recordTenSteps();
  struct Case {
    double pos;
    int state;
  };
  for (const Case c : {Case{0.0, 0}, Case{0.55, 5}, Case{0.95, 9}, Case{1.0, 10}}) {
    SCOPED_TRACE(c.pos);
    data.trajectoryAnimPos = c.pos;
    expectDrawnState(referenceState(c.state));
  }
}

// Dragged past its right end, the slider stops at 1 and the last state shows.
TEST_F(FindCondPartTest, TheSliderAtItsRightEndShowsTheLastState) {
  recordTenSteps();
  auto& strip = dynamic_cast<zrGUI::Container&>(*menu().children()[1]);
  const zrGUI::Component& slider = *strip.children()[0];
  const int left = menu().x + strip.x + slider.x;
  const int y = menu().y + strip.y + slider.y + slider.getHeight() / 2;
  menu().mouseEvent(zrGUI::MouseEvent(left + slider.getWidth() / 2, y, 1, 1, true));
  menu().mouseMove(windowWidth - 1, y);
  frame(part);
  menu().mouseEvent(zrGUI::MouseEvent(windowWidth - 1, y, 1, 1, false));
  EXPECT_EQ(data.trajectoryAnimPos, 1.0);
  expectDrawnState(referenceState(10));
}

TEST_F(FindCondPartTest, StatusLinesShowTheErrorAndTheForce) {
  frame(part);
  EXPECT_EQ(textOf(menu(), "Last err="), "Last err=0.000e+00");
  EXPECT_EQ(textOf(menu(), "  current="), "  current=1");
  EXPECT_EQ(textOf(menu(), "Step="), "Step=0");
  data.err = 0.0000123456;
  data.force = 1.999;
  frame(part);
  EXPECT_EQ(textOf(menu(), "Last err="), "Last err=1.235e-05");
  EXPECT_EQ(textOf(menu(), "  current="), "  current=1.999");
}

// One period of motion plays in 2N seconds; with nothing recorded the
// position stays where it is.
TEST_F(FindCondPartTest, AnimationPlaysOnePeriodInTwoNSeconds) {
  box("Animation").checked = true;
  data.trajectoryAnimPos = 0.25;
  frame(part, 0.1);
  EXPECT_EQ(data.trajectoryAnimPos, 0.25);
  prepareConditions();
  retype("Trajetory time=2PI/N*", "3"); // the whole period
  clickOn(menu(), "Compute trajectory");
  frame(part, 0.1);
  const double f = data.simComputedFraction();
  EXPECT_NEAR(data.trajectoryAnimPos, 0.1 / (2 * f * 3), 1e-12);
}

TEST_F(FindCondPartTest, TheMenuStandsWhereItsLayoutPutsIt) {
  expectPlaced(menu(), {{"Time steps=", 6, 6, 164, 13},
                        {"Find the best start point", 6, 22, 229, 17},
                        {"  decrease if err<", 6, 142, 164, 13},
                        {"Enhance step", 6, 158, 112, 17},
                        {"Trajetory time=2PI/N*", 6, 198, 189, 13},
                        {"Animation", 6, 254, 99, 17}});
  expectSliderStripAtTheBottom(menu());
}

} // namespace
