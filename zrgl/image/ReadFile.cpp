/*
 * Reads the whole file first, then runs the given decoder on its bytes; a failed read leaves the
 * out-parameters untouched.
 */
#include "zrgl/image/ReadFile.h"

int loadImageFile(const char* fileName, ImageDecoder decode, PixelArray* pixels, int* width,
                  int* height, bool topRowFirst) {
  auto bytes = readWholeFile(fileName);
  return bytes ? decode(*bytes, pixels, width, height, topRowFirst) : IMAGE_FAILED;
}
