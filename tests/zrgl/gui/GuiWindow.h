#pragma once
// One window for all the drawn-widget tests of a process, cleared before each
// test to a known colour under the GUI's pixel projection, and a glyph
// comparison. The font's display lists belong to the first context, as in
// the program, so the window stays open until the process ends.

#include "zrgl/gui/RasterFont.h"
#include "zrgl/gui/RasterFontGlyphs.h"

#include "tests/zrgl/support/TestWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace zrGUI {

class GuiWindowTest : public ::testing::Test {
public:
  static constexpr int windowW = 400;
  static constexpr int windowH = 300;
  static constexpr Rgb grey{128, 128, 128};

protected:
  static void SetUpTestSuite() {
    static const auto window = std::make_unique<TestWindow>(windowW, windowH);
  }
  void SetUp() override { beginPixelFrame(windowW, windowH, grey); }
  void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

  static Pixels read() { return Pixels::read(windowW, windowH); }

  RasterFont font;
};

// Whether the 8 x 13 cell at (x, y) shows the glyph of `code` in `ink` over
// `paper`.
inline ::testing::AssertionResult showsGlyph(const Pixels& px, int x, int y, char code, Rgb ink,
                                             Rgb paper) {
  const GlyphRows& glyph = rasterGlyphs[static_cast<unsigned char>(code) - firstGlyphCode];
  for (int row = 0; row < glyphHeight; ++row)
    for (int col = 0; col < glyphWidth; ++col) {
      const bool set = (glyph[row] >> (7 - col)) & 1;
      if (px.isColour(x + col, y + glyphHeight - 1 - row, set ? ink : paper)) continue;
      return ::testing::AssertionFailure() << "'" << code << "' at " << x << ", " << y << ": pixel "
                                           << col << ", " << glyphHeight - 1 - row;
    }
  return ::testing::AssertionSuccess();
}

} // namespace zrGUI
