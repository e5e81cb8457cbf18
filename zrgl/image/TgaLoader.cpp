// Targa pictures: colour-mapped, true-colour (16, 24, 32 bits) and 8-bit grey,
// each plain or run-length encoded, stored bottom-up or top-down.

#include "zrgl/image/ByteCursor.h"
#include "zrgl/image/ImageLoaders.h"
#include "zrgl/image/ReadFile.h"
#include "zrgl/image/RgbaImage.h"

namespace {
constexpr std::size_t headerSize = 18;
enum ImageType : std::uint8_t { COLOUR_MAPPED = 1, TRUE_COLOUR = 2, GREY = 3 };
constexpr std::uint8_t rleTypeFlag = 8;
constexpr std::uint8_t topDownFlag = 0x20; // in the image descriptor
// Packet header: the top bit marks a run of one value, the rest is count - 1.
constexpr std::uint8_t runPacket = 0x80;
constexpr std::uint8_t packetCount = 0x7F;
constexpr std::size_t maxPixelsPerByte = 64; // a run of 128 one-byte pixels

struct TgaHeader {
  std::size_t idLength = 0;
  bool hasColourMap = false;
  std::uint8_t type = 0;
  std::uint16_t firstEntry = 0, mapLength = 0;
  int entryBits = 0;
  int width = 0, height = 0;
  int bits = 0;
  bool topDown = false;
  // The flag is added to the base type: type 10 is 8 + 2, run-length encoded true colour.
  bool rle() const { return (type & rleTypeFlag) != 0; }
  std::uint8_t baseType() const { return type & ~rleTypeFlag; }
};

// Reads the fields strictly in file order, 18 bytes in all, since each read moves the cursor on to
// the next field.
TgaHeader readHeader(ByteCursor& in) {
  TgaHeader h;
  h.idLength = in.u8();
  h.hasColourMap = in.u8() != 0;
  h.type = in.u8();
  h.firstEntry = in.u16();
  h.mapLength = in.u16();
  h.entryBits = in.u8();
  in.skip(4); // origin
  // Read as signed, so a stored size of 32768 or more turns negative and decode() refuses it.
  h.width = in.i16();
  h.height = in.i16();
  h.bits = in.u8();
  h.topDown = (in.u8() & topDownFlag) != 0;
  return h;
}

bool isTrueColourDepth(int bits) { return bits == 15 || bits == 16 || bits == 24 || bits == 32; }

bool decodable(const TgaHeader& h) {
  switch (h.baseType()) {
  case COLOUR_MAPPED: return h.hasColourMap && h.bits == 8 && isTrueColourDepth(h.entryBits);
  case TRUE_COLOUR: return isTrueColourDepth(h.bits);
  case GREY: return h.bits == 8;
  default: return false;
  }
}

// A true-colour value of 15/16 (5 bits a channel, red highest), 24 or 32 bits
// (blue, green, red[, alpha]).
ImagePixel colourAt(std::span<const std::uint8_t> v, int bits) {
  // Each 5-bit channel moves to the top of its byte with the low three bits zero, so 31 becomes
  // 248. For w = 0x7C00, red is 0xF8 and green and blue are 0. The masks drop the top bit of w,
  // and alpha is opaque.
  if (bits <= 16) {
    unsigned w = v[0] | v[1] << 8;
    return {static_cast<std::uint8_t>((w >> 7) & 0xF8), static_cast<std::uint8_t>((w >> 2) & 0xF8),
            static_cast<std::uint8_t>((w << 3) & 0xFF), opaque};
  }
  return {v[2], v[1], v[0], bits == 32 ? v[3] : opaque};
}

// Rounds up to whole bytes, so 15 bits take 2.
std::size_t bytesOf(int bits) { return static_cast<std::size_t>(bits + 7) / 8; }

// Turns the bytes of one stored value into a pixel.
class ValueReader {
public:
  // Expects the cursor just past the id field and leaves it on the first pixel byte. A map that
  // comes with a true-colour or grey picture is therefore still read through, though its entries
  // are dropped; only a colour-mapped picture has had its entry depth checked by decodable().
  // Keeps a reference to the header, which must outlive the reader.
  ValueReader(const TgaHeader& h, ByteCursor& in) : h_(h) {
    if (!h.hasColourMap) return;
    std::size_t entryBytes = bytesOf(h.entryBits);
    bool used = h.baseType() == COLOUR_MAPPED;
    for (unsigned i = 0; i < h.mapLength; ++i) {
      auto entry = in.take(entryBytes);
      if (used) map_.push_back(colourAt(entry, h.entryBits));
    }
  }
  std::size_t size() const { return bytesOf(h_.bits); }
  ImagePixel operator()(std::span<const std::uint8_t> v) const {
    switch (h_.baseType()) {
    case COLOUR_MAPPED: {
      // Indices count from the map's first entry.
      unsigned index = v[0];
      // The first test keeps the unsigned subtraction from wrapping. With firstEntry 16 and 4
      // entries, index 18 gives map_[2], while 15 and 20 throw.
      if (index < h_.firstEntry || index - h_.firstEntry >= map_.size())
        throw MalformedInput("index outside the colour map");
      return map_[index - h_.firstEntry];
    }
    case GREY: return {v[0], v[0], v[0], opaque};
    default: return colourAt(v, h_.bits);
    }
  }

private:
  const TgaHeader& h_;
  std::vector<ImagePixel> map_;
};

// Packets run on from one row to the next; none may pass the last pixel.
void decodeRle(ByteCursor& in, const ValueReader& value, RgbaImage& image) {
  std::size_t n = 0, total = image.pixelCount();
  while (n < total) {
    std::uint8_t packet = in.u8();
    // The low seven bits hold the count less one, so a packet has 1 to 128 pixels: 0x83 is a run
    // of 4, 0x03 is 4 separate values.
    std::size_t count = (packet & packetCount) + 1u;
    // Compared with what is left before anything is written, so n never passes total and set()
    // stays inside the picture.
    if (count > total - n) throw MalformedInput("packet passes the end of the picture");
    if (packet & runPacket) {
      // A run stores its value once, whatever its length; the other kind of packet stores one
      // value for each pixel.
      ImagePixel c = value(in.take(value.size()));
      for (std::size_t i = 0; i < count; ++i) image.set(n++, c);
    } else {
      for (std::size_t i = 0; i < count; ++i) image.set(n++, value(in.take(value.size())));
    }
  }
}

void decodePlain(ByteCursor& in, const ValueReader& value, RgbaImage& image) {
  // Values follow each other with no padding between rows, so one running index is enough. Data
  // that end early make take() throw.
  for (std::size_t n = 0; n < image.pixelCount(); ++n) image.set(n, value(in.take(value.size())));
}

int decode(FileBytes file, PixelArray* pixels, int* width, int* height, bool topRowFirst) {
  ByteCursor in(file);
  TgaHeader h = readHeader(in);
  // Tested before the out-parameters are written, so an empty or negative size never reaches the
  // caller.
  if (h.width <= 0 || h.height <= 0) return IMAGE_FAILED;
  if (width) *width = h.width;
  if (height) *height = h.height;
  if (!decodable(h) || !pictureFitsFile(h.width, h.height, file.size(), maxPixelsPerByte))
    return IMAGE_FAILED;
  if (!pixels) return IMAGE_SIZE_ONLY;

  // The id field lies between the header and the colour map; its length varies, and an offset
  // beyond the file throws.
  in.seek(headerSize + h.idLength);
  // Has to be built before decoding starts, because its constructor moves the cursor past the
  // colour map.
  ValueReader value(h, in);
  RgbaImage image(h.width, h.height, file.size(), maxPixelsPerByte, !h.topDown, topRowFirst);
  if (h.rle())
    decodeRle(in, value, image);
  else
    decodePlain(in, value, image);
  // Reached only when every pixel was set; an exception before this discards the local image and
  // leaves *pixels as it was.
  return deliver(std::move(image), pixels);
}
} // namespace

int decodeTGA(FileBytes file, PixelArray* pixels, int* width, int* height, bool topRowFirst) {
  // Width and height may already be written when damaged data turn the result into IMAGE_FAILED.
  return failOnMalformed([&] { return decode(file, pixels, width, height, topRowFirst); },
                         IMAGE_FAILED);
}

int loadTGA(const char* fileName, PixelArray* pixels, int* width, int* height, bool topRowFirst) {
  return loadImageFile(fileName, decodeTGA, pixels, width, height, topRowFirst);
}
