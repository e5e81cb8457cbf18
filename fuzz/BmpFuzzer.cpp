// Decodes any bytes as a BMP file, as every image reader is fuzzed.

#include "fuzz/ImageFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzImageDecoder(decodeBMP, data, size);
}
