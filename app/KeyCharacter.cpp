/*
 * Maps an SDL key to the character the GUI receives. With Shift down the letter and symbol rules
 * are tried first; a key they leave unchanged goes on to the keypad rules, which pass on what they
 * do not know.
 */
#include "app/KeyCharacter.h"

#include <array>
#include <utility>

namespace {

constexpr int carriageReturn = 13;
constexpr int caseOffset = 'a' - 'A';

// Unshifted key, and the character Shift gives on a US layout.
constexpr std::array<std::pair<int, int>, 20> shiftedSymbols = {{
    {'1', '!'}, {'2', '@'}, {'3', '#'}, {'4', '$'},  {'5', '%'}, {'6', '^'},  {'7', '&'},
    {'8', '*'}, {'9', '('}, {'0', ')'}, {'\'', '"'}, {',', '<'}, {'-', '_'},  {'.', '>'},
    {'/', '?'}, {';', ':'}, {'=', '+'}, {'[', '{'},  {']', '}'}, {'\\', '|'},
}};

constexpr std::array<std::pair<int, int>, 7> keypadSymbols = {{
    {SDLK_KP_PERIOD, '.'},
    {SDLK_KP_DIVIDE, '/'},
    {SDLK_KP_MULTIPLY, '*'},
    {SDLK_KP_MINUS, '-'},
    {SDLK_KP_PLUS, '+'},
    {SDLK_KP_ENTER, carriageReturn},
    {SDLK_KP_EQUALS, '='},
}};

template <std::size_t n>
int lookUp(const std::array<std::pair<int, int>, n>& table, int sym, int otherwise) {
  for (const auto& [from, to] : table) {
    if (from == sym) return to;
  }
  return otherwise;
}

int shifted(int sym) {
  // 'a' is 97 and the offset 32, which gives 65, 'A'. Caps Lock plays no part, as the caller tests
  // only Shift.
  if (sym >= 'a' && sym <= 'z') return sym - caseOffset;
  return lookUp(shiftedSymbols, sym, sym);
}

int keypad(int sym) {
  if (sym >= SDLK_KP0 && sym <= SDLK_KP9) return '0' + (sym - SDLK_KP0);
  return lookUp(keypadSymbols, sym, sym);
}

} // namespace

int keysymToChar(const SDL_keysym* key) {
  const int sym = key->sym;
  if ((key->mod & KMOD_SHIFT) != 0) {
    const int character = shifted(sym);
    // Unchanged means that Shift has no rule for the key; keypad 5 with Shift thus still becomes
    // '5'.
    if (character != sym) return character;
  }
  return keypad(sym);
}
