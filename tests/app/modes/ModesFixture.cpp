/*
 * Feeds made-up mouse and key input to menus and parts, and finds the widgets to aim at by the
 * text they show. A search walks the component tree and adds up the parents' offsets, so the place
 * it returns is in window coordinates, ready for a click or a position check. Capturing the log
 * swaps the logger's global target for a stream of its own and puts the old one back at the end.
 */
#include "tests/app/modes/ModesFixture.h"

#include "tests/app/modes/SceneFrame.h"
#include "zrgl/gui/TextInterface.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

// The initialisers save the logger's global settings before the body replaces them, so nested
// captures must end in the reverse order of their start.
LogCapture::LogCapture() : previousFile(Logger::logFile), previousFlags(Logger::outputFlags) {
  Logger::logFile = &stream;
  Logger::outputFlags = Logger::TO_OWN_STREAM;
}

LogCapture::~LogCapture() {
  Logger::logFile = previousFile;
  Logger::outputFlags = previousFlags;
}

int LogCapture::count(const std::string& level) const {
  std::istringstream lines(stream.str());
  int n = 0;
  for (std::string line; std::getline(lines, line);) n += line.find(level) != std::string::npos;
  return n;
}

TestWindow& testWindow() {
  // Its logger must not keep a test's stream beyond the test.
  std::ostream* const file = Logger::logFile;
  Logger::logFile = nullptr;
  static TestWindow window(windowWidth, windowHeight);
  Logger::logFile = file;
  return window;
}

// The members are built before this body runs, so the log capture is already in place when the
// first test creates the window.
ModesFixture::ModesFixture() { testWindow(); }

void ModesFixture::frame(zrGamePart& part, double dt) {
  beginSceneFrame(camera);
  part.update(dt);
  part.draw();
}

void ModesFixture::sketchEllipse(int points) {
  data.clearCurve();
  for (int i = 0; i < points; ++i) {
    const double t = 2 * std::numbers::pi * i / points;
    data.addCurvePoint(0.8 * std::cos(t), 0.6 * std::sin(t));
  }
  // The loop stops one step short of the full turn (4.5 degrees for 80 points). The closing point
  // is written out because 0.6 sin(2 pi) would miss zero by a rounding error.
  data.addCurvePoint(0.8, 0.0);
  data.centerCurve();
  data.fitFourier();
}

void click(zrGUI::Component& menu, int x, int y, int button) {
  const auto code = static_cast<std::int16_t>(button);
  menu.mouseEvent(zrGUI::MouseEvent(x, y, code, 1, true));
  menu.mouseEvent(zrGUI::MouseEvent(x, y, code, 1, false));
}

void type(zrGUI::Component& menu, const std::string& text) {
  for (char c : text) menu.keyEvent(zrGUI::KeyEvent(c, true));
}

namespace {

void search(zrGUI::Component& c, int originX, int originY, const std::string& prefix, bool exact,
            Placed& found) {
  // Once a match is stored, every call still to come returns here, so the first match in tree
  // order wins.
  if (found.component != nullptr) return;
  // Positions are relative to the parent: a component at 10 in a container at 3 under a root at 0
  // stands at 13.
  const int x = originX + c.x;
  const int y = originY + c.y;
  if (auto* text = dynamic_cast<zrGUI::TextInterface*>(&c)) {
    const std::string t = text->getText();
    if (exact ? t == prefix : t.rfind(prefix, 0) == 0) {
      found = {&c, x, y};
      return;
    }
  }
  if (auto* container = dynamic_cast<zrGUI::Container*>(&c))
    for (zrGUI::Component* child : container->children())
      search(*child, x, y, prefix, exact, found);
}

} // namespace

// A component whose whole text is `prefix` comes before one that only
// begins with it.
Placed findText(zrGUI::Container& root, const std::string& prefix) {
  Placed found;
  // With children "Speed vectors" and then "Speed", a search for "Speed" gives the second: the
  // exact pass skips the first, and the prefix pass finds the result already filled.
  for (bool exact : {true, false})
    for (zrGUI::Component* child : root.children())
      search(*child, root.x, root.y, prefix, exact, found);
  return found;
}

std::string textOf(zrGUI::Container& root, const std::string& prefix) {
  const Placed p = findText(root, prefix);
  if (p.component == nullptr) return "<none: " + prefix + ">";
  // The cast holds because search stores only components that passed the same one.
  return dynamic_cast<zrGUI::TextInterface*>(p.component)->getText();
}

void expectPlaced(zrGUI::Container& root, std::initializer_list<ExpectedBox> boxes) {
  for (const ExpectedBox& box : boxes) {
    const Placed p = findText(root, box.text);
    // A missing widget ends this function and leaves the later boxes unchecked, while a wrong
    // position or size is recorded and the loop goes on.
    ASSERT_NE(p.component, nullptr) << box.text;
    EXPECT_EQ(p.x, box.x) << box.text;
    EXPECT_EQ(p.y, box.y) << box.text;
    EXPECT_EQ(p.component->getWidth(), box.w) << box.text;
    EXPECT_EQ(p.component->getHeight(), box.h) << box.text;
  }
}

void expectSliderStripAtTheBottom(zrGUI::Container& menu) {
  ASSERT_GE(menu.children().size(), 2u);
  const zrGUI::Component& strip = *menu.children()[1];
  EXPECT_EQ(strip.x, 3);
  // In the 800 x 600 window the strip begins at y = 572 and is 794 wide, which leaves 3 pixels
  // free at the left, right and bottom.
  EXPECT_EQ(strip.y, windowHeight - 28);
  EXPECT_EQ(strip.getWidth(), windowWidth - 6);
  EXPECT_EQ(strip.getHeight(), 25);
}

void clickOn(zrGUI::Container& root, const std::string& prefix, int button) {
  const Placed p = findText(root, prefix);
  ASSERT_NE(p.component, nullptr) << prefix;
  click(root, p.x + p.component->getWidth() / 2, p.y + p.component->getHeight() / 2, button);
}

SDL_Event keyDown(SDLKey sym, int mod) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = static_cast<SDLMod>(mod);
  return e;
}

SDL_Event buttonDown(int x, int y, Uint8 button) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = button;
  e.button.state = SDL_PRESSED;
  e.button.x = static_cast<Uint16>(x);
  e.button.y = static_cast<Uint16>(y);
  return e;
}

SDL_Event motion(int x, int y, Uint8 state) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.state = state;
  e.motion.x = static_cast<Uint16>(x);
  e.motion.y = static_cast<Uint16>(y);
  return e;
}

void clickFieldOf(zrGUI::Container& root, const std::string& caption) {
  constexpr int rowGap = 3;
  const Placed p = findText(root, caption);
  ASSERT_NE(p.component, nullptr) << caption;
  // Lands 2 pixels inside the field, given the row's gap of 3: a caption at x = 10 that is 50 wide
  // gives a click at 65.
  click(root, p.x + p.component->getWidth() + rowGap + 2, p.y + 2);
}
