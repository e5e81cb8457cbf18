// Windows and OS/2 bitmaps: uncompressed 1, 4, 8, 24 and 32 bits per pixel,
// RLE8 and RLE4. Bit fields and 16-bit pixels are not decoded.

#include "zrgl/image/BmpRle.h"
#include "zrgl/image/ByteCursor.h"
#include "zrgl/image/ImageLoaders.h"
#include "zrgl/image/ReadFile.h"
#include "zrgl/image/RgbaImage.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {
constexpr std::uint16_t bmpMagic = 0x4D42; // "BM"
constexpr std::size_t dataOffsetField = 10;
constexpr std::size_t headerStart = 14;
constexpr std::uint32_t coreHeaderSize = 12; // the OS/2 form, 16-bit sizes, 3-byte palette
constexpr std::uint32_t infoHeaderSize = 40; // the Windows form and its longer versions
constexpr std::uint32_t maxHeaderSize = 124;

enum Compression : std::uint32_t { UNCOMPRESSED = 0, RLE8 = 1, RLE4 = 2 };

// The worst cases of pixels per byte of data: a 1-bit row, and the RLE pair
// (255, v); pictures whose escapes would skip more than that are refused.
constexpr std::size_t maxPixelsPerBytePlain = 8;
constexpr std::size_t maxPixelsPerByteRle = 128;

struct BmpHeader {
  std::size_t dataOffset = 0;
  std::size_t paletteOffset = 0;
  std::size_t paletteEntryBytes = 0;
  std::size_t colourCount = 0; // palette entries the header announces, 0 for "all"
  int width = 0;
  int height = 0; // positive: rows stored bottom-up
  bool topDown = false;
  int bits = 0;
  std::uint32_t compression = UNCOMPRESSED;
};

std::optional<BmpHeader> readHeader(ByteCursor& in) {
  BmpHeader h;
  in.seek(dataOffsetField);
  h.dataOffset = in.u32();
  std::uint32_t size = in.u32();
  h.paletteOffset = headerStart + size;
  if (size == coreHeaderSize) {
    h.width = in.u16(), h.height = in.u16();
    in.skip(2); // planes
    h.bits = in.u16();
    h.paletteEntryBytes = 3;
    return h;
  }
  if (size < infoHeaderSize || size > maxHeaderSize) return std::nullopt;
  h.width = in.i32();
  std::int32_t height = in.i32();
  if (h.width <= 0 || height == 0 || height == INT_MIN) return std::nullopt;
  h.topDown = height < 0;
  h.height = h.topDown ? -height : height;
  in.skip(2); // planes
  h.bits = in.u16();
  h.compression = in.u32();
  in.skip(12); // image size, resolution
  h.colourCount = in.u32();
  h.paletteEntryBytes = 4;
  return h;
}

bool decodable(const BmpHeader& h) {
  switch (h.compression) {
  case UNCOMPRESSED:
    return h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 24 || h.bits == 32;
  case RLE8: return h.bits == 8 && !h.topDown;
  case RLE4: return h.bits == 4 && !h.topDown;
  default: return false;
  }
}

std::vector<ImagePixel> readPalette(ByteCursor& in, const BmpHeader& h) {
  std::vector<ImagePixel> palette;
  if (h.bits > 8) return palette;
  std::size_t count = std::size_t{1} << h.bits;
  if (h.colourCount != 0 && h.colourCount < count) count = h.colourCount;
  // OS/2 files may hold fewer entries than their depth allows: up to the data.
  if (h.paletteEntryBytes == 3 && h.dataOffset > h.paletteOffset)
    count = std::min(count, (h.dataOffset - h.paletteOffset) / 3);
  in.seek(h.paletteOffset);
  for (std::size_t i = 0; i < count; ++i) {
    auto e = in.take(h.paletteEntryBytes); // blue, green, red[, reserved]
    palette.push_back({e[2], e[1], e[0], opaque});
  }
  return palette;
}

ImagePixel lookUp(const std::vector<ImagePixel>& palette, unsigned index) {
  if (index >= palette.size()) throw MalformedInput("index outside the palette");
  return palette[index];
}

ImagePixel pixelAt(std::span<const std::uint8_t> row, int x, int bits,
                   const std::vector<ImagePixel>& palette) {
  switch (bits) {
  case 1: return lookUp(palette, (row[x / 8] >> (7 - x % 8)) & 1);
  case 4: return lookUp(palette, x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
  case 8: return lookUp(palette, row[x]);
  case 24: return {row[3 * x + 2], row[3 * x + 1], row[3 * x], opaque};
  default: return {row[4 * x + 2], row[4 * x + 1], row[4 * x], opaque}; // 32: fourth byte unused
  }
}

// Rows are padded to a multiple of 4 bytes; the last one may lack its pad.
void decodeUncompressed(ByteCursor& in, const BmpHeader& h, const std::vector<ImagePixel>& palette,
                        RgbaImage& image) {
  std::size_t rowBits = static_cast<std::size_t>(h.width) * h.bits;
  std::size_t stride = (rowBits + 31) / 32 * 4;
  for (int y = 0; y < h.height; ++y) {
    in.seek(h.dataOffset + y * stride);
    auto row = in.take((rowBits + 7) / 8);
    for (int x = 0; x < h.width; ++x) image.set(y, x, pixelAt(row, x, h.bits, palette));
  }
}

int decode(FileBytes file, PixelArray* pixels, int* width, int* height, bool topRowFirst) {
  ByteCursor in(file);
  if (in.u16() != bmpMagic) return IMAGE_FAILED;
  std::optional<BmpHeader> h = readHeader(in);
  if (!h || h->width <= 0 || h->height <= 0) return IMAGE_FAILED;
  if (width) *width = h->width;
  if (height) *height = h->height;
  if (!decodable(*h)) return IMAGE_FAILED;
  bool rle = h->compression != UNCOMPRESSED;
  std::size_t pixelsPerByte = rle ? maxPixelsPerByteRle : maxPixelsPerBytePlain;
  if (!pictureFitsFile(h->width, h->height, file.size(), pixelsPerByte)) return IMAGE_FAILED;
  if (!pixels) return IMAGE_SIZE_ONLY;

  std::vector<ImagePixel> palette = readPalette(in, *h);
  // Pixels that RLE escapes skip take the first palette entry.
  ImagePixel fill = palette.empty() ? ImagePixel{0, 0, 0, opaque} : palette[0];
  RgbaImage image(h->width, h->height, file.size(), pixelsPerByte, !h->topDown, topRowFirst, fill);
  if (rle) {
    in.seek(h->dataOffset);
    decodeBmpRle(in, h->bits, palette, image);
  } else {
    decodeUncompressed(in, *h, palette, image);
  }
  return deliver(std::move(image), pixels);
}
} // namespace

int decodeBMP(FileBytes file, PixelArray* pixels, int* width, int* height, bool topRowFirst) {
  return failOnMalformed([&] { return decode(file, pixels, width, height, topRowFirst); },
                         IMAGE_FAILED);
}

int loadBMP(const char* fileName, PixelArray* pixels, int* width, int* height, bool topRowFirst) {
  return loadImageFile(fileName, decodeBMP, pixels, width, height, topRowFirst);
}
