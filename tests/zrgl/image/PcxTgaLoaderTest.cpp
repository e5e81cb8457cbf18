// PCX and Targa files built byte by byte: the runs, packets, pixel depths and
// layouts of both formats, and the variants and damage that must fail.

#include "tests/zrgl/image/ByteWriter.h"
#include "zrgl/image/ImageLoaders.h"

#include <gtest/gtest.h>

namespace {
using Pixels = std::vector<std::vector<int>>;

Pixels toPixels(const PixelArray& p) {
  Pixels out;
  for (std::size_t i = 0; i + 3 < p.size(); i += 4)
    out.push_back({p[i], p[i + 1], p[i + 2], p[i + 3]});
  return out;
}

Pixels decodeWith(decltype(decodePCX) decode, const ByteWriter& file, int* result = nullptr,
                  bool topRowFirst = true) {
  PixelArray p;
  int width = 0, height = 0;
  int r = decode(file.bytes, &p, &width, &height, topRowFirst);
  if (result) *result = r;
  return r == IMAGE_DECODED ? toPixels(p) : Pixels{};
}

// PCX of width x height with `bytesPerLine`, `data` and the palette entry i
// being (i, 2i, 3i) modulo 256.
ByteWriter pcx(int width, int height, int bytesPerLine, const std::vector<int>& data,
               int planes = 1, int marker = 12) {
  ByteWriter w;
  w.u8({10, 5, 1, 8}).u16(0).u16(0).u16(width - 1).u16(height - 1).zeros(128 - 12);
  w.bytes[65] = static_cast<std::uint8_t>(planes);
  w.bytes[66] = static_cast<std::uint8_t>(bytesPerLine & 0xFF);
  w.bytes[67] = static_cast<std::uint8_t>(bytesPerLine >> 8);
  for (int b : data) w.u8({b});
  w.u8({marker});
  for (int i = 0; i < 256; ++i) w.u8({i, 2 * i, 3 * i});
  return w;
}

std::vector<int> pcxEntry(int i) { return {i, (2 * i) % 256, (3 * i) % 256, 255}; }

TEST(PcxLoader, RunsAndLinesLongerThanTheWidth) {
  // 3 x 2, 4 bytes a line: 0xC4 9 gives four 9s, filling line 0 (its pad
  // included); then a run of 0xC2 5 crossing nothing and literals 6 7.
  auto file = pcx(3, 2, 4, {0xC4, 9, 0xC2, 5, 6, 7});
  EXPECT_EQ(decodeWith(decodePCX, file),
            (Pixels{pcxEntry(9), pcxEntry(9), pcxEntry(9), pcxEntry(5), pcxEntry(5), pcxEntry(6)}));
  // A run may go on into the next line.
  EXPECT_EQ(decodeWith(decodePCX, pcx(2, 2, 2, {0xC3, 4, 8})),
            (Pixels{pcxEntry(4), pcxEntry(4), pcxEntry(4), pcxEntry(8)}));
}

TEST(PcxLoader, RowsAreStoredTopDown) {
  auto file = pcx(1, 2, 1, {1, 2});
  EXPECT_EQ(decodeWith(decodePCX, file, nullptr, true), (Pixels{pcxEntry(1), pcxEntry(2)}));
  EXPECT_EQ(decodeWith(decodePCX, file, nullptr, false), (Pixels{pcxEntry(2), pcxEntry(1)}));
}

TEST(PcxLoader, VariantsAndDamageFail) {
  struct Case {
    const char* what;
    ByteWriter file;
  } cases[] = {
      {"no palette marker", pcx(1, 1, 1, {1}, 1, 11)},
      {"three planes", pcx(1, 1, 1, {1, 2, 3}, 3)},
      {"line shorter than the width", pcx(2, 1, 1, {1, 2})},
      {"data end before the picture", pcx(2, 2, 2, {1, 2, 3})},
  };
  for (const Case& c : cases) {
    int result = -5;
    decodeWith(decodePCX, c.file, &result);
    EXPECT_EQ(result, IMAGE_FAILED) << c.what;
  }
}

// Targa header for width x height.
ByteWriter tga(int type, int width, int height, int bits, int descriptor = 0, int idLength = 0,
               int mapLength = 0, int entryBits = 0) {
  ByteWriter w;
  w.u8({idLength, mapLength > 0 ? 1 : 0, type}).u16(0).u16(mapLength).u8({entryBits});
  w.u16(0).u16(0).u16(width).u16(height).u8({bits, descriptor});
  return w;
}

TEST(TgaLoader, TrueColourDepths) {
  auto w16 = tga(2, 2, 1, 16).u16(0x7FFF).u16(0x7C00);
  EXPECT_EQ(decodeWith(decodeTGA, w16), (Pixels{{248, 248, 248, 255}, {248, 0, 0, 255}}));
  auto w32 = tga(2, 1, 1, 32).u8({1, 2, 3, 4});
  EXPECT_EQ(decodeWith(decodeTGA, w32), (Pixels{{3, 2, 1, 4}}));
  auto w24 = tga(2, 1, 1, 24, 0, 5).u8({9, 9, 9, 9, 9}).u8({1, 2, 3}); // 5-byte image ID
  EXPECT_EQ(decodeWith(decodeTGA, w24), (Pixels{{3, 2, 1, 255}}));
}

TEST(TgaLoader, PacketsRepeatOrListValuesAndMayCrossRows) {
  // 3 x 3 grey, bottom-up: 0x83 run of four 7s, 0x02 three literals, then a
  // run of two.
  auto file = tga(11, 3, 3, 8).u8({0x83, 7, 0x02, 1, 2, 3, 0x81, 5});
  Pixels bottomUp = decodeWith(decodeTGA, file, nullptr, false);
  std::vector<int> expected = {7, 7, 7, 7, 1, 2, 3, 5, 5};
  ASSERT_EQ(bottomUp.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(bottomUp[i][0], expected[i]) << i;
}

TEST(TgaLoader, TopDownFlagAndColourMap) {
  // Colour map of two 24-bit entries; rows top-down.
  auto file = tga(1, 1, 2, 8, 0x20, 0, 2, 24).u8({1, 2, 3, 4, 5, 6}).u8({1, 0});
  EXPECT_EQ(decodeWith(decodeTGA, file, nullptr, true), (Pixels{{6, 5, 4, 255}, {3, 2, 1, 255}}));
}

TEST(TgaLoader, VariantsAndDamageFail) {
  struct Case {
    const char* what;
    ByteWriter file;
  } cases[] = {
      {"type 0", tga(0, 1, 1, 24)},
      {"colour-mapped without a map", tga(1, 1, 1, 8).u8({0})},
      {"index outside the map", tga(1, 1, 1, 8, 0, 0, 1, 24).u8({1, 2, 3}).u8({1})},
      {"8-bit true colour", tga(2, 1, 1, 8).u8({0})},
      {"packet past the picture", tga(10, 2, 1, 24).u8({0x82, 1, 2, 3})},
      {"data end early", tga(2, 2, 1, 24).u8({1, 2, 3})},
      {"huge size, tiny file", tga(10, 30000, 30000, 24).u8({0xFF, 1, 2, 3})},
      {"negative width", tga(2, -1, 1, 24).u8({1, 2, 3})},
  };
  for (const Case& c : cases) {
    int result = -5;
    decodeWith(decodeTGA, c.file, &result);
    EXPECT_EQ(result, IMAGE_FAILED) << c.what;
  }
}

// The size-only call refuses a picture that its file is too short to hold,
// as decoding does, and both deliver the size.
TEST(PcxTgaLoader, SizeOnlyCallAgreesWithDecoding) {
  struct Case {
    const char* what;
    decltype(decodePCX)* decode;
    ByteWriter file;
    int width, height, decoded;
  } cases[] = {
      {"PCX, huge size, tiny file", decodePCX, pcx(60000, 60000, 60000, {0xFF, 1}), 60000, 60000,
       IMAGE_FAILED},
      {"PCX", decodePCX, pcx(2, 1, 2, {1, 2}), 2, 1, IMAGE_DECODED},
      {"Targa, huge size, tiny file", decodeTGA, tga(10, 30000, 30000, 24).u8({0xFF, 1, 2, 3}),
       30000, 30000, IMAGE_FAILED},
      {"Targa", decodeTGA, tga(2, 1, 1, 24).u8({1, 2, 3}), 1, 1, IMAGE_DECODED},
  };
  for (const Case& c : cases) {
    PixelArray pixels;
    int width = 0, height = 0;
    EXPECT_EQ(c.decode(c.file.bytes, &pixels, &width, &height, true), c.decoded) << c.what;
    width = height = 0;
    EXPECT_EQ(c.decode(c.file.bytes, nullptr, &width, &height, true),
              c.decoded == IMAGE_DECODED ? IMAGE_SIZE_ONLY : IMAGE_FAILED)
        << c.what;
    EXPECT_EQ(width, c.width) << c.what;
    EXPECT_EQ(height, c.height) << c.what;
  }
}
} // namespace
