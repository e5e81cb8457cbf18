#pragma once
// What the two drawn edit fields share: their colours, padding and look.

#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/OGLColorManagement.h"
#include "zrgl/gui/Padded.h"

namespace zrGUI {

// The field is filled (in `editingBackground` while editing), shows its text
// `padding` pixels in and, while editing, a 2-pixel cursor bar right after
// the last character. No frame. With the raster font a text of n >= 1
// characters makes the field 9n + 2p wide and 13 + 2p high.
struct OGLEditFieldLook : OGLColorManagement {
  static constexpr int cursorWidth = 2;

  // `textWidth` is the label's own extent, without its minimum width.
  void drawField(LineLabel& field, int textWidth, int padding, bool editing, int x, int y) const;

  Rgba editingBackground{0, 0.5f, 0, 1};
};

// An edit field of the widget logic `Field` (a LineLabel with an `editing`
// flag), padded and drawn with that look.
template <class Field> class OGLEditField : public Padded<Field>, public OGLEditFieldLook {
public:
  using Padded<Field>::Padded;

  void drawAt(int x, int y) override {
    drawField(*this, this->width, this->padding, this->editing, x, y);
  }
};

} // namespace zrGUI
