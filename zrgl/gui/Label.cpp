/*
 * Rebuilds the stamps for a new text, then has the subclass measure them, so the size follows the
 * text.
 */
#include "zrgl/gui/Label.h"

#include <cassert>

namespace zrGUI {

void Label::setText(const std::string& text) {
  text_ = text;
  clearStamps();
  assert((text_.empty() || font_ != nullptr) && "a label without a font holds no text");
  stamps_.reserve(text_.size());
  for (const char ch : text_) stamps_.push_back(font_->createStamp(ch));
  updateSize();
}

} // namespace zrGUI
