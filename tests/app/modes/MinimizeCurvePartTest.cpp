#include "app/modes/MinimizeCurvePart.h"
#include "engine/EngineLimits.h"
#include "tests/app/modes/ModesFixture.h"
#include "tests/support/CurveSamples.h"

#include <string>

namespace {

constexpr char backspace = '\b';

class MinimizeCurvePartTest : public ModesFixture {
protected:
  MinimizeCurvePartTest() {
    sketchEllipse();
    frame(part); // starts the minimisation from the fit
  }
  zrGUI::OGLRootPanel& menu() { return *part.getGUI(); }
  bool ticked(const std::string& box) {
    return dynamic_cast<zrGUI::CheckBox*>(findText(menu(), box).component)->checked;
  }
  // Replaces the text of the field right of `caption`; the editing goes on.
  void retype(const std::string& caption, const std::string& text) {
    clickFieldOf(menu(), caption);
    type(menu(), std::string(8, backspace) + text);
  }
  int batches() const { return log.count("realNextMinStep"); }
  void key(SDLKey sym, int mod) {
    SDL_Event e = keyDown(sym, mod);
    part.handleEvent(&e);
  }
  bool noticeOnScreen() { return Pixels::read(windowWidth, windowHeight).at(330, 286) != white; }

  MinimizeCurvePart part{windowWidth, windowHeight, &data, &camera};
};

TEST_F(MinimizeCurvePartTest, ABatchRunsInTheFrameAfterItsNotice) {
  ASSERT_EQ(data.minimize_fourier_x.size(), 10u);
  EXPECT_EQ(data.minCurveX.size(), 10u * 4 + 21);
  const int accepted = data.minimizer.incStep;
  clickOn(menu(), "Minimization step");
  frame(part);
  EXPECT_TRUE(part.isNoticeShown());
  EXPECT_TRUE(noticeOnScreen());
  EXPECT_EQ(batches(), 0);
  frame(part);
  EXPECT_EQ(batches(), 1);
  EXPECT_EQ(data.minimizer.incStep, accepted + 1);
  EXPECT_FALSE(part.isStepRequested());
  EXPECT_FALSE(noticeOnScreen());
  frame(part); // the status lines follow at the next update
  EXPECT_EQ(textOf(menu(), "Step="), "Step=" + std::to_string(accepted + 1));
}

// Every second frame while ticked; the update that unticks the box leaves its
// request pending, so exactly one batch follows.
TEST_F(MinimizeCurvePartTest, RunMinimizationRunsEverySecondFrameAndStopsItself) {
  clickOn(menu(), "Run minimization");
  for (int i = 0; i < 6; ++i) frame(part);
  EXPECT_EQ(batches(), 3);
  EXPECT_TRUE(noticeOnScreen());
  data.minimizer.deltaA = 1e-14; // not below the bound
  frame(part);
  EXPECT_TRUE(ticked("Run minimization"));
  frame(part);
  EXPECT_EQ(batches(), 4);
  data.minimizer.deltaA = 0.5e-14;
  frame(part);
  EXPECT_FALSE(ticked("Run minimization"));
  for (int i = 0; i < 4; ++i) frame(part);
  EXPECT_EQ(batches(), 5);
}

// A press that ends the editing of a field first takes its value, so that the
// button pressed acts on what the field shows.
TEST_F(MinimizeCurvePartTest, ATypedValueTakesEffectBeforeThePressThatEndsItsEditing) {
  retype("N=", "5");
  clickOn(menu(), "Reset curve");
  EXPECT_EQ(data.N, 5);
  EXPECT_EQ(data.minimizer.action.N, 5);
  retype("Force=", "2");
  clickOn(menu(), "Minimization step");
  EXPECT_EQ(data.force, 2.0);
}

TEST_F(MinimizeCurvePartTest, FieldsStopAtTheEnginesCeilingsAndLowerBounds) {
  struct Case {
    const char* caption;
    const char* typed;
    int NBodyData::*field;
    int expected;
  };
  const Case cases[] = {
      {"N=", "99999", &NBodyData::N, engine_limits::kMaxMinimizeBodies},
      {"N=", "1", &NBodyData::N, 2},
      {"  limit=", "99999", &NBodyData::maxFourierDegree, engine_limits::kMaxFourierDegree},
      {"  limit=", "0", &NBodyData::maxFourierDegree, 1},
  };
  for (const Case& c : cases) {
    retype(c.caption, c.typed);
    click(menu(), 600, 300); // ends the editing
    frame(part);
    EXPECT_EQ(data.*c.field, c.expected) << c.caption << c.typed;
  }
}

// Force 0 makes the engine refuse to step. The screen says so once, stops the
// loop and keeps the curve; once the force is positive again it goes on.
TEST_F(MinimizeCurvePartTest, AnEngineErrorIsLoggedOnceAndStopsTheLoop) {
  const auto coefficients = data.minimize_fourier_x;
  retype("Force=", "0");
  clickOn(menu(), "Run minimization");
  for (int i = 0; i < 6; ++i) frame(part);
  EXPECT_EQ(log.count("ERROR|"), 1);
  EXPECT_EQ(log.count("ERROR|MinimizeCurvePart::realNextMinStep| "), 1); // the part's own batch
  EXPECT_FALSE(ticked("Run minimization"));
  EXPECT_EQ(data.minimize_fourier_x, coefficients);
  clickOn(menu(), "Minimization step");
  for (int i = 0; i < 3; ++i) frame(part);
  EXPECT_EQ(log.count("ERROR|"), 1);

  const int accepted = data.minimizer.incStep;
  retype("Force=", "1");
  clickOn(menu(), "Minimization step");
  for (int i = 0; i < 3; ++i) frame(part);
  EXPECT_EQ(data.minimizer.incStep, accepted + 1);
  EXPECT_EQ(log.count("ERROR|"), 1);
}

// 1001 bodies, set on the record past the ceiling that the "N=" field keeps,
// are more than the minimiser starts with. Refused in the menu's "Reset
// curve", the error is logged once under the menu, the loop stops and the
// minimised curve stays; refused in the part's own update, under the part.
TEST_F(MinimizeCurvePartTest, ARefusedStartIsLoggedByTheClassWhoseHandlerAskedForIt) {
  const auto coefficients = data.minimize_fourier_x;
  const auto samples = data.minCurveX;
  clickOn(menu(), "Run minimization");
  data.N = engine_limits::kMaxMinimizeBodies + 1;
  clickOn(menu(), "Reset curve");
  EXPECT_EQ(log.count("ERROR|"), 1);
  EXPECT_EQ(log.count("ERROR|MinimizeCurveMenu::onResetCurve| FourierActionMinimizer::reset()"), 1);
  EXPECT_FALSE(ticked("Run minimization"));
  EXPECT_EQ(data.minimize_fourier_x, coefficients);
  EXPECT_EQ(data.minCurveX, samples);
  EXPECT_EQ(data.minimizer.action.N, 3);

  data.N = 3;
  clickOn(menu(), "Reset curve"); // done: the next refusal is logged again
  data.minimize_fourier_x.clear();
  data.minimize_fourier_y.clear();
  data.N = engine_limits::kMaxMinimizeBodies + 1;
  frame(part);
  EXPECT_EQ(log.count("ERROR|"), 2);
  EXPECT_EQ(log.count("ERROR|MinimizeCurvePart::update| FourierActionMinimizer::reset()"), 1);
}

TEST_F(MinimizeCurvePartTest, CtrlRTogglesRunMinimization) {
  struct Case {
    int mod;
    bool toggles;
  };
  for (const Case c :
       {Case{KMOD_LCTRL, true}, Case{KMOD_RCTRL | KMOD_LSHIFT, true},
        Case{KMOD_LCTRL | KMOD_LALT, true}, Case{KMOD_NONE, false}, Case{KMOD_LSHIFT, false}}) {
    const bool before = ticked("Run minimization");
    key(SDLK_r, c.mod);
    EXPECT_EQ(ticked("Run minimization"), before != c.toggles) << c.mod;
  }
}

TEST_F(MinimizeCurvePartTest, AnimationMovesTheShiftByDtOverTwoN) {
  clickOn(menu(), "Animation");
  data.shift = 0.5;
  frame(part, 0.1);
  EXPECT_DOUBLE_EQ(data.shift, 0.5 + 0.1 / 6);
  data.shift = 0.99;
  frame(part, 0.1);
  EXPECT_NEAR(data.shift, 0.99 + 0.1 / 6 - 1, 1e-15);
  data.shift = 1.0; // as the slider at its right end leaves it
  frame(part, 0.1);
  EXPECT_NEAR(data.shift, 0.1 / 6, 1e-15);
}

TEST_F(MinimizeCurvePartTest, TheMenuStandsWhereItsLayoutPutsIt) {
  expectPlaced(menu(), {{"N=", 6, 6, 80, 13},
                        {"Reset curve", 6, 22, 103, 17},
                        {"Force=", 6, 42, 80, 13},
                        {"Fourier series degree:", 6, 106, 198, 13},
                        {"  inc if diff(A)<", 6, 154, 153, 13},
                        {"Minimization step", 6, 170, 157, 17},
                        {"Run minimization", 6, 190, 162, 17},
                        {"Animation", 6, 250, 99, 17}});
  expectSliderStripAtTheBottom(menu());
  EXPECT_FALSE(findText(menu(), "Minimize restart").component);
}

TEST_F(MinimizeCurvePartTest, ReleasingAnywhereEndsASliderDrag) {
  const int y = windowHeight - 28 + 5 + 7;
  menu().mouseEvent(zrGUI::MouseEvent(13 + 387, y, 1, 1, true));
  frame(part);
  EXPECT_NEAR(data.shift, 387.0 / 773, 1e-12);
  menu().mouseEvent(zrGUI::MouseEvent(400, 100, 1, 1, false));
  menu().mouseMove(600, y);
  frame(part);
  EXPECT_NEAR(data.shift, 387.0 / 773, 1e-12);
}

// The minimised curve is drawn from samples at its own degree: once that has
// grown past the sketch's, and when the fit comes back, by a start from no
// minimised curve or by "Reset curve", while the sketch's degree has moved on
// without a refit (its keys do so once the sketch itself is cleared). Each
// comes after a growth, so that samples left from before fail.
TEST_F(MinimizeCurvePartTest, TheCurveIsSampledAtItsOwnDegree) {
  const auto sampledHere = [this] {
    return sampledAtItsOwnDegree(data.minimize_fourier_x, data.minimize_fourier_y, data.minCurveX,
                                 data.minCurveY);
  };
  const auto grow = [this] {
    data.deltaActionFourierIncrease = 1e9; // every phase raises the degree
    for (int batch = 0; batch < 3; ++batch) {
      clickOn(menu(), "Minimization step");
      frame(part);
      frame(part);
    }
  };
  grow();
  ASSERT_GT(data.minimizedDegree(), data.minFourierDegree);
  EXPECT_TRUE(sampledHere());

  data.clearCurve();
  data.minFourierDegree = 9;
  data.minimize_fourier_x.clear();
  data.minimize_fourier_y.clear();
  frame(part);
  ASSERT_EQ(data.minimizedDegree(), 4);
  EXPECT_TRUE(sampledHere());

  grow();
  data.minFourierDegree = 2;
  clickOn(menu(), "Reset curve");
  ASSERT_EQ(data.minimizedDegree(), 4);
  EXPECT_TRUE(sampledHere());
}

} // namespace
