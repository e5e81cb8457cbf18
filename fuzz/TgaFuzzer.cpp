// Decodes any bytes as a TGA file: for the size only and in both row orders.
// A decoded picture must hold exactly width x height pixels.

#include "zrgl/image/ImageLoaders.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FileBytes file(data, size);
  int width = 0, height = 0;
  decodeTGA(file, nullptr, &width, &height, false);
  for (bool topRowFirst : {false, true}) {
    PixelArray pixels;
    if (decodeTGA(file, &pixels, &width, &height, topRowFirst) == IMAGE_DECODED &&
        pixels.size() != std::size_t{4} * width * height)
      std::abort();
  }
  return 0;
}
