#pragma once
// The picture a reader builds: RGBA pixels addressed by the row number in the
// order the file stores its rows, placed where the caller's row order wants.

#include <cstddef>
#include <cstdint>
#include <vector>

// One pixel of a picture: red, green, blue and alpha, 0 to 255 each.
struct ImagePixel {
  std::uint8_t r, g, b, a;
  bool operator==(const ImagePixel&) const = default;
};

inline constexpr std::uint8_t opaque = 255;

// Whether a picture of width x height is not empty and needs no more than
// `pixelsPerByte` pixels from each of `fileBytes` bytes: no file makes a
// reader allocate out of proportion to its size. The readers ask it before
// they answer with the size only, so that answer refuses what decoding would.
bool pictureFitsFile(int width, int height, std::size_t fileBytes, std::size_t pixelsPerByte);

class RgbaImage {
public:
  // Throws MalformedInput unless pictureFitsFile.
  RgbaImage(int width, int height, std::size_t fileBytes, std::size_t pixelsPerByte,
            bool storedBottomUp, bool topRowFirst, ImagePixel fill = {0, 0, 0, opaque});

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t pixelCount() const { return static_cast<std::size_t>(width_) * height_; }

  // Stored row `row` (0 being the first in the file), column `column`;
  // both must be inside the picture.
  void set(int row, int column, ImagePixel colour);
  // The same through one running index, row after row in stored order.
  void set(std::size_t index, ImagePixel colour) {
    set(static_cast<int>(index / width_), static_cast<int>(index % width_), colour);
  }

  std::vector<std::uint8_t> release() && { return std::move(bytes_); }

private:
  int width_;
  int height_;
  bool flipRows_;
  std::vector<std::uint8_t> bytes_;
};

// Fills the reader's out-parameters from the decoded picture.
int deliver(RgbaImage&& image, std::vector<std::uint8_t>* pixels);
