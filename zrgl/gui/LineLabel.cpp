/*
 * Places stamps left to right; drawing and measuring use the same advance, so the two agree.
 */
#include "zrgl/gui/LineLabel.h"

#include <algorithm>

namespace zrGUI {

namespace {
// Empty pixels after every character, the last one included.
constexpr int characterSpacing = 1;
} // namespace

// While this constructor runs, the updateSize call inside setText reaches LineLabel's version,
// even when a subclass object is being built.
LineLabel::LineLabel(const std::string& text, Font* font) : Label(font) { Label::setText(text); }

void LineLabel::drawAt(int px, int py) {
  int offset = 0;
  for (const auto& stamp : stamps()) {
    stamp->drawAt(px + offset, py);
    offset += stamp->getWidth() + characterSpacing;
  }
}

int LineLabel::getWidth() const { return std::max(width, minWidth); }

int LineLabel::getHeight() const { return std::max(height, minHeight); }

// An empty text measures 0 x 0, which the getters raise to the minimums.
void LineLabel::updateSize() {
  width = 0;
  height = 0;
  for (const auto& stamp : stamps()) {
    width += stamp->getWidth() + characterSpacing;
    height = std::max(height, stamp->getHeight());
  }
}

} // namespace zrGUI
