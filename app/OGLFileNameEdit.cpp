/*
 * Narrows the inherited edit line to file-name characters through one override.
 */
#include "app/OGLFileNameEdit.h"

#include <string_view>

namespace {

constexpr std::string_view allowedPunctuation = "()+-./[]_{} ";

} // namespace

OGLFileNameEdit::OGLFileNameEdit(const std::string& text, zrGUI::Font* font)
    : zrGUI::OGLEditLine(text, font) {}

bool OGLFileNameEdit::isAllowedChar(int key) const {
  if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    return true;
  }
  // The range test comes before the cast: 296 would otherwise narrow to 40, the code of '('.
  return key > 0 && key < 128 &&
         allowedPunctuation.find(static_cast<char>(key)) != std::string_view::npos;
}
