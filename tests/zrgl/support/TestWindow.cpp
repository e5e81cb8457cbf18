/*
 * Reads the back buffer into a top-down pixel array, compares and saves such arrays, and prepares
 * the viewport and matrices for a drawing. A test begins a frame, draws, and then reads; reading
 * first waits for OpenGL to finish.
 */
#include "tests/zrgl/support/TestWindow.h"

#include <fstream>

Pixels Pixels::read(int width, int height) {
  glFinish();
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  std::vector<Rgb> bottomUp(static_cast<std::size_t>(width) * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  pixels.data.reserve(bottomUp.size());
  // OpenGL delivers the bottom row first, so copying starts at the last one: with 64 x 64 pixels,
  // the first row copied begins at index 63 * 64 = 4032.
  for (int row = height - 1; row >= 0; --row) {
    const auto first = bottomUp.begin() + static_cast<std::ptrdiff_t>(row) * width;
    pixels.data.insert(pixels.data.end(), first, first + width);
  }
  return pixels;
}

int Pixels::countNot(Rgb colour, int x0, int y0, int x1, int y1) const {
  int count = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) count += at(x, y) != colour;
  return count;
}

void Pixels::savePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << ' ' << height << "\n255\n";
  out.write(reinterpret_cast<const char*>(data.data()),
            static_cast<std::streamsize>(data.size() * 3));
}

void beginPixelFrame(int width, int height, Rgb colour) {
  // Passing height as bottom and 0 as top is what turns y downwards.
  beginSceneFrame(width, height, 0, width, height, 0, 1, colour);
}

void beginSceneFrame(int width, int height, double left, double right, double bottom, double top,
                     double depth, Rgb colour) {
  glViewport(0, 0, width, height);
  glClearColor(colour[0] / 255.0f, colour[1] / 255.0f, colour[2] / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(left, right, bottom, top, -depth, depth);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
