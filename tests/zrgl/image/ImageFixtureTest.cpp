// Pictures written by Pillow and ImageMagick (data/make-fixtures.sh) decode to
// the pattern that went in, at odd widths, in both row orders.

#include "zrgl/image/ImageLoaders.h"
#include "zrgl/image/ReadFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

namespace {
using Colour = std::array<int, 4>;

// The same patterns as make-fixtures.sh; y counts from the top row.
const std::array<std::array<int, 3>, 16> PALETTE16 = {{
    {0, 0, 0},
    {255, 255, 255},
    {200, 30, 40},
    {20, 180, 60},
    {30, 60, 220},
    {250, 220, 10},
    {10, 200, 210},
    {190, 20, 200},
    {120, 120, 120},
    {60, 30, 10},
    {255, 128, 0},
    {128, 0, 255},
    {0, 128, 64},
    {240, 170, 200},
    {90, 140, 30},
    {15, 40, 90},
}};

// The index moves by 3 per column and 5 per row, so neighbours differ: (1, 2) gives 13, the colour
// {240, 170, 200}.
Colour indexed(int x, int y) {
  auto c = PALETTE16[(3 * x + 5 * y) % 16];
  return {c[0], c[1], c[2], 255};
}
// Unequal factors for x and y make swapped axes or channels show up: (1, 0) gives {37, 5, 29} and
// (0, 1) gives {11, 71, 29}.
Colour colour(int x, int y) {
  return {(37 * x + 11 * y) % 256, (5 * x + 71 * y) % 256, (13 * x * y + 29) % 256, 255};
}
// Over 5 x 3 pixels alpha runs from 5 to 245, so a loader that filled in 255 would be caught.
Colour colourAlpha(int x, int y) {
  Colour c = colour(x, y);
  c[3] = (50 * x + 20 * y + 5) % 256;
  return c;
}
Colour grey(int x, int y) {
  int g = (40 * x + 17 * y) % 256;
  return {g, g, g, 255};
}
// A checkerboard inverted in every third column: row 0 begins white, white, black, black.
Colour bit(int x, int y) {
  int v = 255 * (((x ^ y) & 1) ^ (x % 3 == 0));
  return {v, v, v, 255};
}

using Loader = int (*)(const char*, PixelArray*, int*, int*, bool);

// The pattern returns the expected colour for column x and row y, counted from the top whichever
// row order is loaded.
struct Fixture {
  const char* file;
  Loader load;
  Colour (*pattern)(int, int);
  int width, height;
};

// The pattern states the expected colours, not how the file stores them: im-rgb-rle-7x4.tga is
// compared with the palette pattern. Width 5 at 24 bits makes rows of 15 bytes, which a bitmap
// pads to 16.
const Fixture FIXTURES[] = {
    {"pil-rgb-5x3.bmp", loadBMP, colour, 5, 3},
    {"pil-indexed-7x4.bmp", loadBMP, indexed, 7, 4},
    {"pil-bit-13x3.bmp", loadBMP, bit, 13, 3},
    {"im-rgb-5x3.bmp", loadBMP, colour, 5, 3},
    {"im-rgb-bmp3-5x3.bmp", loadBMP, colour, 5, 3},
    {"im-indexed4-7x4.bmp", loadBMP, indexed, 7, 4},
    {"im-indexed-rle-7x4.bmp", loadBMP, indexed, 7, 4},
    {"pil-indexed-5x3.pcx", loadPCX, indexed, 5, 3},
    {"pil-grey-7x4.pcx", loadPCX, grey, 7, 4},
    {"im-indexed-7x4.pcx", loadPCX, indexed, 7, 4},
    {"pil-rgb-5x3.tga", loadTGA, colour, 5, 3},
    {"pil-rgba-5x3.tga", loadTGA, colourAlpha, 5, 3},
    {"pil-rgb-rle-7x4.tga", loadTGA, colour, 7, 4},
    {"pil-grey-5x3.tga", loadTGA, grey, 5, 3},
    {"pil-grey-rle-7x4.tga", loadTGA, grey, 7, 4},
    {"pil-indexed-5x3.tga", loadTGA, indexed, 5, 3},
    {"pil-indexed-rle-7x4.tga", loadTGA, indexed, 7, 4},
    {"im-rgb-top-5x3.tga", loadTGA, colour, 5, 3},
    {"im-rgb-rle-7x4.tga", loadTGA, indexed, 7, 4},
};

// Without the environment variable the path starts at the working directory, so the tests must
// then run from the source root.
std::string pathOf(const char* file) {
  const char* root = std::getenv("TALVORO_SOURCE_DIR");
  return std::string(root ? root : ".") + "/tests/zrgl/image/data/" + file;
}

// The row is the one in the array, not the picture's y. With width 5, column 2 of row 1 starts at
// byte (5 + 2) * 4 = 28.
Colour pixelAt(const PixelArray& p, int width, int x, int row) {
  const std::uint8_t* q = &p[(static_cast<std::size_t>(row) * width + x) * 4];
  return {q[0], q[1], q[2], q[3]};
}

class ImageFixture : public testing::TestWithParam<Fixture> {};

TEST_P(ImageFixture, DecodesThePatternInBothRowOrders) {
  const Fixture& f = GetParam();
  for (bool topRowFirst : {true, false}) {
    PixelArray pixels;
    int width = 0, height = 0;
    // These are fatal checks because the loop below indexes the array by the size; a short array
    // would be read past its end.
    ASSERT_EQ(f.load(pathOf(f.file).c_str(), &pixels, &width, &height, topRowFirst), IMAGE_DECODED);
    ASSERT_EQ(width, f.width);
    ASSERT_EQ(height, f.height);
    ASSERT_EQ(pixels.size(), std::size_t(4 * width * height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // With the bottom row first, the picture's top line is the last in the array: for height
        // 3, y = 0 is row 2.
        int row = topRowFirst ? y : height - 1 - y;
        ASSERT_EQ(pixelAt(pixels, width, x, row), f.pattern(x, y))
            << "x " << x << " y " << y << " topRowFirst " << topRowFirst;
      }
  }
}

TEST_P(ImageFixture, NullPixelsGiveTheSizeOnly) {
  const Fixture& f = GetParam();
  int width = 0, height = 0;
  EXPECT_EQ(f.load(pathOf(f.file).c_str(), nullptr, &width, &height, true), IMAGE_SIZE_ONLY);
  EXPECT_EQ(width, f.width);
  EXPECT_EQ(height, f.height);
}

// However a file is cut short, the reader either fails or (when only unused
// bytes were lost) decodes the same picture as from the whole file.
TEST_P(ImageFixture, EveryTruncationFailsOrDecodesTheSamePicture) {
  const Fixture& f = GetParam();
  auto bytes = readWholeFile(pathOf(f.file).c_str());
  ASSERT_TRUE(bytes);
  // The decoder is matched to the fixture's loader, with Targa as the remaining case, so a loader
  // for another format needs its own branch here.
  auto decode = f.load == loadBMP ? decodeBMP : f.load == loadPCX ? decodePCX : decodeTGA;
  PixelArray whole;
  int w, h;
  ASSERT_EQ(decode(*bytes, &whole, &w, &h, true), IMAGE_DECODED);
  // Lengths run from an empty file to one byte short of the whole. Each cut gets a fresh array, so
  // no pixels carry over from an earlier decode.
  for (std::size_t n = 0; n < bytes->size(); ++n) {
    PixelArray part;
    int result = decode(FileBytes(bytes->data(), n), &part, &w, &h, true);
    if (result == IMAGE_DECODED)
      EXPECT_EQ(part, whole) << "cut at " << n;
    else
      EXPECT_EQ(result, IMAGE_FAILED) << "cut at " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(WrittenByOtherPrograms, ImageFixture, testing::ValuesIn(FIXTURES),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so pil-rgb-5x3.bmp becomes pil_rgb_5x3_bmp. File names must
                           // still differ after this replacement.
                           std::string name = info.param.file;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(ImageLoaders, MissingFileFailsAndWritesNothing) {
  // No picture has a size of -7, so any write to these variables would show, even a write of zero.
  int width = -7, height = -7;
  PixelArray pixels;
  for (Loader load : {loadBMP, loadPCX, loadTGA}) {
    EXPECT_EQ(load("no-such-file.img", &pixels, &width, &height, true), IMAGE_FAILED);
    EXPECT_EQ(width, -7);
    EXPECT_EQ(height, -7);
  }
}
} // namespace
