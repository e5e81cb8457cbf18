#pragma once
// One line of text, its stamps side by side with one pixel between them.

#include "zrgl/gui/Label.h"

namespace zrGUI {

// `width` and `height` hold the extent of the text: the sum of the stamp
// widths plus one pixel after each, and the tallest stamp. The getters raise
// that extent to the minimums, which layouts and hit tests then see. With
// the 8 x 13 raster font a text of n >= 1 characters is 9n x 13.
class LineLabel : public Label {
public:
  LineLabel(const std::string& text, Font* font);

  // Draws the stamps only: no background, no frame and no colour of its own.
  void drawAt(int x, int y) override;
  int getWidth() const override;
  int getHeight() const override;
  void updateSize() override;

  // Only store the minimum; nothing is laid out again.
  void setMinWidth(int w) { minWidth = w; }
  void setMinHeight(int h) { minHeight = h; }

protected:
  int minWidth = 1;
  int minHeight = 1;
};

} // namespace zrGUI
