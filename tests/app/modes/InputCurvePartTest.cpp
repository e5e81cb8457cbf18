/*
 * Drives a curve-sketching screen with synthetic SDL events and checks the curve and Fourier fit
 * it leaves in the shared data record. Mouse presses and drags go to the part's handleEvent and
 * become points in curve_x and curve_y; a right press or the menu's end button closes the curve,
 * centres it and fits it. Degree keys and buttons change only a number at first, and the refit and
 * the menu texts follow at the next frame, so tests call frame before reading them. Results are
 * read from the record, from menu texts and, for drawn lines, from window pixels.
 */
#include "app/modes/InputCurvePart.h"
#include "engine/EngineLimits.h"
#include "tests/app/modes/ModesFixture.h"
#include "tests/support/CurveSamples.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Point = std::pair<int, int>;

// Googletest builds a new fixture for each test, so no drawing state or degree carries over from
// one to the next.
class InputCurvePartTest : public ModesFixture {
protected:
  // Sends only the press, with no release: a point is added, or a drawing ended, on button down
  // alone.
  void press(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e = buttonDown(x, y, button);
    part.handleEvent(&e);
  }
  void key(SDLKey sym, int mod = KMOD_NONE) {
    SDL_Event e = keyDown(sym, mod);
    part.handleEvent(&e);
  }
  // The state is SDL's mask of the buttons held during the motion, so 0 means a move without
  // dragging.
  void move(int x, int y, Uint8 state) {
    SDL_Event e = motion(x, y, state);
    part.handleEvent(&e);
  }
  zrGUI::OGLRootPanel& menu() { return *part.getGUI(); }

  // Base class members are constructed before this one and destroyed after it, so the record and
  // camera inherited from the fixture outlive the part that points to them.
  InputCurvePart part{windowWidth, windowHeight, &data, &camera};
};

TEST_F(InputCurvePartTest, ThreeClicksAndARightClickCloseCentreAndFitTheCurve) {
  for (const Point& p : {Point{400, 300}, Point{500, 300}, Point{450, 200}})
    press(p.first, p.second);
  EXPECT_TRUE(part.isDrawing());
  // The position of the right press is not added as a point: the size below is the three clicks
  // plus a copy of the first.
  press(600, 500, SDL_BUTTON_RIGHT);
  EXPECT_FALSE(part.isDrawing());
  ASSERT_EQ(data.curve_x.size(), 4u);
  EXPECT_EQ(data.curve_x[3], data.curve_x[0]);
  EXPECT_EQ(data.curve_y[3], data.curve_y[0]);
  EXPECT_TRUE(data.curveReady);
  // Centred: the length-weighted centroid of the closed polygon is the origin.
  double cx = 0, cy = 0, length = 0;
  // Each edge counts by its length at its midpoint, and the closing point brings in the last edge.
  // This differs from averaging the corners: in pixels the edges are 100, 111.8 and 111.8 long,
  // giving a centre at y = 265.5, where the corner mean is 266.7.
  for (std::size_t i = 0; i + 1 < data.curve_x.size(); ++i) {
    const double l =
        std::hypot(data.curve_x[i + 1] - data.curve_x[i], data.curve_y[i + 1] - data.curve_y[i]);
    cx += l * (data.curve_x[i] + data.curve_x[i + 1]) / 2;
    cy += l * (data.curve_y[i] + data.curve_y[i + 1]) / 2;
    length += l;
  }
  EXPECT_NEAR(cx / length, 0.0, 1e-12);
  EXPECT_NEAR(cy / length, 0.0, 1e-12);
  EXPECT_EQ(data.fourier_approx_x.size(), 2u * (4 + 1));
  EXPECT_EQ(data.approxX.size(), 10u * 4 + 21);
  frame(part);
  EXPECT_EQ(textOf(menu(), "Drawing mode:"), "Drawing mode: no");
  EXPECT_EQ(textOf(menu(), "Curve ready:"), "Curve ready: yes");
  EXPECT_EQ(textOf(menu(), "Approximation ready:"), "Approximation ready: yes");
}

TEST_F(InputCurvePartTest, ADrawingEndsOnlyWithThreePointsNotAllAtOnePlace) {
  const std::vector<std::vector<Point>> cannotEnd = {
      {},
      {{400, 300}},
      {{400, 300}, {500, 300}},
      {{400, 300}, {400, 300}, {400, 300}},
      {{400, 300}, {400, 300}, {400, 300}, {400, 300}}};
  // Both ways of ending are tried on each set. A refusal must leave the points untouched, so the
  // size also shows that no closing copy was appended.
  for (const auto& points : cannotEnd) {
    press(300, 300);
    data.clearCurve(); // as "Reset all" does: the drawing goes on, empty
    for (const Point& p : points) press(p.first, p.second);
    press(600, 500, SDL_BUTTON_RIGHT);
    clickOn(menu(), "End drawing, recalculate");
    EXPECT_TRUE(part.isDrawing()) << points.size() << " points";
    EXPECT_EQ(data.curve_x.size(), points.size());
    EXPECT_FALSE(data.curveReady);
    EXPECT_TRUE(data.fourier_approx_x.empty());
  }
  // The last set left four equal points; one point elsewhere is enough to make the same button
  // work.
  press(400, 200);
  clickOn(menu(), "End drawing, recalculate");
  EXPECT_FALSE(part.isDrawing());
  EXPECT_TRUE(data.curveReady);
}

TEST_F(InputCurvePartTest, ACurveThatEndsWhereItStartedGetsNoSecondClosingPoint) {
  for (const Point& p : {Point{400, 300}, Point{500, 300}, Point{450, 200}, Point{400, 300}})
    press(p.first, p.second);
  press(600, 500, SDL_BUTTON_RIGHT);
  EXPECT_EQ(data.curve_x.size(), 4u);
}

TEST_F(InputCurvePartTest, PressesOverTheMenuAddNoPointUnlessTheMenuIsHidden) {
  press(20, 10);
  move(30, 12, SDL_BUTTON(SDL_BUTTON_LEFT));
  EXPECT_FALSE(part.isDrawing());
  // The same press and drag now add two points, which proves that the visible menu, and not the
  // position itself, blocked them.
  data.showInterface = false;
  press(20, 10);
  move(30, 12, SDL_BUTTON(SDL_BUTTON_LEFT));
  EXPECT_TRUE(part.isDrawing());
  EXPECT_EQ(data.curve_x.size(), 2u);
  data.showInterface = true;
  move(40, 14, SDL_BUTTON(SDL_BUTTON_LEFT));
  EXPECT_EQ(data.curve_x.size(), 2u);
}

TEST_F(InputCurvePartTest, DragsAddPointsOnlyWithTheLeftButtonAlone) {
  move(400, 300, SDL_BUTTON(SDL_BUTTON_LEFT)); // no drawing yet
  press(400, 300);
  move(410, 300, SDL_BUTTON(SDL_BUTTON_LEFT));
  // Left and right held together, no button held, and a middle press each add nothing, leaving the
  // first press and one drag.
  move(420, 300, SDL_BUTTON(SDL_BUTTON_LEFT) | SDL_BUTTON(SDL_BUTTON_RIGHT));
  move(430, 300, 0);
  press(440, 300, SDL_BUTTON_MIDDLE);
  EXPECT_EQ(data.curve_x.size(), 2u);
  double wx = 0, wy = 0;
  camera.screenToWorld(410, 300, wx, wy);
  // Compared exactly: the stored point must be the camera's own conversion, without rounding.
  EXPECT_EQ(data.curve_x[1], wx);
  EXPECT_EQ(data.curve_y[1], wy);
}

// The degree stays in [1, the engine's ceiling]; a step that would leave
// it is not taken.
TEST_F(InputCurvePartTest, DegreeKeysAndButtonsStopAtOneAndAtTheCeiling) {
  constexpr int top = engine_limits::kMaxFourierDegree;
  struct Case {
    int start;
    const char* action; // a button's text, or a key
    int expected;
  };
  // A refused step is not clamped to the bound: 4 with "Down" would give -6 and stays 4, not 1,
  // while 11 reaches exactly 1. The same holds at the top, where top - 9 plus 10 would be one too
  // many.
  const Case cases[] = {
      {4, "Up", 14},
      {4, "Right", 5},
      {4, "Down", 4},
      {11, "Down", 1},
      {2, "Left", 1},
      {1, "Left", 1},
      {top - 10, "Up", top},
      {top - 9, "Up", top - 9},
      {top, "Right", top},
      {top - 1, "Right", top},
      {4, "+10", 14},
      {4, "+1", 5},
      {10, "-10", 10},
      {11, "-10", 1},
      {1, "-1", 1},
      {2, "-1", 1},
      {top - 5, "+10", top - 5},
      {top, "+1", top},
      {4, "Ctrl+Up", 4},
  };
  for (const Case& c : cases) {
    data.minFourierDegree = c.start;
    const std::string a = c.action;
    if (a == "Up")
      key(SDLK_UP);
    else if (a == "Down")
      key(SDLK_DOWN);
    else if (a == "Right")
      key(SDLK_RIGHT);
    else if (a == "Left")
      key(SDLK_LEFT);
    else if (a == "Ctrl+Up")
      key(SDLK_UP, KMOD_LCTRL);
    else
      clickOn(menu(), a);
    EXPECT_EQ(data.minFourierDegree, c.expected) << c.start << " " << a;
  }
}

TEST_F(InputCurvePartTest, TheSketchMenuStandsWhereItsLayoutPutsIt) {
  EXPECT_TRUE(menu().isOverComponent(3, 3));
  // The last column and row that belong to the menu; one pixel further either way is outside.
  EXPECT_TRUE(menu().isOverComponent(234, 136));
  EXPECT_FALSE(menu().isOverComponent(235, 136));
  EXPECT_FALSE(menu().isOverComponent(234, 137));
  // Text takes 9 pixels a character, trailing space included (17 * 9 = 153), and a button 4 more:
  // "-10" is 31 wide. The degree buttons stand 5 apart, as in 9 + 31 + 5 = 45.
  expectPlaced(menu(), {{"Reset all", 6, 6, 85, 17},
                        {"Drawing mode: no ", 6, 26, 153, 13},
                        {"End drawing, recalculate", 6, 74, 220, 17},
                        {"-10", 9, 113, 31, 17},
                        {"-1", 45, 113, 22, 17},
                        {"+1", 72, 113, 22, 17},
                        {"+10", 99, 113, 31, 17}});
}

TEST_F(InputCurvePartTest, ADegreeChangeRefitsOnceAtTheNextUpdate) {
  sketchEllipse();
  frame(part);
  EXPECT_EQ(data.fourier_approx_x.size(), 10u);
  EXPECT_EQ(textOf(menu(), "Fourier series degree="), "Fourier series degree=4");
  key(SDLK_RIGHT);
  // Still the 2 * (4 + 1) coefficients of degree 4: the key alone does not refit.
  EXPECT_EQ(data.fourier_approx_x.size(), 10u);
  frame(part);
  EXPECT_EQ(data.fourier_approx_x.size(), 12u);
  EXPECT_EQ(data.approxX.size(), 10u * 5 + 21);
  EXPECT_EQ(textOf(menu(), "Fourier series degree="), "Fourier series degree=5");
}

// A file loaded during a drawing replaces the sketch; the drawing ends, and
// later drags do not add to the loaded curve.
TEST_F(InputCurvePartTest, LoadingAFileEndsADrawingInProgress) {
  const std::string file = (std::filesystem::temp_directory_path() / "modes-sketch.txt").string();
  sketchEllipse(20);
  data.fileSaveData(file, NBodyData::kOverwrite);
  press(400, 300);
  press(500, 300);
  ASSERT_TRUE(part.isDrawing());
  data.fileLoadData(file);
  // The drawing state belongs to the part, not to the record, so it is ended by this call after
  // the load. Otherwise the drag and right press below could change the loaded curve.
  part.cancelDrawing();
  const std::size_t loaded = data.curve_x.size();
  move(510, 300, SDL_BUTTON(SDL_BUTTON_LEFT));
  press(600, 500, SDL_BUTTON_RIGHT);
  EXPECT_FALSE(part.isDrawing());
  EXPECT_EQ(data.curve_x.size(), loaded);
  frame(part);
  EXPECT_EQ(textOf(menu(), "Drawing mode:"), "Drawing mode: no");
  std::remove(file.c_str());
}

TEST_F(InputCurvePartTest, ResetAllDuringADrawingKeepsTheDrawingGoing) {
  press(400, 300);
  press(500, 300);
  clickOn(menu(), "Reset all");
  EXPECT_TRUE(part.isDrawing());
  EXPECT_TRUE(data.curve_x.empty());
  // Starts again from an empty curve: one point, not three.
  press(450, 250);
  EXPECT_EQ(data.curve_x.size(), 1u);
}

// Black segments between the points and a grey one back to the first.
TEST_F(InputCurvePartTest, ADrawingInProgressShowsWhereItWillClose) {
  for (const Point& p : {Point{300, 300}, Point{500, 300}, Point{500, 400}})
    press(p.first, p.second);
  frame(part);
  const Pixels pixels = Pixels::read(windowWidth, windowHeight);
  EXPECT_EQ(pixels.at(400, 300), black);
  // Halfway along the closing line from (500, 400) back to (300, 300).
  const Rgb diagonal = pixels.at(400, 350);
  EXPECT_NEAR(diagonal[0], 153, 20);
  EXPECT_EQ(pixels.at(400, 380), white);
}

// The fit is drawn from samples at its own degree, not at that of a
// minimised curve: when a drawing ends and after each degree key.
TEST_F(InputCurvePartTest, TheFitIsSampledAtItsOwnDegree) {
  // Gives the minimised curve degree 9, which none of the fits below has (7, 17, 16, 6), so
  // sampling at the wrong degree cannot pass unnoticed.
  data.minimize_fourier_x.assign(2 * (9 + 1), 0.0);
  data.minimize_fourier_y.assign(2 * (9 + 1), 0.0);
  data.minimize_fourier_x[2] = 0.8;
  data.minimize_fourier_y[3] = 0.6;
  data.minFourierDegree = 7;
  // The ellipse spans x from 250 to 650, clear of the menu, whose last column is 234; a press over
  // the menu would add no point.
  for (int i = 0; i < 60; ++i) {
    const double t = 2 * std::numbers::pi * i / 60;
    press(450 + static_cast<int>(200 * std::cos(t)), 350 + static_cast<int>(150 * std::sin(t)));
  }
  press(600, 500, SDL_BUTTON_RIGHT);
  ASSERT_FALSE(part.isDrawing());
  struct Step {
    const char* key;
    SDLKey sym;
    int degree;
  };
  // The first step sends no key and checks the fit made when the drawing ended; the others build
  // on each other: 7 + 10 = 17, 17 - 1 = 16, 16 - 10 = 6.
  for (const Step& step : {Step{"the end of the drawing", SDLK_UNKNOWN, 7}, Step{"Up", SDLK_UP, 17},
                           Step{"Left", SDLK_LEFT, 16}, Step{"Down", SDLK_DOWN, 6}}) {
    SCOPED_TRACE(step.key);
    if (step.sym != SDLK_UNKNOWN) key(step.sym);
    frame(part);
    ASSERT_EQ(data.fourier_approx_x.size(), 2u * (step.degree + 1));
    EXPECT_TRUE(sampledAtItsOwnDegree(data.fourier_approx_x, data.fourier_approx_y, data.approxX,
                                      data.approxY, &data.approxT));
  }
}

} // namespace
