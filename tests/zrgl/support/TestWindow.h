#pragma once
// A real window with an OpenGL context for the tests that draw, and the
// pixels of its back buffer read back after drawing.

#include "zrgl/zrSDLOpenGL.h"

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TestWindow : public zrSDLOpenGL {
public:
  TestWindow(int width, int height) : zrSDLOpenGL(width, height, false, "test") {}
  void handleEvent(SDL_Event*) override {}
  void draw() override {}
  void update(double) override {}
};

using Rgb = std::array<std::uint8_t, 3>;

// The back buffer after glFinish, rows from the top of the window down, so
// that pixel (x, y) is the one the GUI's 2-D pass calls (x, y).
class Pixels {
public:
  static Pixels read(int width, int height);

  Rgb at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
  bool isColour(int x, int y, Rgb colour) const { return at(x, y) == colour; }
  // Pixels of the rectangle [x0, x1] x [y0, y1] that differ from `colour`.
  int countNot(Rgb colour, int x0, int y0, int x1, int y1) const;
  int countNot(Rgb colour) const { return countNot(colour, 0, 0, width - 1, height - 1); }
  // A binary PPM that ImageMagick turns into a PNG for a look.
  void savePpm(const std::string& path) const;

  int width = 0;
  int height = 0;
  std::vector<Rgb> data;
};

// Clears to `colour` and sets a projection of one unit per pixel with y
// growing downwards and (0, 0) the top-left corner, as the GUI's pass has.
void beginPixelFrame(int width, int height, Rgb colour);

// Clears to `colour` and projects the box [left, right] x [bottom, top] x
// [-depth, depth] onto the whole window, with the model-view matrix the
// identity.
void beginSceneFrame(int width, int height, double left, double right, double bottom, double top,
                     double depth, Rgb colour);

constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};
