#pragma once
// Anything the GUI draws: a size and a way to draw at a window position.

namespace zrGUI {

// A drawable of size width x height covers the closed rectangle from (0, 0)
// to (width, height) in its own coordinates: for hit tests it spans
// width + 1 columns and height + 1 rows.
class Drawable {
public:
  virtual ~Drawable() = default;

  // Draws with the top-left corner at window pixel (x, y).
  virtual void drawAt(int x, int y) = 0;

  // (x, y) in the drawable's own coordinates; reads the virtual getters, so a
  // subclass that enlarges its size enlarges its hit area too.
  virtual bool contains(int x, int y) const {
    return 0 <= x && x <= getWidth() && 0 <= y && y <= getHeight();
  }

  virtual int getWidth() const { return width; }
  virtual int getHeight() const { return height; }
  virtual void setSize(int w, int h) {
    width = w;
    height = h;
  }

  int width = 0;
  int height = 0;
};

} // namespace zrGUI
