#pragma once
// What the two drawn edit fields share: their colours, padding and look.

#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/OGLColorManagement.h"

namespace zrGUI {

// The field is filled (in `editingBackground` while editing), shows its text
// `padding` pixels in and, while editing, a 2-pixel cursor bar right after
// the last character. No frame. With the raster font a text of n >= 1
// characters makes the field 9n + 2p wide and 13 + 2p high.
struct OGLEditFieldLook : OGLColorManagement {
  static constexpr int cursorWidth = 2;

  // `textWidth` is the label's own extent, without its minimum width.
  void drawField(LineLabel& field, int textWidth, bool editing, int x, int y) const;

  int padding = 0;
  Rgba editingBackground{0, 0.5f, 0, 1};
};

} // namespace zrGUI
