#pragma once
// The one-line field in which the user types the name of the data file; the
// screenshots take their base name from it too. It takes only the characters
// of a plain file name: letters, digits, the blank and ( ) + - . / [ ] _ { }.

#include "zrgl/gui/OGLEditLine.h"

#include <string>

class OGLFileNameEdit : public zrGUI::OGLEditLine {
public:
  // White text on opaque black, green while editing; the owner sets the
  // sizes and its own background afterwards.
  OGLFileNameEdit(const std::string& text, zrGUI::Font* font);

  bool isAllowedChar(int key) const override;
};
