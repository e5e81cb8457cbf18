/*
 * Loads a BMP file whole, checks its signature, pixel depth and exact length, and keeps the pixel
 * bytes in their stored order. As the length is settled on loading, looking up a pixel checks only
 * the coordinates.
 */
#include "tests/app/support/Bitmap.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

constexpr std::size_t headerBytes = 54;
constexpr std::size_t widthOffset = 18;
constexpr std::size_t heightOffset = 22;
constexpr std::size_t bitsOffset = 28;
constexpr int bitsPerPixel = 24;

// Goes from the last byte to the first, so the first ends up lowest: 20 03 00 00 in hex gives
// 0x320, or 800. The caller must make sure the bytes exist.
std::int32_t readLittle(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return static_cast<std::int32_t>(value);
}

// Rounds up to a multiple of 4: a width of 5 has 15 bytes of pixels and a row of 16.
std::size_t rowBytes(int width) { return (3 * static_cast<std::size_t>(width) + 3) / 4 * 4; }

} // namespace

std::array<int, 3> Bitmap::rgb(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside");
  // The top row is stored last: with a height of 600, y = 0 reads stored row 599.
  const std::size_t at = rowBytes(width) * static_cast<std::size_t>(height - 1 - y) + 3 * x;
  return {bgr[at + 2], bgr[at + 1], bgr[at]};
}

Bitmap readBitmap(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  if (bytes.size() < headerBytes || bytes[0] != 'B' || bytes[1] != 'M' ||
      readLittle(bytes, bitsOffset, 2) != bitsPerPixel) {
    throw std::runtime_error("not a 24-bit BMP: " + file.string());
  }
  Bitmap bitmap;
  bitmap.width = readLittle(bytes, widthOffset, 4);
  bitmap.height = readLittle(bytes, heightOffset, 4);
  const std::size_t pixels = rowBytes(bitmap.width) * static_cast<std::size_t>(bitmap.height);
  // A negative size makes the product above meaningless, but the sign tests reject it before the
  // lengths are compared.
  if (bitmap.width <= 0 || bitmap.height <= 0 || bytes.size() != headerBytes + pixels) {
    throw std::runtime_error("BMP of the wrong size: " + file.string());
  }
  bitmap.bgr.assign(bytes.begin() + headerBytes, bytes.end());
  return bitmap;
}
