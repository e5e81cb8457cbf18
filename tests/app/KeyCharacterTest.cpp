/*
 * Hands hand-made SDL key records to keysymToChar, with no window or event queue, and checks the
 * code that comes back. One test mixes letters, keypad and special keys with modifiers, and the
 * other pairs each digit and punctuation key with its shifted character.
 */
#include "app/KeyCharacter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int charOf(int sym, int mod) {
  // Zeroed so that the fields not set here hold 0 and not leftover stack values.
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
  // Keys without a character, such as the left arrow, come back as their own key code, and both
  // Enter keys give 13.
  const Case cases[] = {
      {'a', KMOD_NONE, 'a'},
      {'a', KMOD_LSHIFT, 'A'},
      {'z', KMOD_RSHIFT, 'Z'},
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

// The twenty digit and punctuation keys of a US layout and what Shift makes
// of each, from either Shift key; without Shift each key types itself.
TEST(KeyCharacter, ShiftGivesTheUsLayoutCharacterOfEveryDigitAndPunctuationKey) {
  // Equal positions belong together: '1' and '!' at 0, the backslash and '|' at 19.
  const std::string plain = "1234567890',-./;=[]\\";
  const std::string shifted = "!@#$%^&*()\"<_>?:+{}|";
  ASSERT_EQ(plain.size(), 20u);
  ASSERT_EQ(shifted.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    SCOPED_TRACE(std::string("key ") + plain[i]);
    EXPECT_EQ(charOf(plain[i], KMOD_NONE), plain[i]);
    EXPECT_EQ(charOf(plain[i], KMOD_LSHIFT), shifted[i]);
    EXPECT_EQ(charOf(plain[i], KMOD_RSHIFT), shifted[i]);
  }
}

} // namespace
