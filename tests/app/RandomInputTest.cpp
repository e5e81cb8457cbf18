// Thousands of random but plausible inputs, all from one seed, to the real
// application object in a real window: strokes, presses on every widget of
// every menu, values typed into the fields, shortcuts and global keys, mode
// switches, saves and loads, with frames in between. Whatever it meets, the
// program must not crash, trip a sanitizer or raise an OpenGL error; its
// fields must hold their bounds; only a visible "Quit", Ctrl+Q and the
// window's close may ask it to end; and every state it reaches must save to a
// data file that loads back whole.
//
// TALVORO_RANDOM_SEED and TALVORO_RANDOM_STEPS choose another run, and
// TALVORO_RANDOM_WIDTH and TALVORO_RANDOM_HEIGHT another window. The seed is
// printed, and a failure names it with the step, so any run can be repeated.

#include "tests/app/support/AppFixture.h"

#include "engine/EngineLimits.h"
#include "zrgl/gui/Container.h"
#include "zrgl/gui/EditDecimal.h"
#include "zrgl/gui/Slider.h"
#include "zrgl/gui/TextInterface.h"

#include <GL/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RANDOM_INPUT_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif
#endif

namespace {

constexpr std::uint64_t defaultSeed = 20261229;
constexpr int defaultSteps = 3000;
// Every so many steps, and after the last, the state is saved and loaded back.
constexpr int roundTripEvery = 250;

// The run keeps what it computes small, so that a Newton step or a batch of
// minimiser steps takes milliseconds. Larger values are typed too, and must be
// held to the fields' bounds, but a small one is typed back before any frame.
constexpr int maxBodies = 5;
constexpr int maxDegree = 16;
constexpr int maxTimeSteps = 100;
// In periods T/N. From the second value on the program refuses to record the
// trajectory whatever the other settings, so such times cost nothing either.
constexpr double maxTrajectoryTime = 4.0;
constexpr double refusedTrajectoryTime = 1e12;

// Minimisation batches end after 10 s of SDL's clock. Here every reading of
// the clock moves it on by a quarter of a second, so that a batch that
// accepts no step ends after 40 steps, and a seed gives the same run on every
// machine (for one build: another compiler may round differently, and the
// run then take another course).
constexpr Uint32 msPerClockReading = 250;
Uint32 fakeTicks = 0;

// Where the run is, for a report from a sanitizer that ends the process.
std::string whereNow;
const std::string* actionNow = nullptr;

#ifdef RANDOM_INPUT_SANITIZED
void reportWhereOnDeath() {
  std::fprintf(stderr, "random input test died at %s (%s)\n", whereNow.c_str(),
               actionNow != nullptr ? actionNow->c_str() : "");
}
#endif

} // namespace

extern "C" Uint32 SDL_GetTicks() { return fakeTicks += msPerClockReading; }

namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return otherwise;
  return std::strtoull(text, nullptr, 10);
}

// A generator whose draws are the same with every standard library.
class Random {
public:
  explicit Random(std::uint64_t seed) : engine(seed) {}
  int below(int n) { return static_cast<int>(engine() % static_cast<std::uint64_t>(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }
  bool chance(double p) { return static_cast<double>(engine() >> 11) * 0x1.0p-53 < p; }
  template <typename T> const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

private:
  std::mt19937_64 engine;
};

// A widget where it stands in the window, with a name: its own text, or for
// a field the caption before it.
struct Placed {
  zrGUI::Component* component;
  int x, y;
  std::string name;
  bool field; // a number field

  // By the widget's own hit test, which takes its parent's coordinates.
  bool contains(int px, int py) const {
    return component->contains(px - (x - component->x), py - (y - component->y));
  }
};

void collect(const zrGUI::Container& parent, int x, int y, std::vector<Placed>& out) {
  std::string previousText;
  for (zrGUI::Component* child : parent.children()) {
    const int cx = x + child->x;
    const int cy = y + child->y;
    const auto* text = dynamic_cast<const zrGUI::TextInterface*>(child);
    const bool field = dynamic_cast<const zrGUI::EditDecimal*>(child) != nullptr;
    const std::string own = text != nullptr ? text->getText() : std::string();
    out.push_back({child, cx, cy, field ? previousText : own, field});
    previousText = own;
    if (const auto* inner = dynamic_cast<const zrGUI::Container*>(child))
      collect(*inner, cx, cy, out);
  }
}

// The settings that decide the cost of a computation, the bounds their
// fields hold them to, and how far this run lets them go.
struct Setting {
  std::string_view caption; // of its field; the sketch degree has none
  int NBodyData::*variable;
  int lowest;
  int ceiling;
  int budget;
};

const Setting settings[] = {
    {"N=", &NBodyData::N, 2, engine_limits::kMaxMinimizeBodies, maxBodies},
    {"  limit=", &NBodyData::maxFourierDegree, 1, engine_limits::kMaxFourierDegree, maxDegree},
    {"Time steps=", &NBodyData::stepsPerShift, 1, engine_limits::kMaxTimeSteps, maxTimeSteps},
    {"", &NBodyData::minFourierDegree, 1, engine_limits::kMaxFourierDegree, maxDegree},
};

const Setting* costSetting(const std::string& caption) {
  for (const Setting& s : settings)
    if (!s.caption.empty() && s.caption == caption) return &s;
  return nullptr;
}

constexpr std::string_view trajectoryTimeCaption = "Trajetory time=2PI/N*";

// What a user might type into a number field besides a sensible value.
const std::vector<std::string> oddValues = {
    "",
    "0",
    "-1",
    "0.5",
    "1e308",
    "1e400",
    "1e-400",
    "99999999999999999999",
    "abc",
    "1e",
    "-",
    ".",
    "1.2.3",
    "2e-3",
    "12e3",
    "0.000000000000000000001",
    "123456789012345678901234567890123456789012345678901234567890"};

// File names: two that saves and loads share, a folder, a missing folder,
// one too long for the file system, and none.
const std::vector<std::string> fileNames = {
    "a.txt", "b.dat", "a.txt", "Orbit (1).txt", ".", "missing/x.txt", std::string(300, 'n'), ""};

// A data file's entries, each key with its numbers; comments are left out.
std::map<std::string, std::vector<double>> entries(const std::string& path) {
  std::map<std::string, std::vector<double>> found;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t equals = line.find(" = ");
    if (line.empty() || line[0] == '%' || equals == std::string::npos) continue;
    std::vector<double>& numbers = found[line.substr(0, equals)];
    std::string rest = line.substr(equals + 3);
    std::replace_if(
        rest.begin(), rest.end(), [](char c) { return c == '[' || c == ']' || c == ','; }, ' ');
    std::istringstream words(rest);
    for (std::string word; words >> word;) numbers.push_back(std::strtod(word.c_str(), nullptr));
  }
  return found;
}

// The record's value for a key of the data file.
std::vector<double> valueOf(const NBodyData& d, const std::string& key) {
  using Field = std::vector<double> (*)(const NBodyData&);
  static const std::map<std::string, Field> fields = {
      {"N", [](const NBodyData& r) { return std::vector<double>{double(r.N)}; }},
      {"force", [](const NBodyData& r) { return std::vector<double>{r.force}; }},
      {"period", [](const NBodyData& r) { return std::vector<double>{r.period}; }},
      {"curve_x", [](const NBodyData& r) { return r.curve_x; }},
      {"curve_y", [](const NBodyData& r) { return r.curve_y; }},
      {"minFourierDegree",
       [](const NBodyData& r) { return std::vector<double>{double(r.minFourierDegree)}; }},
      {"minimize_fourier_x", [](const NBodyData& r) { return r.minimize_fourier_x; }},
      {"minimize_fourier_y", [](const NBodyData& r) { return r.minimize_fourier_y; }},
      {"maxFourierDegree",
       [](const NBodyData& r) { return std::vector<double>{double(r.maxFourierDegree)}; }},
      {"deltaActionFourierIncrease",
       [](const NBodyData& r) { return std::vector<double>{r.deltaActionFourierIncrease}; }},
      {"conditions", [](const NBodyData& r) { return r.conditions; }},
      {"forceStep", [](const NBodyData& r) { return std::vector<double>{r.forceStep}; }},
      {"errNormForceDecrease",
       [](const NBodyData& r) { return std::vector<double>{r.errNormForceDecrease}; }},
  };
  const auto field = fields.find(key);
  if (field == fields.end()) ADD_FAILURE() << "the data file holds an unknown key " << key;
  return field == fields.end() ? std::vector<double>{} : field->second(d);
}

constexpr int valuesPerBody = 4; // x, y, vx, vy

// What a load makes of a key's values: the conditions it centres, taking the
// mean position and velocity of the bodies from each body's.
std::vector<double> asLoaded(const std::string& key, std::vector<double> values) {
  if (key != "conditions") return values;
  const std::size_t bodies = values.size() / valuesPerBody;
  for (std::size_t j = 0; j < valuesPerBody && bodies > 0; ++j) {
    double sum = 0.0;
    for (std::size_t i = 0; i < bodies; ++i) sum += values[valuesPerBody * i + j];
    for (std::size_t i = 0; i < bodies; ++i)
      values[valuesPerBody * i + j] -= sum / static_cast<double>(bodies);
  }
  return values;
}

// The centring may round differently; everything else comes back exactly.
double tolerance(const std::string& key, const std::vector<double>& values) {
  if (key != "conditions") return 0.0;
  double largest = 0.0;
  for (const double v : values) largest = std::max(largest, std::abs(v));
  return 1e-13 * largest;
}

// How far a run got, counted in its log: printed at the end, so that whoever
// changes the inputs sees whether the run still reaches the deep states.
struct Tally {
  int frames = 0;
  int minimiserSteps = 0;
  int newtonSteps = 0;
  int saves = 0;
  int loads = 0;
  int errors = 0;

  void count(const std::string& log) {
    const auto lines = [&](std::string_view text) {
      int n = 0;
      for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++n;
      return n;
    };
    minimiserSteps += lines("|INFO|FourierActionMinimizer::nextStep|");
    newtonSteps += lines("|INFO|NBodyData::condNextStep|");
    saves += lines("Data saved to file");
    loads += lines("Data loaded from file");
    errors += lines("|ERROR|");
  }
};

class RandomInput : public AppFixture {
protected:
  RandomInput()
      : AppFixture(static_cast<int>(fromEnvironment("TALVORO_RANDOM_WIDTH", 800)),
                   static_cast<int>(fromEnvironment("TALVORO_RANDOM_HEIGHT", 600))) {}

  void SetUp() override;
  void TearDown() override;

  void startSmall();
  void step();
  void expectInvariants();
  void expectSavedStateLoadsBack();

  Random random{0};
  Tally tally;
  std::string action; // what the current step does, for the failure's message

private:
  std::vector<Placed> widgets() const;
  template <typename Kind> std::vector<Placed> widgetsOfKind() const;
  std::optional<Placed> find(const std::string& name, bool field = false) const;
  std::optional<Placed> placeOf(const zrGUI::Component* component) const;
  bool mainMenuActive() const { return data->showInterface && app->showMenu; }

  // Input, with what the step expects of "Quit".
  void pressAt(int x, int y, Uint8 button);
  void clickInside(const Placed& w);
  void typeCharacter(char c);
  void typeText(const std::string& text);
  void clearField(const zrGUI::LineLabel& field);
  int randomX() { return random.below(width); }
  int randomY() { return random.below(height); }
  Uint8 randomButton();
  void pointInside(const Placed& w, int& x, int& y);

  void stroke();
  void shape();
  void rightPress();
  void wander();
  void otherEvent();
  void pressWidget();
  void pressRepeatedly();
  void dragSlider();
  void compute();
  void typeIntoField();
  void typeFileName();
  void shortcut();
  void plainKey();
  void frames();
  void closeWindow();

  enum class Ending { ENTER, RIGHT_PRESS, NONE, PRESS_ELSEWHERE };
  std::string valueFor(const std::string& caption);
  void typeValue(const Placed& field, const std::string& text, bool wipe, Ending ending);
  void commitAndKeepSmall(const Placed& field);
  void keepTrajectoryTimeCheap();
  void keepSketchDegreeSmall();

  bool quitExpected = false;
  int previousLevelMask = 0;
  int previousOutputFlags = 0;
};

void RandomInput::SetUp() {
  previousLevelMask = Logger::levelMask;
  previousOutputFlags = Logger::outputFlags;
  Logger::outputFlags &= ~Logger::TO_STDOUT;
  AppFixture::SetUp();
  actionNow = &action;
#ifdef RANDOM_INPUT_SANITIZED
  __sanitizer_set_death_callback(reportWhereOnDeath);
#endif
}

void RandomInput::TearDown() {
  actionNow = nullptr;
  AppFixture::TearDown();
  Logger::levelMask = previousLevelMask;
  Logger::outputFlags = previousOutputFlags;
}

std::vector<Placed> RandomInput::widgets() const {
  std::vector<Placed> all;
  collect(*app->menu, app->menu->x, app->menu->y, all);
  if (auto* having = dynamic_cast<zrGUI::HavingGUI*>(app->currentPart())) {
    zrGUI::OGLRootPanel* gui = having->getGUI();
    collect(*gui, gui->x, gui->y, all);
  }
  return all;
}

template <typename Kind> std::vector<Placed> RandomInput::widgetsOfKind() const {
  std::vector<Placed> kept;
  for (const Placed& w : widgets())
    if (dynamic_cast<Kind*>(w.component) != nullptr) kept.push_back(w);
  return kept;
}

std::optional<Placed> RandomInput::find(const std::string& name, bool field) const {
  for (const Placed& w : widgets())
    if (w.name == name && w.field == field) return w;
  return std::nullopt;
}

std::optional<Placed> RandomInput::placeOf(const zrGUI::Component* component) const {
  for (const Placed& w : widgets())
    if (w.component == component) return w;
  return std::nullopt;
}

// Any button pressed on "Quit" while the main menu shows must ask to end.
void RandomInput::pressAt(int x, int y, Uint8 button) {
  const std::optional<Placed> quit = placeOf(app->menu->quitButton.get());
  if (mainMenuActive() && quit && quit->contains(x, y)) quitExpected = true;
  press(x, y, button);
}

void RandomInput::clickInside(const Placed& w) {
  int x = 0;
  int y = 0;
  pointInside(w, x, y);
  pressAt(x, y, SDL_BUTTON_LEFT);
  release(x, y, SDL_BUTTON_LEFT);
}

// Characters as a US keyboard gives them: Shift for capitals and the upper
// signs, and the keypad now and then for digits, the point and the minus.
void RandomInput::typeCharacter(char c) {
  static constexpr std::string_view upperSigns = "!@#$%^&*()_+{}:";
  static constexpr std::string_view lowerSigns = "1234567890-=[];";
  const auto u = static_cast<unsigned char>(c);
  const bool keypad = random.chance(0.3);
  if (std::isdigit(u) && keypad) return key(SDLK_KP0 + (c - '0'));
  if (c == '.' && keypad) return key(SDLK_KP_PERIOD);
  if (c == '-' && keypad) return key(SDLK_KP_MINUS);
  if (std::isupper(u)) return key(std::tolower(u), KMOD_LSHIFT);
  if (const auto at = upperSigns.find(c); at != std::string_view::npos)
    return key(lowerSigns[at], KMOD_RSHIFT);
  key(u);
}

void RandomInput::typeText(const std::string& text) {
  for (const char c : text) typeCharacter(c);
}

void RandomInput::clearField(const zrGUI::LineLabel& field) {
  for (std::size_t i = field.getText().size(); i > 0; --i) key(SDLK_BACKSPACE);
}

Uint8 RandomInput::randomButton() {
  const int r = random.below(100);
  if (r < 70) return SDL_BUTTON_LEFT;
  if (r < 82) return SDL_BUTTON_RIGHT;
  if (r < 88) return SDL_BUTTON_MIDDLE;
  return r < 94 ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
}

void RandomInput::pointInside(const Placed& w, int& x, int& y) {
  x = std::clamp(w.x + random.below(std::max(1, w.component->getWidth())), 0, width - 1);
  y = std::clamp(w.y + random.below(std::max(1, w.component->getHeight())), 0, height - 1);
}

// A left press and a drag, over the scene or the menus alike; sometimes one
// that stays on its point.
void RandomInput::stroke() {
  int x = randomX();
  int y = randomY();
  action = "stroke from " + std::to_string(x) + "," + std::to_string(y);
  pressAt(x, y, SDL_BUTTON_LEFT);
  const bool still = random.chance(0.1);
  for (int n = random.between(0, 40); n > 0; --n) {
    if (!still) {
      x = std::clamp(x + random.between(-30, 30), 0, width - 1);
      y = std::clamp(y + random.between(-30, 30), 0, height - 1);
    }
    move(x, y, SDL_BUTTON_LMASK);
  }
  release(x, y, SDL_BUTTON_LEFT);
}

// A closed figure as a user draws one to start from: an ellipse or an eight
// of random size and place, traced by a drag and ended by a right press.
void RandomInput::shape() {
  const bool eight = random.chance(0.5);
  const int cx = random.between(width / 4, 3 * width / 4);
  const int cy = random.between(height / 4, 3 * height / 4);
  const int rx = random.between(20, width / 3);
  const int ry = random.between(20, height / 3);
  const int points = random.between(8, 120);
  action =
      std::string(eight ? "an eight" : "an ellipse") + " of " + std::to_string(points) + " points";
  const auto at = [&](int i, int& x, int& y) {
    const double t = 2 * std::numbers::pi * i / points;
    x = std::clamp(cx + static_cast<int>(rx * std::sin(t)), 0, width - 1);
    y = std::clamp(cy + static_cast<int>(ry * (eight ? std::sin(2 * t) / 2 : std::cos(t))), 0,
                   height - 1);
  };
  int x = 0;
  int y = 0;
  at(0, x, y);
  pressAt(x, y, SDL_BUTTON_LEFT);
  for (int i = 1; i < points; ++i) {
    at(i, x, y);
    move(x, y, SDL_BUTTON_LMASK);
  }
  release(x, y, SDL_BUTTON_LEFT);
  pressAt(x, y, SDL_BUTTON_RIGHT);
  release(x, y, SDL_BUTTON_RIGHT);
}

// Ends a drawing, or zooms while navigating.
void RandomInput::rightPress() {
  int x = randomX();
  int y = randomY();
  action = "right press at " + std::to_string(x) + "," + std::to_string(y);
  pressAt(x, y, SDL_BUTTON_RIGHT);
  for (int n = random.between(0, 5); n > 0; --n) {
    y = std::clamp(y + random.between(-80, 80), 0, height - 1);
    move(x, y, SDL_BUTTON_RMASK);
  }
  release(x, y, SDL_BUTTON_RIGHT);
}

// Motion with no button, with the middle one, or with several held.
void RandomInput::wander() {
  static const std::vector<Uint8> held = {0, 0, 0, SDL_BUTTON_MMASK,
                                          SDL_BUTTON_LMASK | SDL_BUTTON_RMASK};
  action = "pointer motion";
  for (int n = random.between(1, 10); n > 0; --n) move(randomX(), randomY(), random.pick(held));
}

// Events that the program receives and has no use for: key releases, the
// window gaining or losing focus, a redraw request, one of its own.
void RandomInput::otherEvent() {
  static const std::vector<Uint8> types = {SDL_KEYUP, SDL_ACTIVEEVENT, SDL_VIDEOEXPOSE,
                                           SDL_USEREVENT};
  SDL_Event event{};
  event.type = random.pick(types);
  if (event.type == SDL_KEYUP) {
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(random.pick(std::vector<int>{
        SDLK_r, SDLK_RIGHT, SDLK_UP, SDLK_F1, SDLK_F12, SDLK_q, SDLK_RETURN, SDLK_a}));
    event.key.keysym.mod = static_cast<SDLMod>(random.chance(0.5) ? KMOD_LCTRL : KMOD_NONE);
  } else if (event.type == SDL_ACTIVEEVENT) {
    event.active = {SDL_ACTIVEEVENT, static_cast<Uint8>(random.below(2)), SDL_APPINPUTFOCUS};
  }
  action = "event of type " + std::to_string(event.type);
  send(event);
}

// A press on any widget of the menus on screen, visible or hidden, with any
// button, released where it was or elsewhere.
void RandomInput::pressWidget() {
  const std::vector<Placed> all = widgets();
  const Placed& w = random.pick(all);
  const Uint8 button = randomButton();
  int x = 0;
  int y = 0;
  pointInside(w, x, y);
  action = "press '" + w.name + "' with button " + std::to_string(button);
  pressAt(x, y, button);
  if (random.chance(0.15)) {
    x = randomX();
    y = randomY();
    move(x, y, button == SDL_BUTTON_LEFT ? SDL_BUTTON_LMASK : 0);
  }
  release(x, y, button);
}

// The buttons that only step a setting or the camera, pressed far more often
// than a user would between two frames.
void RandomInput::pressRepeatedly() {
  static const std::vector<std::string> names = {
      "+10", "-10", "+1", "-1", "Zoom in", "Zoom out", "Sketch", "Minimize action"};
  const std::string& name = random.pick(names);
  const std::optional<Placed> w = find(name);
  if (!w) return wander();
  const int count = random.between(2, 150);
  action = "press '" + name + "' " + std::to_string(count) + " times";
  for (int i = 0; i < count; ++i) clickInside(*w);
}

// What a user comes to a mode for: one of its computations, then frames to
// let it run.
void RandomInput::compute() {
  static const std::vector<std::string> names = {
      "Reset curve",      "Minimization step", "Run minimization", "Find the best start point",
      "Reset conditions", "Enhance step",      "Run enhance",      "Compute trajectory"};
  const std::string& name = random.pick(names);
  const std::optional<Placed> w = find(name);
  if (!w) return frames();
  clickInside(*w);
  frames();
  action = "press '" + name + "' and " + action;
}

void RandomInput::dragSlider() {
  const std::vector<Placed> sliders = widgetsOfKind<zrGUI::Slider>();
  if (sliders.empty()) return wander();
  const Placed& slider = random.pick(sliders);
  int x = 0;
  int y = 0;
  pointInside(slider, x, y);
  action = "drag the slider from " + std::to_string(x);
  pressAt(x, y, SDL_BUTTON_LEFT);
  for (int n = random.between(1, 12); n > 0; --n) {
    x = random.between(-20, width + 20);
    move(std::clamp(x, 0, width - 1), randomY(), SDL_BUTTON_LMASK);
  }
  release(std::clamp(x, 0, width - 1), randomY(), SDL_BUTTON_LEFT);
}

std::string RandomInput::valueFor(const std::string& caption) {
  if (random.chance(0.45)) return random.pick(oddValues);
  std::ostringstream text;
  if (const Setting* s = costSetting(caption))
    text << random.between(s->lowest, s->budget);
  else if (caption == "Force=")
    text << random.pick(std::vector<double>{0.5, 1, 1.25, 2, 3, 7});
  else if (caption == trajectoryTimeCaption)
    text << random.pick(std::vector<double>{0.25, 0.5, 1, 2, 3});
  else
    text << "1e-" << random.between(1, 15);
  return text.str();
}

// A press on the field, its old text wiped or kept, the new text typed, and
// the editing ended as `ending` says.
void RandomInput::typeValue(const Placed& field, const std::string& text, bool wipe,
                            Ending ending) {
  int x = 0;
  int y = 0;
  pointInside(field, x, y);
  pressAt(x, y, SDL_BUTTON_LEFT);
  release(x, y, SDL_BUTTON_LEFT);
  if (wipe) clearField(dynamic_cast<const zrGUI::LineLabel&>(*field.component));
  typeText(text);
  switch (ending) {
  case Ending::ENTER: key(random.chance(0.5) ? SDLK_RETURN : SDLK_KP_ENTER); break;
  case Ending::RIGHT_PRESS:
    pressAt(x, y, SDL_BUTTON_RIGHT);
    release(x, y, SDL_BUTTON_RIGHT);
    break;
  case Ending::PRESS_ELSEWHERE: {
    const Uint8 button = randomButton();
    x = randomX();
    y = randomY();
    pressAt(x, y, button);
    release(x, y, button);
    break;
  }
  case Ending::NONE: break;
  }
}

void RandomInput::typeIntoField() {
  const std::vector<Placed> fields = widgetsOfKind<zrGUI::EditDecimal>();
  if (fields.empty()) return typeFileName();
  const Placed field = random.pick(fields);
  const std::string text = valueFor(field.name);
  action = "type \"" + text.substr(0, 40) + "\" into '" + field.name + "'";
  const Setting* cost = costSetting(field.name);
  const bool trajectoryTime = field.name == trajectoryTimeCaption;
  // A press elsewhere may start a computation with the value just typed, so
  // only values that cost nothing are left to it.
  const int endings = cost == nullptr && !trajectoryTime ? 4 : 3;
  typeValue(field, text, random.chance(0.85), static_cast<Ending>(random.below(endings)));
  if (cost != nullptr) commitAndKeepSmall(field);
  if (trajectoryTime) keepTrajectoryTimeCheap();
}

// A press on the caption takes the typed value into the working state, where
// it must lie within the field's bounds; above this run's budget a small one
// is typed back.
void RandomInput::commitAndKeepSmall(const Placed& field) {
  const Setting& s = *costSetting(field.name);
  const std::optional<Placed> caption = find(field.name);
  ASSERT_TRUE(caption) << field.name;
  clickInside(*caption);
  const int value = data.get()->*s.variable;
  ASSERT_GE(value, s.lowest) << field.name;
  ASSERT_LE(value, s.ceiling) << field.name;
  if (value <= s.budget) return;
  typeValue(field, std::to_string(random.between(s.lowest, s.budget)), true, Ending::NONE);
  clickInside(*caption);
}

// Between the times the run lets the program integrate and those it refuses
// to record lie times that would take minutes; 1 is typed over them.
void RandomInput::keepTrajectoryTimeCheap() {
  const std::optional<Placed> field = find(std::string(trajectoryTimeCaption), true);
  if (!field) return;
  const auto& edit = dynamic_cast<const zrGUI::LineLabel&>(*field->component);
  const double time = std::strtod(edit.getText().c_str(), nullptr);
  if (time <= maxTrajectoryTime || time >= refusedTrajectoryTime) return;
  typeValue(*field, "1", true, Ending::ENTER);
}

// The degree keys and buttons may carry the sketch's degree up to the
// engine's ceiling; the same keys or buttons bring it back.
void RandomInput::keepSketchDegreeSmall() {
  int& degree = data->minFourierDegree;
  for (int guard = 0; degree > maxDegree && guard < 400; ++guard) {
    const bool big = degree - 10 >= maxDegree;
    if (app->currentMode() == MainOpenGL::SKETCH && !app->menu->navigationBox->checked) {
      key(big ? SDLK_DOWN : SDLK_LEFT);
    } else if (const std::optional<Placed> button = find(big ? "-10" : "-1")) {
      clickInside(*button);
    }
  }
}

void RandomInput::typeFileName() {
  const std::string& name = random.pick(fileNames);
  action = "type the file name \"" + name.substr(0, 40) + "\"";
  const MainMenu& menu = *app->menu;
  clickInside(*placeOf(menu.fileNameEdit.get()));
  if (random.chance(0.9)) clearField(*menu.fileNameEdit);
  typeText(name);
  if (random.chance(0.5)) key(SDLK_RETURN);
}

// A user who has hidden the menus or turned navigation on soon turns them
// back; the mode keys and Ctrl+R are the ones used most.
void RandomInput::shortcut() {
  static const std::vector<int> keys = {SDLK_1, SDLK_1, SDLK_2, SDLK_2, SDLK_3, SDLK_3,
                                        SDLK_b, SDLK_d, SDLK_g, SDLK_h, SDLK_l, SDLK_n,
                                        SDLK_q, SDLK_r, SDLK_r, SDLK_s, SDLK_x};
  int sym = random.pick(keys);
  if (!data->showInterface && random.chance(0.5)) sym = SDLK_h;
  if (!app->showMenu && random.chance(0.5)) sym = SDLK_g;
  if (app->menu->navigationBox->checked && random.chance(0.5)) sym = SDLK_n;
  action = std::string("Ctrl+") + static_cast<char>(sym);
  if (sym == SDLK_q) quitExpected = true;
  key(sym, random.chance(0.5) ? KMOD_LCTRL : KMOD_RCTRL);
}

void RandomInput::plainKey() {
  static const std::vector<int> keys = {SDLK_F1,     SDLK_F2,     SDLK_F3,       SDLK_F4,
                                        SDLK_ESCAPE, SDLK_UP,     SDLK_DOWN,     SDLK_RIGHT,
                                        SDLK_LEFT,   SDLK_RETURN, SDLK_BACKSPACE};
  // A screenshot is a file of a megabyte or more: now and then only.
  const int sym = random.chance(0.02) ? SDLK_F12 : random.pick(keys);
  action = "key " + std::to_string(sym);
  key(sym);
}

// The main loop bounds dt to [1/120, 1/4] s.
void RandomInput::frames() {
  static const std::vector<double> dts = {1.0 / 120.0, 1.0 / 30.0, 0.25};
  const int count = random.between(1, 4);
  action = std::to_string(count) + " frames";
  for (int i = 0; i < count; ++i) {
    app->update(random.pick(dts));
    app->draw();
    app->swapBuffers();
    ++tally.frames;
    const GLenum error = glGetError();
    ASSERT_EQ(error, GLenum(GL_NO_ERROR)) << "frame " << i;
  }
}

void RandomInput::closeWindow() {
  action = "close the window";
  quitExpected = true;
  SDL_Event close{};
  close.type = SDL_QUIT;
  send(close);
}

// The program starts with 1000 time steps per period T/N; the run types a
// hundred, as a user does who wants quick answers.
void RandomInput::startSmall() {
  ctrl(SDLK_3);
  const std::optional<Placed> field = find("Time steps=", true);
  ASSERT_TRUE(field);
  typeValue(*field, std::to_string(maxTimeSteps), true, Ending::ENTER);
  clickInside(*find("Time steps="));
  ASSERT_EQ(data->stepsPerShift, maxTimeSteps);
  ctrl(SDLK_1);
}

void RandomInput::step() {
  using Do = void (RandomInput::*)();
  struct Weighted {
    Do what;
    int weight;
  };
  static const std::vector<Weighted> table = {
      {&RandomInput::stroke, 8},         {&RandomInput::shape, 3},
      {&RandomInput::rightPress, 4},     {&RandomInput::wander, 4},
      {&RandomInput::pressWidget, 30},   {&RandomInput::pressRepeatedly, 2},
      {&RandomInput::dragSlider, 3},     {&RandomInput::compute, 6},
      {&RandomInput::typeIntoField, 14}, {&RandomInput::typeFileName, 4},
      {&RandomInput::shortcut, 14},      {&RandomInput::plainKey, 8},
      {&RandomInput::frames, 30},        {&RandomInput::closeWindow, 1},
      {&RandomInput::otherEvent, 3},
  };
  int total = 0;
  for (const Weighted& w : table) total += w.weight;
  int r = random.below(total);
  auto chosen = table.begin();
  for (; r >= chosen->weight; ++chosen) r -= chosen->weight;
  quitExpected = false;
  (this->*chosen->what)();
  keepSketchDegreeSmall();
  EXPECT_EQ(app->quitFlag, quitExpected) << action;
  app->quitFlag = false;
}

// The bounds that the fields, the sliders and the camera hold whatever is
// typed or pressed, and the budget this run keeps to.
void RandomInput::expectInvariants() {
  for (const Setting& s : settings) {
    const int value = data.get()->*s.variable;
    EXPECT_GE(value, s.lowest) << s.caption;
    EXPECT_LE(value, s.budget) << s.caption;
  }
  for (const double v :
       {data->force, data->deltaActionFourierIncrease, data->forceStep, data->errNormForceDecrease})
    EXPECT_GE(v, 0.0);
  EXPECT_TRUE(data->shift >= 0.0 && data->shift <= 1.0) << data->shift;
  EXPECT_TRUE(data->trajectoryAnimPos >= 0.0 && data->trajectoryAnimPos <= 1.0)
      << data->trajectoryAnimPos;
  EXPECT_TRUE(app->camera.size >= zrglOrthoCam::minSize &&
              app->camera.size <= zrglOrthoCam::maxSize)
      << app->camera.size;
}

// The data file must hold every digit of what it saves, and a load into a
// fresh record must give all of it back.
void RandomInput::expectSavedStateLoadsBack() {
  const std::string path = (folder / "state.txt").string();
  ASSERT_NO_THROW(data->fileSaveData(path, NBodyData::kOverwrite)) << logText();
  const auto saved = entries(path);
  for (const auto& [key, values] : saved) EXPECT_EQ(values, valueOf(*data, key)) << key;
  NBodyData loaded;
  ASSERT_NO_THROW(loaded.fileLoadData(path)) << logText();
  for (const auto& [key, values] : saved) {
    const std::vector<double> back = valueOf(loaded, key);
    const std::vector<double> expected = asLoaded(key, values);
    ASSERT_EQ(back.size(), expected.size()) << key;
    const double allowed = tolerance(key, values);
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_LE(std::abs(back[i] - expected[i]), allowed) << key << "[" << i << "]";
  }
}

TEST_F(RandomInput, ThousandsOfInputsLeaveAWorkingProgramWhoseStateSavesAndLoads) {
  const std::uint64_t seed = fromEnvironment("TALVORO_RANDOM_SEED", defaultSeed);
  const auto steps = static_cast<int>(fromEnvironment("TALVORO_RANDOM_STEPS", defaultSteps));
  std::printf("random input test: seed %llu, %d steps, %d x %d\n",
              static_cast<unsigned long long>(seed), steps, width, height);
  random = Random(seed);
  startSmall();
  for (int i = 0; i < steps && !HasFatalFailure(); ++i) {
    log.str("");
    whereNow = "seed " + std::to_string(seed) + ", step " + std::to_string(i);
    SCOPED_TRACE(whereNow);
    try {
      step();
      expectInvariants();
      tally.count(logText());
      if ((i + 1) % roundTripEvery == 0) expectSavedStateLoadsBack();
    } catch (const std::exception& e) {
      FAIL() << action << ": " << e.what();
    } catch (int code) {
      FAIL() << action << ": the int " << code << " escaped";
    }
    if (HasFailure())
      FAIL() << "at " << whereNow << " (" << action << "); log of the step:\n" << logText();
  }
  expectSavedStateLoadsBack();
  std::printf("%d frames, %d minimiser steps, %d Newton steps, %d saves, %d loads, %d errors "
              "logged\n",
              tally.frames, tally.minimiserSteps, tally.newtonSteps, tally.saves, tally.loads,
              tally.errors);
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".bmp") std::filesystem::remove(entry.path());
}

} // namespace
