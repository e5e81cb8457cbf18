/*
 * Keeps the text in an inner label, and sizes and draws the frame around it.
 */
#include "zrgl/gui/OGLLineLabel.h"

namespace zrGUI {

OGLLineLabel::OGLLineLabel(const std::string& text, Font* font)
    : Padded("", font), inner(std::make_unique<LineLabel>(text, font)) {
  setText(text);
}

void OGLLineLabel::setText(const std::string& text) {
  inner->setText(text);
  // Padding stays out of these sums because the getters add it at every call: a 9 x 13 text stores
  // 13 x 17.
  height = inner->getHeight() + 2 * inset;
  width = inner->getWidth() + 2 * inset;
}

void OGLLineLabel::drawAt(int x, int y) {
  const int w = getWidth(), h = getHeight();
  useColour(background);
  fillRect(x, y, x + w, y + h);
  useColour(foreground);
  inner->drawAt(x + padding + inset, y + padding + inset);
  useColour(foreground);
  outlineRect(x, y, x + w, y + h);
}

} // namespace zrGUI
