#pragma once
// What every image reader's fuzzer checks: any bytes are decoded for the size
// only and in both row orders, and a decoded picture holds exactly
// width x height pixels.

#include "zrgl/image/ImageLoaders.h"

#include <cstdlib>

inline int fuzzImageDecoder(ImageDecoder decode, const std::uint8_t* data, std::size_t size) {
  FileBytes file(data, size);
  int width = 0, height = 0;
  decode(file, nullptr, &width, &height, false);
  for (bool topRowFirst : {false, true}) {
    PixelArray pixels;
    if (decode(file, &pixels, &width, &height, topRowFirst) == IMAGE_DECODED &&
        pixels.size() != std::size_t{4} * width * height)
      std::abort();
  }
  return 0;
}
