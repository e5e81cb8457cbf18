#include "app/KeyCharacter.h"

#include <gtest/gtest.h>

namespace {

int charOf(int sym, int mod) {
  SDL_keysym key{};
  key.sym = static_cast<SDLKey>(sym);
  key.mod = static_cast<SDLMod>(mod);
  return keysymToChar(&key);
}

TEST(KeyCharacter, ShiftKeypadAndPlainKeys) {
  struct Case {
    int sym;
    int mod;
    int expected;
  };
  const Case cases[] = {
      {'a', KMOD_NONE, 'a'},
      {'a', KMOD_LSHIFT, 'A'},
      {'z', KMOD_RSHIFT, 'Z'},
      {'1', KMOD_LSHIFT, '!'},
      {'2', KMOD_LSHIFT, '@'},
      {'0', KMOD_LSHIFT, ')'},
      {'\'', KMOD_LSHIFT, '"'},
      {'\\', KMOD_LSHIFT, '|'},
      {'/', KMOD_RSHIFT, '?'},
      {'=', KMOD_LSHIFT, '+'},
      {'`', KMOD_LSHIFT, '`'},
      {'1', KMOD_NONE, '1'},
      {'1', KMOD_LCTRL | KMOD_CAPS | KMOD_NUM, '1'},
      {SDLK_KP5, KMOD_NONE, '5'},
      {SDLK_KP0, KMOD_LSHIFT, '0'},
      {SDLK_KP_PERIOD, KMOD_NONE, '.'},
      {SDLK_KP_ENTER, KMOD_NONE, 13},
      {SDLK_KP_EQUALS, KMOD_NONE, '='},
      {SDLK_BACKSPACE, KMOD_NONE, 8},
      {SDLK_BACKSPACE, KMOD_LSHIFT, 8},
      {SDLK_RETURN, KMOD_NONE, 13},
      {SDLK_LEFT, KMOD_NONE, SDLK_LEFT},
      {SDLK_LSHIFT, KMOD_LSHIFT, SDLK_LSHIFT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(charOf(c.sym, c.mod), c.expected) << "key " << c.sym << " mod " << c.mod;
  }
}

} // namespace
