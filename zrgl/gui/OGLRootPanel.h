#pragma once
// The top-level panel of every menu and overlay, drawn over the scene in a
// 2-D pass of its own.

#include "zrgl/gui/RootPanel.h"

namespace zrGUI {

// Its owner writes the window's size into `width` and `height`; nothing else
// can change them (setSize does nothing, so a layout places the children and
// leaves the panel's size alone). It draws only its children.
class OGLRootPanel : public RootPanel {
public:
  void setSize(int, int) override {}

  // Draws the tree with (0, 0) at the panel's top-left corner, y downwards
  // and one unit per pixel, at depth 0, with the depth test on only when
  // `depthTest` is set and lighting and 2-D texturing off. The projection and
  // model-view matrices and those three capabilities are as before
  // afterwards, with the model-view matrix selected. Colour, line width,
  // smoothing and blending are the caller's and the widgets'.
  void render();
};

} // namespace zrGUI
