// The frame in a real window: what each curve view draws, read back as pixels.

#include "tests/app/support/AppFixture.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Frame = AppFixture;

std::array<int, 3> pixel(int x, int y, int height) {
  std::array<std::uint8_t, 3> rgb{};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, height - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  return {rgb[0], rgb[1], rgb[2]};
}

// Scene point to window pixel for the start camera of an 800 x 600 window.
int px(double x) { return static_cast<int>(400 + x * 600 / 2.3); }
int py(double y) { return static_cast<int>(300 - y * 600 / 2.3); }

TEST_F(Frame, AnEmptyStateShowsOnlyAxesAndMenusOnWhite) {
  app->update(1.0 / 30.0);
  app->draw();
  EXPECT_EQ(pixel(px(0.5), py(0.5), height), (std::array<int, 3>{255, 255, 255}));
  const auto square = pixel(px(-1.0), py(0.5), height); // the grey square of the axes
  EXPECT_LT(square[0], 255);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The trajectory view draws the bodies its states hold, whatever N says.
TEST_F(Frame, TrajectoryIsDrawnByTheBodiesItsStatesHold) {
  data->N = 5;
  data->trajectory.points = {{-0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0},
                             {0.5, -0.5, 0, 0, -0.5, -0.5, 0, 0, 9}};
  ctrl(SDLK_3);
  app->draw();
  const std::array<int, 3> solution = {96, 167, 191}; // (0.375, 0.65625, 0.75)
  const auto centre = pixel(px(0.0), py(0.0), height);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(centre[c], solution[c], 40) << c;
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Frame, ConditionsWithoutTheirTrajectoryShowTheBodies) {
  data->conditions = {0.5, 0.5, 0, 0, -0.5, -0.5, 0, 0}; // two bodies while N is 3
  app->draw();
  const auto body = pixel(px(0.5), py(0.5), height); // the centre of its cross
  EXPECT_LT(body[0], 200);
  const auto between = pixel(px(0.25), py(-0.25), height);
  EXPECT_EQ(between, (std::array<int, 3>{255, 255, 255}));
  app->menu->viewBoxes[MainMenu::SOLUTION_VIEW]->checked = false;
  app->draw();
  EXPECT_EQ(pixel(px(0.5), py(0.5), height), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(Frame, HelpScreensHoldTheirLinesAtTheRightEdge) {
  struct Placement {
    std::size_t lines;
    int x, y, width, height;
  };
  const Placement placements[] = {
      {22, 134, 122, 663, 355}, {25, 143, 98, 654, 403}, {28, 107, 74, 690, 451}};
  ASSERT_EQ(app->helpScreens.size(), 3u);
  for (int mode = 0; mode < 3; ++mode) {
    const HelpScreen& screen = *app->helpScreens[mode];
    const Placement& p = placements[mode];
    EXPECT_EQ(screen.textLines().size(), p.lines) << mode;
    EXPECT_EQ(screen.box().x, p.x) << mode;
    EXPECT_EQ(screen.box().y, p.y) << mode;
    EXPECT_EQ(screen.box().getWidth(), p.width) << mode;
    EXPECT_EQ(screen.box().getHeight(), p.height) << mode;
    EXPECT_FALSE(screen.depthTest);
  }
  EXPECT_EQ(app->helpScreens[2]->textLines()[4]->getText(),
            "    start point will be like in \"minimize action\" mode");
  key(SDLK_F2);
  ctrl(SDLK_h); // hiding the menus leaves the help
  app->draw();
  const auto insideHelp = pixel(140, 300, height);
  EXPECT_LT(insideHelp[0], 120);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Navigation switched off in the middle of a pan or a zoom and the button
// released after: no drag is left, so the view drawn is the one that maps
// the pointer, and a sketch drawn next lands under the pointer. The sketch is a vertical stroke
// at x = 200; the drag would draw it about 100 px (pan) or 30 px (zoom) off.
TEST_F(Frame, ADragSwitchedOffMidwayEndsOnItsReleaseAndSketchesLandUnderThePointer) {
  struct Case {
    const char* name;
    Uint8 button;
    Uint8 mask;
    int toX, toY;
  };
  const Case cases[] = {{"pan", SDL_BUTTON_LEFT, SDL_BUTTON_LMASK, 400, 250},
                        {"zoom", SDL_BUTTON_RIGHT, SDL_BUTTON_RMASK, 300, 350}};
  const std::array<int, 3> white = {255, 255, 255};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctrl(SDLK_n);
    press(300, 250, c.button);
    move(c.toX, c.toY, c.mask);
    ctrl(SDLK_n);
    release(c.toX, c.toY, c.button);
    EXPECT_FALSE(app->camera.panning);
    EXPECT_FALSE(app->camera.zooming);
    press(200, 350);
    move(200, 400, SDL_BUTTON_LMASK);
    move(200, 450, SDL_BUTTON_LMASK);
    ASSERT_TRUE(app->sketchPart->isDrawing());
    app->update(1.0 / 30.0);
    app->draw();
    for (const int y : {370, 400, 430}) EXPECT_NE(pixel(200, y, height), white) << y;
    release(200, 450);
    app->sketchPart->cancelDrawing();
  }
}

// Navigation switched off while the drag's button is still held. Each case
// begins a sketch at (300, 200), drags with navigation on, switches it off,
// by Ctrl+N or by a click on its check box, and adds a point at the pointer
// with the button still held. The stroke from the first point must end under
// the pointer; a drag still previewed would draw that end 24 to 50 px away.
TEST_F(Frame, ADragHeldWhileNavigationGoesOffDrawsTheViewThatMapsThePointer) {
  struct Case {
    const char* name;
    Uint8 button;
    Uint8 mask;
    int toX, toY;          // where the drag goes
    bool byCheckBox;       // else Ctrl+N
    double firstX, firstY; // where the first point is drawn after the drag
  };
  // The pan moves the scene 50 px left; the zoom, down by a quarter of the
  // height, shrinks it about the window's centre by 1.25.
  const Case cases[] = {
      {"pan, then a motion", SDL_BUTTON_LEFT, SDL_BUTTON_LMASK, 250, 250, false, 250, 200},
      {"zoom, then a left press", SDL_BUTTON_RIGHT, SDL_BUTTON_RMASK, 300, 400, false, 320, 220},
      {"zoom, the check box, a left press", SDL_BUTTON_RIGHT, SDL_BUTTON_RMASK, 300, 400, true, 320,
       220},
  };
  const int navigationBoxX = 560, navigationBoxY = 456; // in the view panel
  const int pointerX = 454, pointerY = 404;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    click(300, 200);
    ctrl(SDLK_n);
    press(300, 250, c.button);
    move(c.toX, c.toY, c.mask);
    if (c.byCheckBox) {
      click(navigationBoxX, navigationBoxY);
    } else {
      ctrl(SDLK_n);
    }
    ASSERT_FALSE(app->menu->navigationBox->checked);
    if (c.button == SDL_BUTTON_LEFT) {
      move(pointerX, pointerY, SDL_BUTTON_LMASK);
    } else {
      press(pointerX, pointerY);
    }
    ASSERT_EQ(data->curve_x.size(), 2u);
    app->draw();
    // Points of the stroke 3, 6 and 9 px short of its end, and its middle.
    const double dx = pointerX - c.firstX, dy = pointerY - c.firstY;
    const double length = std::hypot(dx, dy);
    for (const double back : {3.0, 6.0, 9.0, length / 2}) {
      const int x = static_cast<int>(std::lround(pointerX - back * dx / length));
      const int y = static_cast<int>(std::lround(pointerY - back * dy / length));
      const auto rgb = pixel(x, y, height);
      EXPECT_LT(*std::max_element(rgb.begin(), rgb.end()), 160) << x << ", " << y;
    }
    release(pointerX, pointerY);
    release(pointerX, pointerY, c.button);
    app->sketchPart->cancelDrawing();
    app->camera.centreX = app->camera.centreY = 0.0;
    app->camera.size = zrglOrthoCam::initialSize;
  }
}

TEST_F(Frame, TearsDownTheModesFromTheLast) {
  const int mask = Logger::levelMask;
  Logger::levelMask |= Logger::DEBUG;
  app.reset();
  Logger::levelMask = mask;
  const std::string text = logText();
  const std::size_t application = text.find("MainOpenGL::destructor| destroing...");
  const std::size_t find = text.find("FindCondPart::destructor|");
  const std::size_t minimize = text.find("MinimizeCurvePart::destructor|");
  const std::size_t sketch = text.find("InputCurvePart::destructor|");
  ASSERT_NE(sketch, std::string::npos) << text;
  EXPECT_LT(application, find);
  EXPECT_LT(find, minimize);
  EXPECT_LT(minimize, sketch);
}

} // namespace
