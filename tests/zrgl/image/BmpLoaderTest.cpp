// Bitmaps built byte by byte: the header forms, the row layouts, the RLE
// escapes, and the variants and damage that must give IMAGE_FAILED.

#include "tests/zrgl/image/ByteWriter.h"
#include "zrgl/image/ImageLoaders.h"

#include <gtest/gtest.h>

namespace {
using Pixels = std::vector<std::vector<int>>; // RGBA rows as the array holds them

// A Windows bitmap: 40-byte header, a palette of `palette` entries, `data`.
ByteWriter windowsBitmap(int width, int height, int bits, int compression, int palette,
                         const std::vector<int>& data) {
  ByteWriter w;
  int dataOffset = 54 + 4 * palette;
  w.u8({'B', 'M'}).u32(dataOffset + data.size()).u32(0).u32(dataOffset);
  w.u32(40).u32(width).u32(height).u16(1).u16(bits).u32(compression);
  w.u32(data.size()).u32(2835).u32(2835).u32(palette).u32(0);
  for (int i = 0; i < palette; ++i) w.u8({i, 10 * i, 100 + i, 0}); // blue, green, red
  for (int b : data) w.u8({b});
  return w;
}

std::vector<int> entry(int i) { return {100 + i, 10 * i, i, 255}; }

Pixels decode(const ByteWriter& file, bool topRowFirst = false, int* result = nullptr) {
  PixelArray p;
  int width = 0, height = 0;
  int r = decodeBMP(file.bytes, &p, &width, &height, topRowFirst);
  if (result) *result = r;
  Pixels out;
  if (r != IMAGE_DECODED) return out;
  for (int i = 0; i < width * height; ++i)
    out.push_back({p[4 * i], p[4 * i + 1], p[4 * i + 2], p[4 * i + 3]});
  return out;
}

TEST(BmpLoader, TwentyFourBitRowsKeepTheirOrderAndPadding) {
  // 3 x 2: each row of 9 bytes is padded to 12.
  auto file = windowsBitmap(3, 2, 24, 0, 0, {1,  2,  3,  4,  5,  6,  7,  8,  9,  0, 0, 0,
                                             11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0});
  Pixels bottomFirst = {{3, 2, 1, 255},    {6, 5, 4, 255},    {9, 8, 7, 255},
                        {13, 12, 11, 255}, {16, 15, 14, 255}, {19, 18, 17, 255}};
  EXPECT_EQ(decode(file), bottomFirst);
  Pixels topFirst = decode(file, true);
  ASSERT_EQ(topFirst.size(), 6u);
  EXPECT_EQ(topFirst[3], bottomFirst[0]); // the file's first row is the bottom row
  EXPECT_EQ(topFirst[0], bottomFirst[3]);
}

TEST(BmpLoader, NegativeHeightMeansTopDownRows) {
  auto file = windowsBitmap(1, -2, 24, 0, 0, {1, 2, 3, 0, 4, 5, 6, 0});
  EXPECT_EQ(decode(file, true), (Pixels{{3, 2, 1, 255}, {6, 5, 4, 255}}));
}

TEST(BmpLoader, PalettedRowsAtWidthsThatLeaveBitsOver) {
  // 1 bit, width 3: 0b101 then padding; 4 bits, width 3: 0x12, 0x3_.
  EXPECT_EQ(decode(windowsBitmap(3, 1, 1, 0, 2, {0b10100000, 0, 0, 0})),
            (Pixels{entry(1), entry(0), entry(1)}));
  EXPECT_EQ(decode(windowsBitmap(3, 1, 4, 0, 4, {0x12, 0x30, 0, 0})),
            (Pixels{entry(1), entry(2), entry(3)}));
  EXPECT_EQ(decode(windowsBitmap(2, 1, 8, 0, 8, {7, 5, 0, 0})), (Pixels{entry(7), entry(5)}));
}

TEST(BmpLoader, OS2HeaderTakesSixteenBitSizesAndThreeBytePalette) {
  ByteWriter w;
  w.u8({'B', 'M'}).u32(0).u32(0).u32(26 + 6).u32(12).u16(2).u16(1).u16(1).u16(8);
  w.u8({1, 2, 3, 4, 5, 6}); // two entries: blue, green, red
  w.u8({1, 0, 0, 0});
  EXPECT_EQ(decode(w), (Pixels{{6, 5, 4, 255}, {3, 2, 1, 255}}));
}

TEST(BmpLoader, Rle8RunsLiteralsAndEscapes) {
  // Row 0: run (3, 7), literal (0, 3) 1 2 3 + pad, end of line;
  // row 1: delta (0, 2) right 2, run (1, 4), end of bitmap.
  auto file = windowsBitmap(6, 3, 8, 1, 8, {3, 7, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 2, 0, 1, 4, 0, 1});
  Pixels expected = {entry(7), entry(7), entry(7), entry(1), entry(2), entry(3),
                     entry(0), entry(0), entry(4), entry(0), entry(0), entry(0),
                     entry(0), entry(0), entry(0), entry(0), entry(0), entry(0)};
  EXPECT_EQ(decode(file), expected);
}

TEST(BmpLoader, Rle4AlternatesNibbles) {
  // Run (5, 0x12), end of line; literal (0, 3) 0x34 0x50 (2 bytes, even: no pad).
  auto file = windowsBitmap(5, 2, 4, 2, 6, {5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 1});
  Pixels expected = {entry(1), entry(2), entry(1), entry(2), entry(1),
                     entry(3), entry(4), entry(5), entry(0), entry(0)};
  EXPECT_EQ(decode(file), expected);
}

TEST(BmpLoader, RlePixelsPastTheRowAreDropped) {
  // Encoders write a row's pad bytes as pixels: (3, 1) on a row of 2.
  auto file = windowsBitmap(2, 2, 8, 1, 2, {3, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 1});
  EXPECT_EQ(decode(file), (Pixels{entry(1), entry(1), entry(1), entry(0)}));
}

TEST(BmpLoader, UndecodedVariantsAndDamageFail) {
  struct Case {
    const char* what;
    ByteWriter file;
  } cases[] = {
      {"16 bits", windowsBitmap(1, 1, 16, 0, 0, {0, 0, 0, 0})},
      {"bit fields", windowsBitmap(1, 1, 32, 3, 0, {0, 0, 0, 0})},
      {"top-down RLE", windowsBitmap(1, -1, 8, 1, 1, {1, 0, 0, 1})},
      {"index outside the palette", windowsBitmap(1, 1, 8, 0, 2, {5, 0, 0, 0})},
      {"delta out of the picture", windowsBitmap(2, 1, 8, 1, 1, {0, 2, 3, 0, 0, 1})},
      {"RLE data end early", windowsBitmap(2, 2, 8, 1, 1, {2, 0, 0, 0})},
      {"rows end early", windowsBitmap(2, 2, 24, 0, 0, {1, 2, 3, 4, 5, 6, 0, 0})},
      {"huge size, tiny file", windowsBitmap(60000, 60000, 8, 1, 1, {0, 1})},
  };
  for (const Case& c : cases) {
    int result = -5;
    decode(c.file, false, &result);
    EXPECT_EQ(result, IMAGE_FAILED) << c.what;
  }
}

// The size-only call refuses what decoding refuses for the picture's size
// alone. An end-of-line pair adds no pixel, so rows of nothing else hold far
// fewer pixels than a picture of 1024 x 1024 needs.
TEST(BmpLoader, SizeOnlyCallAgreesWithDecoding) {
  struct Case {
    const char* what;
    ByteWriter file;
    int width, height, decoded;
  } cases[] = {
      {"1024 rows of an end of line", windowsBitmap(1024, 1024, 8, 1, 1, std::vector<int>(2048, 0)),
       1024, 1024, IMAGE_FAILED},
      {"huge size, tiny file", windowsBitmap(60000, 60000, 8, 1, 1, {0, 1}), 60000, 60000,
       IMAGE_FAILED},
      {"64 rows of an end of line", windowsBitmap(64, 64, 8, 1, 1, std::vector<int>(128, 0)), 64,
       64, IMAGE_DECODED},
  };
  for (const Case& c : cases) {
    PixelArray pixels;
    int width = 0, height = 0;
    EXPECT_EQ(decodeBMP(c.file.bytes, &pixels, &width, &height, false), c.decoded) << c.what;
    EXPECT_EQ(pixels.size(), c.decoded == IMAGE_DECODED ? 4u * c.width * c.height : 0u) << c.what;
    width = height = 0;
    EXPECT_EQ(decodeBMP(c.file.bytes, nullptr, &width, &height, false),
              c.decoded == IMAGE_DECODED ? IMAGE_SIZE_ONLY : IMAGE_FAILED)
        << c.what;
    EXPECT_EQ(width, c.width) << c.what;
    EXPECT_EQ(height, c.height) << c.what;
  }
}

TEST(BmpLoader, SizeIsDeliveredBeforeAVariantIsRejected) {
  auto file = windowsBitmap(3, 2, 16, 0, 0, {});
  PixelArray pixels;
  int width = 0, height = 0;
  EXPECT_EQ(decodeBMP(file.bytes, &pixels, &width, &height, false), IMAGE_FAILED);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_TRUE(pixels.empty());

  file.bytes[0] = 'X'; // no "BM": nothing written
  width = height = 0;
  EXPECT_EQ(decodeBMP(file.bytes, &pixels, &width, &height, false), IMAGE_FAILED);
  EXPECT_EQ(width, 0);
}
} // namespace
