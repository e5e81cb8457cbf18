#pragma once
// A framed text on a filled background: the menus' framed texts and buttons.

#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/OGLColorManagement.h"
#include "zrgl/gui/Padded.h"

#include <memory>

namespace zrGUI {

// The text lives in an inner label drawn 2 pixels (plus the padding) in from
// the frame; the widget's own label part stays empty. With the raster font a
// text of n >= 1 characters makes it 9n + 4 + 2p wide and 17 + 2p high, and
// setText resizes it at once.
class OGLLineLabel : public Padded<LineLabel>, public OGLColorManagement {
public:
  static constexpr int inset = 2;

  OGLLineLabel(const std::string& text, Font* font);

  void drawAt(int x, int y) override;
  std::string getText() const override { return inner->getText(); }
  void setText(const std::string& text) override;

  std::unique_ptr<LineLabel> inner;
};

} // namespace zrGUI
