/*
 * Builds the pixel array of a picture after checking its size against its file. The constructor
 * fixes the row order and paints every pixel with the fill, so pixels a decoder never sets are
 * still defined. set() then overwrites single pixels, and deliver() moves the finished array to
 * the caller.
 */
#include "zrgl/image/RgbaImage.h"

#include "zrgl/image/ByteCursor.h"
#include "zrgl/image/ImageLoaders.h"

#include <cassert>
#include <climits>

namespace {
constexpr std::size_t bytesPerPixel = 4;
// Row and column indices are ints and byte offsets must not overflow them.
constexpr std::size_t maxPixels = INT_MAX / bytesPerPixel;
} // namespace

bool pictureFitsFile(int width, int height, std::size_t fileBytes, std::size_t pixelsPerByte) {
  if (width <= 0 || height <= 0) return false;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // The division rounds down: at 64 pixels per byte, 100 bytes admit up to 6463 pixels.
  return count <= maxPixels && count / pixelsPerByte <= fileBytes;
}

// Rows flip when stored and wanted order differ: bottom-up with topRowFirst true puts stored row 0
// at array row height - 1.
RgbaImage::RgbaImage(int width, int height, std::size_t fileBytes, std::size_t pixelsPerByte,
                     bool storedBottomUp, bool topRowFirst, ImagePixel fill)
    : width_(width), height_(height), flipRows_(storedBottomUp == topRowFirst) {
  // Must come before the resize, which would otherwise allocate whatever size the header claims.
  if (!pictureFitsFile(width, height, fileBytes, pixelsPerByte))
    throw MalformedInput("picture empty or larger than its file can hold");
  std::size_t count = pixelCount();
  bytes_.resize(count * bytesPerPixel);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* p = &bytes_[i * bytesPerPixel];
    p[0] = fill.r, p[1] = fill.g, p[2] = fill.b, p[3] = fill.a;
  }
}

void RgbaImage::set(int row, int column, ImagePixel colour) {
  assert(row >= 0 && row < height_ && column >= 0 && column < width_);
  int arrayRow = flipRows_ ? height_ - 1 - row : row;
  std::uint8_t* p = &bytes_[(static_cast<std::size_t>(arrayRow) * width_ + column) * 4];
  p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = colour.a;
}

int deliver(RgbaImage&& image, std::vector<std::uint8_t>* pixels) {
  *pixels = std::move(image).release();
  return IMAGE_DECODED;
}
