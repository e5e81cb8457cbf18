#pragma once
// Reads the uncompressed 24-bit BMP files that screenshots are, to look at
// their pixels with y counted from the top as in the window.

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bgr; // rows bottom-up, each padded to 4 bytes

  // Red, green, blue of the pixel at (x, y), y from the top.
  std::array<int, 3> rgb(int x, int y) const;
};

// Throws std::runtime_error for a file that is no such BMP or is cut short.
Bitmap readBitmap(const std::filesystem::path& file);
