#pragma once
// Drives the mode screens as the application does: raw events to the part,
// GUI events to its menu, then the frame's update and draw, in a real window
// of 800 x 600 with the working state and the log held by the test.

#include "engine/NBodyData.h"
#include "tests/zrgl/support/TestWindow.h"
#include "zrgl/gui/Container.h"
#include "zrgl/zrglOrthoCam.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

constexpr int windowWidth = 800;
constexpr int windowHeight = 600;

// Publishes a stream of the test's as the log file while it lives, so that
// every logger built meanwhile writes into it.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  // Lines of the level text, "ERROR|" say.
  int count(const std::string& level) const;
  std::string text() const { return stream.str(); }

private:
  std::ostringstream stream;
  std::ostream* previousFile;
  int previousFlags;
};

class ModesFixture : public ::testing::Test {
protected:
  ModesFixture();

  // One frame of the current part, as the application runs it.
  void frame(zrGamePart& part, double dt = 1.0 / 30.0);
  // Closes and fits an ellipse x = 0.8 cos t, y = 0.6 sin t of `points`
  // points, as a finished sketch leaves the working state.
  void sketchEllipse(int points = 80);

  LogCapture log;
  NBodyData data;
  zrglOrthoCam camera{windowWidth, windowHeight};
};

// The window every test of the process draws into.
TestWindow& testWindow();

// A press and a release at the window point (x, y).
void click(zrGUI::Component& menu, int x, int y, int button = 1);
// Characters as the application gives them to a menu.
void type(zrGUI::Component& menu, const std::string& text);

// The component of the menu's tree whose text begins with `prefix`, and
// where it stands in the window; null when there is none.
struct Placed {
  zrGUI::Component* component = nullptr;
  int x = 0;
  int y = 0;
};
Placed findText(zrGUI::Container& root, const std::string& prefix);
// Where a widget showing `text` is to stand in the window, and its size.
struct ExpectedBox {
  const char* text;
  int x, y, w, h;
};
void expectPlaced(zrGUI::Container& root, std::initializer_list<ExpectedBox> boxes);
// A compute screen's slider strip, the menu's second child: (W - 6) x 25 at
// (3, H - 28).
void expectSliderStripAtTheBottom(zrGUI::Container& menu);
// The text of that component.
std::string textOf(zrGUI::Container& root, const std::string& prefix);
// A click in the middle of the component that shows `prefix`.
void clickOn(zrGUI::Container& root, const std::string& prefix, int button = 1);

SDL_Event keyDown(SDLKey sym, int mod = KMOD_NONE);
SDL_Event buttonDown(int x, int y, Uint8 button);
SDL_Event motion(int x, int y, Uint8 state);

// A click on the field that stands right of the caption `caption` in its row.
void clickFieldOf(zrGUI::Container& root, const std::string& caption);
