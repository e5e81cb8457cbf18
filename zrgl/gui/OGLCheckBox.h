#pragma once
// The drawn check box: a framed, filled bar with a square or round box at
// its left end, the caption right of it and a cross when checked.

#include "zrgl/gui/CheckBox.h"
#include "zrgl/gui/OGLColorManagement.h"

namespace zrGUI {

// Sized from the caption: caption height + 4 high and caption width +
// caption height + 5 wide, so with the raster font 9n + 18 by 17 for n >= 1
// characters. The box is a square of side H - 4 two pixels in, or an octagon
// of that diameter.
class OGLCheckBox : public CheckBox, public OGLColorManagement {
public:
  enum BoxStyle : int { SQUARE = 0, ROUND = 1 }; // any other value: square

  OGLCheckBox(const std::string& text, Font* font, bool checked);

  void drawAt(int x, int y) override;
  // Sets the caption and sizes the box to it again.
  void setText(const std::string& text) override;

  int boxStyle = SQUARE;

private:
  static constexpr int roundBoxSegments = 8;

  void fitCaption();
  void drawBox(int x, int y, int h) const;
};

} // namespace zrGUI
