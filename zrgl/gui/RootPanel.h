#pragma once
// The top-level container of a menu, a screen or an overlay.

#include "zrgl/gui/Container.h"

namespace zrGUI {

// Sits at (0, 0) with the window's size, which its owner writes into
// `width` and `height`, so its coordinates are the window's.
class RootPanel : public Container {
public:
  // True when a child contains the window point (x, y); the panel's own
  // empty area does not count.
  bool isOverComponent(int x, int y) const;

  // Tells the render pass to draw the panel with the depth test on; owners
  // set it right after building the panel.
  bool depthTest = false;
};

} // namespace zrGUI
