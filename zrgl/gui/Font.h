#pragma once
// A font turns characters into stamps, the drawn images of one character.

#include "zrgl/gui/Drawable.h"

#include <memory>
#include <string>

namespace zrGUI {

// The image of one character, of the font's cell size; drawAt draws the
// character in the cell whose top-left corner is (x, y).
class Stamp : public Drawable {};

class Font {
public:
  explicit Font(std::string name) : name(std::move(name)) {}
  virtual ~Font() = default;

  // Every byte is passed unchanged, control characters and bytes above 127
  // included; the font decides how to show one it has no glyph for.
  virtual std::unique_ptr<Stamp> createStamp(char ch) = 0;

  std::string name;
};

} // namespace zrGUI
