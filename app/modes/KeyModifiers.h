#pragma once
// The modifier test that the screens and the shell share: a key counts as a
// Ctrl chord when either Ctrl key is held, whatever else is held with it.

#include <SDL.h>

inline bool ctrlHeld(const SDL_keysym& key) { return (key.mod & KMOD_CTRL) != 0; }
