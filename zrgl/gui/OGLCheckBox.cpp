/*
 * Sizes a check box from its caption and draws it in layers: fill, caption, frame, box and, when
 * checked, a cross.
 */
#include "zrgl/gui/OGLCheckBox.h"

#include "zrgl/Drawing.h"

namespace zrGUI {

namespace {
constexpr int captionInset = 2;
} // namespace

OGLCheckBox::OGLCheckBox(const std::string& text, Font* font, bool checked)
    : CheckBox(text, font, checked) {
  fitCaption();
}

void OGLCheckBox::setText(const std::string& text) {
  CheckBox::setText(text);
  fitCaption();
}

void OGLCheckBox::fitCaption() {
  height = caption->getHeight() + 2 * captionInset;
  // The caption starts one bar height from the left, and one pixel stays free after it: a 9 x 13
  // caption makes a 27 x 17 bar and covers columns 17 to 25.
  width = caption->getWidth() + caption->getHeight() + 2 * captionInset + 1;
}

void OGLCheckBox::drawAt(int x, int y) {
  const int w = getWidth(), h = getHeight();
  useColour(background);
  fillRect(x, y, x + w, y + h);
  useColour(foreground);
  caption->drawAt(x + h, y + captionInset);
  // Set again because a stamp with its own colour leaves that colour current.
  useColour(foreground);
  outlineRect(x, y, x + w, y + h);
  drawBox(x, y, h);
  if (!checked) return;
  glBegin(GL_LINES);
  glVertex2i(x + 4, y + 3);
  glVertex2i(x + h - 3, y + h - 4);
  glVertex2i(x + h - 3, y + 3);
  glVertex2i(x + 4, y + h - 4);
  glEnd();
}

void OGLCheckBox::drawBox(int x, int y, int h) const {
  if (boxStyle != ROUND) {
    outlineRect(x + 2, y + 2, x + h - 2, y + h - 2);
    return;
  }
  const float r = (h - 4) * 0.5f;
  const float cx = x + 2 + r, cy = y + 2 + r;
  // drawCircle takes no centre, so the origin is moved there and back: h = 17 gives r = 6.5.
  glTranslatef(cx, cy, 0);
  drawCircle(r, roundBoxSegments);
  glTranslatef(-cx, -cy, 0);
}

} // namespace zrGUI
