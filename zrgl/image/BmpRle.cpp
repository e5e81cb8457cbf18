#include "zrgl/image/BmpRle.h"

namespace {
// The second byte of a pair whose count is 0.
enum Escape : std::uint8_t { END_OF_LINE = 0, END_OF_BITMAP = 1, DELTA = 2 };

constexpr std::uint8_t highNibbleShift = 4;
constexpr std::uint8_t lowNibble = 0x0F;

// Where the next pixel goes: column x of stored row y.
class RlePen {
public:
  RlePen(const std::vector<ImagePixel>& palette, RgbaImage& image)
      : palette_(palette), image_(image) {}

  // Encoders write the pad bytes of a row as pixels too: what passes the end
  // of the row is dropped.
  void put(unsigned index) {
    if (x >= image_.width()) return;
    if (index >= palette_.size()) throw MalformedInput("index outside the palette");
    image_.set(y, x++, palette_[index]);
  }
  void nextLine() { x = 0, ++y; }
  void move(int dx, int dy) {
    x += dx, y += dy;
    if (x > image_.width() || y > image_.height() || (y == image_.height() && x > 0))
      throw MalformedInput("delta leaves the picture");
  }
  bool done() const { return y >= image_.height(); }
  bool lastRowFull() const { return y == image_.height() - 1 && x == image_.width(); }

  int x = 0, y = 0;

private:
  const std::vector<ImagePixel>& palette_;
  RgbaImage& image_;
};

// Pixel i of a run: RLE4 runs alternate the two nibbles, the high one first.
unsigned runIndex(std::uint8_t value, int i, int bitsPerIndex) {
  if (bitsPerIndex == 8) return value;
  return i % 2 == 0 ? value >> highNibbleShift : value & lowNibble;
}

// Pixel i of a literal: a whole byte, or nibbles packed high first.
unsigned literalIndex(std::span<const std::uint8_t> bytes, int i, int bitsPerIndex) {
  if (bitsPerIndex == 8) return bytes[i];
  return runIndex(bytes[i / 2], i, bitsPerIndex);
}

void readLiteral(ByteCursor& in, int count, int bitsPerIndex, RlePen& pen) {
  std::size_t byteCount = bitsPerIndex == 8 ? count : (count + 1) / 2;
  auto data = in.take(byteCount);
  for (int i = 0; i < count; ++i) pen.put(literalIndex(data, i, bitsPerIndex));
  // Literals are padded to a 16-bit boundary; a file may drop the final pad.
  if (byteCount % 2 != 0 && in.remaining() > 0) in.skip(1);
}
} // namespace

void decodeBmpRle(ByteCursor& in, int bitsPerIndex, const std::vector<ImagePixel>& palette,
                  RgbaImage& image) {
  RlePen pen(palette, image);
  while (!pen.done()) {
    if (in.remaining() == 0 && pen.lastRowFull()) return; // final end-of-line left out
    std::uint8_t count = in.u8();
    std::uint8_t value = in.u8();
    if (count > 0) {
      for (int i = 0; i < count; ++i) pen.put(runIndex(value, i, bitsPerIndex));
      continue;
    }
    switch (value) {
    case END_OF_LINE: pen.nextLine(); break;
    case END_OF_BITMAP: return;
    case DELTA: {
      int dx = in.u8();
      pen.move(dx, in.u8());
      break;
    }
    default: readLiteral(in, value, bitsPerIndex, pen);
    }
  }
}
