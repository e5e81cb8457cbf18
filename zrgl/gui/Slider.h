#pragma once
// A number between 0 and 1 set by dragging with the mouse.

#include "zrgl/gui/Component.h"
#include "zrgl/gui/DecimalInterface.h"

namespace zrGUI {

// A left press inside starts a drag and moves the value to the pointer; from
// then on pointer motion anywhere sets it, until a release reaches the
// slider or its owner clears `dragging`. The pointer at the left edge gives
// 0 and getWidth() - 1 pixels to its right gives 1. Drawing is left to a
// subclass.
class Slider : public Component, public DecimalInterface, public MouseListener {
public:
  Slider(double value, int width, int height);
  Slider(const Slider&) = delete;
  Slider& operator=(const Slider&) = delete;

  void mouseMove(int x, int y) override;
  double getValue() override { return value; }
  // Stores the value unchanged, without clamping.
  void setValue(double v) override { value = v; }
  void onMouse(Component* source, const MouseEvent& e) override;

  double value;
  bool horizontal = true; // the value follows the pointer's x, else its y
  bool dragging = false;
};

} // namespace zrGUI
