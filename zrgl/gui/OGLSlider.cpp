/*
 * Draws the slider inside its padding and takes the same padding off pointer positions, so that
 * presses and drags map to the place where the handle is drawn.
 */
#include "zrgl/gui/OGLSlider.h"

namespace zrGUI {

void OGLSlider::drawAt(int x, int y) {
  const int w = getWidth(), h = getHeight();
  // The plain height leaves the padding out, whereas h includes it on both sides.
  const int middle = y + padding + height / 2;
  useColour(background);
  fillRect(x, y, x + w, y + h);
  useColour(foreground);
  glBegin(GL_LINES);
  glVertex2i(x + padding, middle);
  glVertex2i(x + w - padding, middle);
  glEnd();
  // The track is already drawn by now, so the drag colour reaches only the handle.
  if (dragging) useColour(draggingColor);
  // The handle moves over the unpadded width: x = 10, padding 2, width 100 and value 0.25 put its
  // centre at 37.
  const auto hx = static_cast<float>(x + padding + width * value);
  drawHandle(hx, y + padding, middle, y + h - padding);
}

void OGLSlider::drawHandle(float hx, int top, int middle, int bottom) const {
  const int quarter = height / 4; // truncated: 3 pixels for the menus' 15
  const auto q = static_cast<float>(quarter);
  const auto t = static_cast<float>(top), m = static_cast<float>(middle),
             b = static_cast<float>(bottom);
  if (handleStyle == TRIANGLES) {
    // Two wedges whose points meet on the track.
    glBegin(GL_TRIANGLES);
    glVertex2f(hx - q, t);
    glVertex2f(hx + q, t);
    glVertex2f(hx, m);
    glVertex2f(hx, m);
    glVertex2f(hx - q, b);
    glVertex2f(hx + q, b);
    glEnd();
  } else if (handleStyle == BAR) {
    glBegin(GL_QUADS);
    glVertex2f(hx - q, t);
    glVertex2f(hx + q, t);
    glVertex2f(hx + q, b);
    glVertex2f(hx - q, b);
    glEnd();
  }
}

void OGLSlider::mouseMove(int x, int y) { Slider::mouseMove(x - padding, y - padding); }

void OGLSlider::onMouse(Component* source, const MouseEvent& e) {
  // The event is const, so a shifted copy goes to the slider and the caller's event keeps its
  // position.
  MouseEvent inner = e;
  inner.x -= padding;
  inner.y -= padding;
  Slider::onMouse(source, inner);
}

} // namespace zrGUI
