/*
 * Checks the raster font at two levels: the RasterGlyphs tests compare rows of the glyph table
 * directly, and the RasterFontTest tests draw into the window and inspect the result. A drawing
 * test makes stamps from the font, draws them, then calls read() and examines the pixels.
 * showsGlyph ties the levels together by comparing a drawn cell with its table entry, so rendering
 * is judged against the same bits that the table tests pin down.
 */
#include "zrgl/gui/RasterFont.h"
#include "zrgl/gui/RasterFontGlyphs.h"

#include "tests/zrgl/gui/GuiWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace zrGUI {
namespace {

// The glyphs are drawn white on black in the GUI's pixel projection.
class RasterFontTest : public GuiWindowTest {
protected:
  void SetUp() override {
    beginPixelFrame(windowW, windowH, black);
    glColor3f(1, 1, 1);
  }
};

// Whether the cell at (x, y) shows exactly the glyph: bit 7 of a row is its
// leftmost pixel and row 0 its bottom row, which lands on pixel row y + 12.
::testing::AssertionResult showsGlyph(const Pixels& px, int x, int y, const GlyphRows& glyph) {
  for (int row = 0; row < glyphHeight; ++row)
    for (int col = 0; col < glyphWidth; ++col) {
      // Column 0 takes bit 7 and column 7 takes bit 0, so a row of 0x18 must light columns 3 and
      // 4. Clear bits are checked too, and must be black.
      const bool set = (glyph[row] >> (7 - col)) & 1;
      if (px.isColour(x + col, y + glyphHeight - 1 - row, set ? white : black)) continue;
      return ::testing::AssertionFailure() << "pixel (" << col << ", " << glyphHeight - 1 - row
                                           << ") of the cell at " << x << ", " << y;
    }
  return ::testing::AssertionSuccess();
}

const GlyphRows& glyphOf(int code) { return rasterGlyphs[code - firstGlyphCode]; }

TEST(RasterGlyphs, TellingRowsOfThePublishedFont) {
  const std::pair<int, GlyphRows> rows[] = {
      {32, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {65, {0x00, 0x00, 0xc3, 0xc3, 0xc3, 0xc3, 0xff, 0xc3, 0xc3, 0xc3, 0x66, 0x3c, 0x18}},
      {121, {0xc0, 0x60, 0x60, 0x30, 0x18, 0x3c, 0x66, 0x66, 0xc3, 0x00, 0x00, 0x00, 0x00}},
      {124, {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18}},
      {127, {0xff, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xff}},
  };
  for (const auto& [code, glyph] : rows) EXPECT_EQ(glyphOf(code), glyph) << code;
}

// Letters and digits stand on row 2 with nothing below; only the
// descenders and the underscore use rows 0 and 1.
TEST(RasterGlyphs, OnlyDescendersReachBelowTheBaseLine) {
  // Besides the letters with tails and the underscore, the slash, backslash and bar also reach
  // into the two lowest rows.
  const std::string below = "gjpqy_/\\|";
  for (int code = 33; code < 127; ++code) {
    const GlyphRows& g = glyphOf(code);
    const bool descends = g[0] != 0 || g[1] != 0;
    EXPECT_EQ(descends, below.find(static_cast<char>(code)) != std::string::npos)
        << static_cast<char>(code);
  }
}

TEST_F(RasterFontTest, EveryGlyphRendersItsBitsInItsCell) {
  // Cells start 12 pixels apart across and 16 down, which leaves gaps of 4 and 3 pixels around the
  // 8 x 13 glyphs. Index 17, for example, lands at (14, 18).
  auto cellX = [](int i) { return 2 + (i % 16) * 12; };
  auto cellY = [](int i) { return 2 + (i / 16) * 16; };
  for (int i = 0; i < glyphCount; ++i)
    font.createStamp(static_cast<char>(firstGlyphCode + i))->drawAt(cellX(i), cellY(i));
  const Pixels px = read();
  px.savePpm("glyphs.ppm");
  for (int i = 0; i < glyphCount; ++i)
    EXPECT_TRUE(showsGlyph(px, cellX(i), cellY(i), rasterGlyphs[i]))
        << "code " << firstGlyphCode + i;
  // A cell has 8 * 13 = 104 pixels, so 104 minus those not white is its lit count. If the sum
  // equals the lit pixels of the whole window, none lies in a gap or beyond the grid.
  int lit = 0;
  for (int i = 0; i < glyphCount; ++i)
    lit += 104 - px.countNot(white, cellX(i), cellY(i), cellX(i) + 7, cellY(i) + 12);
  EXPECT_EQ(px.countNot(black), lit) << "nothing outside the cells";
}

TEST_F(RasterFontTest, CodesWithoutAGlyphShowTheHollowBox) {
  // The last entry is 127, the box's own code; the others must give the same picture. Codes from
  // 128 up are negative where char is signed.
  const char codes[] = {'\r',
                        '\t',
                        '\0',
                        static_cast<char>(128),
                        static_cast<char>(200),
                        static_cast<char>(255),
                        static_cast<char>(127)};
  for (int i = 0; i < 7; ++i) font.createStamp(codes[i])->drawAt(10 + 12 * i, 10);
  const Pixels px = read();
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(showsGlyph(px, 10 + 12 * i, 10, glyphOf(127))) << i;
}

TEST_F(RasterFontTest, StampIsAnEightByThirteenCell) {
  const auto stamp = font.createStamp('W');
  EXPECT_EQ(stamp->getWidth(), 8);
  EXPECT_EQ(stamp->getHeight(), 13);
  font.createStamp(' ')->drawAt(50, 50);
  EXPECT_EQ(read().countNot(black), 0) << "a space draws nothing";
}

TEST_F(RasterFontTest, FontsShareOneBlockOfLists) {
  font.createStamp('a')->drawAt(0, 0);
  // The base is read after a stamp has been drawn. Zero is ruled out because glGenLists returns it
  // when it fails.
  const GLuint base = RasterFont::listBase();
  ASSERT_NE(base, 0u);
  RasterFont second;
  second.createStamp('b')->drawAt(20, 0);
  EXPECT_EQ(RasterFont::listBase(), base);
  // One block of 128 names was taken, the first 32 reserved and undefined.
  EXPECT_TRUE(glIsList(base + 32));
  EXPECT_TRUE(glIsList(base + 127));
  // A fresh name right after base + 127 shows that the second font took no block of its own. This
  // counts on the driver handing out names in sequence.
  const GLuint next = glGenLists(1);
  EXPECT_EQ(next, base + 128);
  glDeleteLists(next, 1);
  GLint alignment = 0;
  // Glyph rows are one byte wide, so OpenGL's default alignment of 4 would read them wrongly; the
  // font leaves it at 1.
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 1);
}

TEST_F(RasterFontTest, ColouredStampsKeepTheColourTheyWereMadeWith) {
  font.coloured = true;
  font.setColor(1, 0, 0);
  const auto red = font.createStamp('|');
  // The font turns blue after the red stamp was made, and the stamp must still draw red.
  font.setColor(0, 0, 1);
  red->drawAt(10, 10);
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0], 1);
  EXPECT_EQ(colour[2], 0);
  glColor3f(0, 1, 0);
  font.coloured = false;
  font.createStamp('|')->drawAt(30, 10);
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[1], 1) << "a plain stamp leaves the colour alone";
  const Pixels px = read();
  // The bar's rows are 0x18, so its first lit column is 3: x = 10 + 3 here and 30 + 3 for the
  // plain stamp, which took the current green.
  EXPECT_EQ(px.at(13, 15), (Rgb{255, 0, 0}));
  EXPECT_EQ(px.at(33, 15), (Rgb{0, 255, 0}));
}

TEST_F(RasterFontTest, GlyphIsClippedAtTheEdgeButDroppedWithAnInvalidRasterPosition) {
  font.createStamp('\x7f')->drawAt(windowW - 4, 50); // the box's left half is inside
  font.createStamp('|')->drawAt(50, windowH - 5);    // raster position below the window
  const Pixels px = read();
  // Four columns of the box remain visible: 4 pixels in its top row, 4 in its bottom row and 1 in
  // each of the 11 rows between.
  EXPECT_EQ(px.countNot(black, windowW - 4, 50, windowW - 1, 62), 4 + 11 + 4);
  // The bar's top five rows would fit in the window, but its bottom row falls at windowH + 7. That
  // makes the raster position invalid, and OpenGL then discards the whole bitmap.
  EXPECT_EQ(px.countNot(black, 0, windowH - 20, windowW - 1, windowH - 1), 0);
}

TEST_F(RasterFontTest, StringsAdvanceTenPixelsAndSkipCodesWithoutAList) {
  RasterFont::drawString(20, 40, "I\tI");
  const Pixels px = read();
  EXPECT_TRUE(showsGlyph(px, 20, 27, glyphOf('I')));
  EXPECT_TRUE(showsGlyph(px, 30, 27, glyphOf('I')));
  EXPECT_EQ(px.countNot(black, 40, 20, windowW - 1, 45), 0);
}

} // namespace
} // namespace zrGUI
