/*
 * Starts the application for each test in an emptied folder named after the test, turns short
 * calls into SDL events for it and steps its frames by hand. Setup changes the process's working
 * folder and the global log pointer, and teardown puts both back once the application and its data
 * are gone.
 */
#include "tests/app/support/AppFixture.h"

#include <cstdlib>

void AppFixture::SetUp() {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "this test needs an X display";
  previousFolder = std::filesystem::current_path();
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  folder =
      previousFolder / "app_runs" / (std::string(test->test_suite_name()) + "." + test->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  previousLog = Logger::logFile;
  // Redirected before the two objects are built, so that loggers made during their construction
  // find this stream.
  Logger::logFile = &log;
  data = std::make_unique<NBodyData>();
  app = std::make_unique<MainOpenGL>(width, height, false, "TALVORO", data.get());
}

void AppFixture::TearDown() {
  // The application was given a raw pointer to the data, so it must go first.
  app.reset();
  data.reset();
  Logger::logFile = previousLog;
  // Teardown also runs when setup stopped at the display check; the saved folder is then empty and
  // there is nowhere to return to.
  if (!previousFolder.empty()) std::filesystem::current_path(previousFolder);
}

void AppFixture::key(int sym, int mod) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = static_cast<SDLKey>(sym);
  event.key.keysym.mod = static_cast<SDLMod>(mod);
  send(event);
}

void AppFixture::sendButton(Uint8 type, Uint8 state, int x, int y, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.button = {type, 0, button, state, static_cast<Uint16>(x), static_cast<Uint16>(y)};
  send(event);
}

void AppFixture::press(int x, int y, Uint8 button) {
  sendButton(SDL_MOUSEBUTTONDOWN, SDL_PRESSED, x, y, button);
}

void AppFixture::release(int x, int y, Uint8 button) {
  sendButton(SDL_MOUSEBUTTONUP, SDL_RELEASED, x, y, button);
}

void AppFixture::click(int x, int y, Uint8 button) {
  press(x, y, button);
  release(x, y, button);
}

void AppFixture::move(int x, int y, Uint8 buttons) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion = {SDL_MOUSEMOTION,        0, buttons, static_cast<Uint16>(x),
                  static_cast<Uint16>(y), 0, 0};
  send(event);
}

void AppFixture::type(const std::string& text) {
  // Without the cast a byte above 127 would become a negative key code where char is signed: 0xE9
  // must give 233, not -23.
  for (const char c : text) key(static_cast<unsigned char>(c));
}

void AppFixture::frame() {
  app->update(1.0 / 30.0);
  app->draw();
  app->swapBuffers();
}
