#include "zrgl/gui/Slider.h"

#include <algorithm>

namespace zrGUI {

Slider::Slider(double value, int width, int height) : value(value) {
  setSize(width, height);
  addMouseListener(this);
}

void Slider::onMouse(Component* /*source*/, const MouseEvent& e) {
  if (width <= 0 || height <= 0) return;
  if (contains(e.x, e.y) && e.button == MouseEvent::LEFT && e.pressed) {
    dragging = true;
    mouseMove(e.x, e.y);
  }
  if (!e.pressed) dragging = false;
}

void Slider::mouseMove(int px, int py) {
  Component::mouseMove(px, py);
  if (!dragging) return;
  const int offset = horizontal ? px - x : py - y;
  const int span = (horizontal ? getWidth() : getHeight()) - 1;
  // A slider one pixel long has two places only: its start and beyond it.
  if (span <= 0) {
    value = offset > 0 ? 1.0 : 0.0;
    return;
  }
  value = std::clamp(static_cast<double>(offset) / static_cast<double>(span), 0.0, 1.0);
}

} // namespace zrGUI
