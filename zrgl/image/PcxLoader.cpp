// PCX pictures of one 8-bit colour plane with the 256-colour palette at the
// end of the file. Several planes (16-colour and 24-bit pictures) are not
// decoded.

#include "zrgl/image/ByteCursor.h"
#include "zrgl/image/ImageLoaders.h"
#include "zrgl/image/ReadFile.h"
#include "zrgl/image/RgbaImage.h"

#include <algorithm>

namespace {
constexpr std::uint8_t manufacturer = 10;
constexpr std::uint8_t version = 5;
constexpr std::uint8_t rleEncoding = 1;
constexpr std::uint8_t bitsPerPixel = 8;
constexpr std::size_t headerSize = 128;
constexpr std::size_t planesField = 65;
// The palette: a marker byte and 256 entries of red, green, blue at the end.
constexpr std::uint8_t paletteMarker = 12;
constexpr std::size_t paletteEntries = 256;
constexpr std::size_t paletteBlock = 1 + 3 * paletteEntries;

// A byte with both top bits set repeats the next byte (byte & 63) times.
constexpr std::uint8_t runFlag = 0xC0;
constexpr std::uint8_t runCount = 0x3F;
constexpr std::size_t maxPixelsPerByte = 32; // 63 pixels for 2 bytes

struct PcxHeader {
  int width = 0, height = 0;
  int planes = 0;
  int bytesPerLine = 0;
};

bool hasPalette(FileBytes file) {
  return file.size() >= headerSize + paletteBlock &&
         file[file.size() - paletteBlock] == paletteMarker;
}

std::vector<ImagePixel> readPalette(FileBytes file) {
  ByteCursor in(file, file.size() - paletteBlock + 1);
  std::vector<ImagePixel> palette;
  for (std::size_t i = 0; i < paletteEntries; ++i) {
    auto e = in.take(3);
    palette.push_back({e[0], e[1], e[2], opaque});
  }
  return palette;
}

// The data are one stream of height lines of bytesPerLine indices each, of
// which the first width are pixels; runs may go on from one line to the next.
void decodeLines(ByteCursor& in, const PcxHeader& h, const std::vector<ImagePixel>& palette,
                 RgbaImage& image) {
  std::size_t total = static_cast<std::size_t>(h.bytesPerLine) * h.height;
  std::size_t n = 0;
  while (n < total) {
    std::uint8_t value = in.u8();
    std::size_t count = 1;
    if ((value & runFlag) == runFlag) count = value & runCount, value = in.u8();
    for (std::size_t end = std::min(total, n + count); n < end; ++n) {
      int x = static_cast<int>(n % h.bytesPerLine);
      if (x < h.width) image.set(static_cast<int>(n / h.bytesPerLine), x, palette[value]);
    }
  }
}

int decode(FileBytes file, PixelArray* pixels, int* width, int* height, bool topRowFirst) {
  ByteCursor in(file);
  auto id = in.take(4);
  if (id[0] != manufacturer || id[1] != version || id[2] != rleEncoding || id[3] != bitsPerPixel)
    return IMAGE_FAILED;
  int xMin = in.u16(), yMin = in.u16(), xMax = in.u16(), yMax = in.u16();
  if (xMax < xMin || yMax < yMin) return IMAGE_FAILED;
  PcxHeader h;
  h.width = xMax - xMin + 1;
  h.height = yMax - yMin + 1;
  in.seek(planesField);
  h.planes = in.u8();
  h.bytesPerLine = in.u16();
  if (width) *width = h.width;
  if (height) *height = h.height;
  if (h.planes != 1 || h.bytesPerLine < h.width || !hasPalette(file) ||
      !pictureFitsFile(h.width, h.height, file.size(), maxPixelsPerByte))
    return IMAGE_FAILED;
  if (!pixels) return IMAGE_SIZE_ONLY;

  std::vector<ImagePixel> palette = readPalette(file);
  RgbaImage image(h.width, h.height, file.size(), maxPixelsPerByte, false, topRowFirst);
  ByteCursor data(file.first(file.size() - paletteBlock), headerSize);
  decodeLines(data, h, palette, image);
  return deliver(std::move(image), pixels);
}
} // namespace

int decodePCX(FileBytes file, PixelArray* pixels, int* width, int* height, bool topRowFirst) {
  return failOnMalformed([&] { return decode(file, pixels, width, height, topRowFirst); },
                         IMAGE_FAILED);
}

int loadPCX(const char* fileName, PixelArray* pixels, int* width, int* height, bool topRowFirst) {
  return loadImageFile(fileName, decodePCX, pixels, width, height, topRowFirst);
}
