#pragma once
// The image readers' way to a file: the program's whole-file reader, and the
// decoding of what it read.

#include "zrgl/file/WholeFile.h"
#include "zrgl/image/ImageLoaders.h"

// The file's bytes decoded by `decode`; IMAGE_FAILED when it cannot be read.
int loadImageFile(const char* fileName, ImageDecoder decode, PixelArray* pixels, int* width,
                  int* height, bool topRowFirst);
