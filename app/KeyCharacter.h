#pragma once
// Key presses reach the GUI as characters, not key codes: Shift gives the
// upper-case letters and the shifted characters of the US layout, the keypad
// gives its characters, and every other key passes unchanged (Backspace 8,
// Return 13, keys without a character their SDL codes of 256 and more).

#include <SDL.h>

int keysymToChar(const SDL_keysym* key);
