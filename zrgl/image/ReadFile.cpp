#include "zrgl/image/ReadFile.h"

#include <fstream>
#include <iterator>

std::optional<std::vector<std::uint8_t>> readWholeFile(const char* fileName) {
  if (fileName == nullptr) return std::nullopt;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

int loadImageFile(const char* fileName, ImageDecoder decode, PixelArray* pixels, int* width,
                  int* height, bool topRowFirst) {
  auto bytes = readWholeFile(fileName);
  return bytes ? decode(*bytes, pixels, width, height, topRowFirst) : IMAGE_FAILED;
}
