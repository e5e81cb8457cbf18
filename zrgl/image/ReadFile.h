#pragma once
// Reads a whole file into memory for the binary readers.

#include "zrgl/image/ImageLoaders.h"

#include <cstdint>
#include <optional>
#include <vector>

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const char* fileName);

// One of decodeBMP, decodePCX and decodeTGA.
using ImageDecoder = int (*)(FileBytes file, PixelArray* pixels, int* width, int* height,
                             bool topRowFirst);

// The file's bytes decoded by `decode`; IMAGE_FAILED when it cannot be read.
int loadImageFile(const char* fileName, ImageDecoder decode, PixelArray* pixels, int* width,
                  int* height, bool topRowFirst);
