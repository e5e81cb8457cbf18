#pragma once
// A container that fills its area with its background colour under its
// children; the menus group widgets in it.

#include "zrgl/gui/Container.h"
#include "zrgl/gui/OGLColorManagement.h"

namespace zrGUI {

// No fill when the background's alpha is 0, and never a frame. Children that
// draw text without choosing a colour take the panel's foreground.
class OGLPanel : public Container, public OGLColorManagement {
public:
  void drawAt(int x, int y) override;
};

} // namespace zrGUI
