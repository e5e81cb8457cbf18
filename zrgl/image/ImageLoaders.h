#pragma once
// Readers of the bitmap (BMP), PCX and Targa image files, turning them into
// width x height RGBA pixels, four bytes each, rows back to back.
//
// Each reader exists twice: load* reads a file and hands its bytes to the
// decode* of the same format, which works on bytes in memory. They share one
// calling convention:
//   - pixels may be null to ask for the size only; width and height may be
//     null. Width and height are written as soon as the header is accepted.
//   - with topRowFirst false the first row of the array is the bottom row of
//     the picture (OpenGL's texture order), with true it is the top row.
//   - the result is one of ImageResult; *pixels is written only on
//     IMAGE_DECODED. A variant that a reader does not decode gives
//     IMAGE_FAILED, never a half-decoded picture.

#include <cstdint>
#include <span>
#include <vector>

enum ImageResult : int {
  IMAGE_FAILED = 0,     // cannot be opened, not this format, an undecoded variant, or damaged
  IMAGE_DECODED = 1,    // every pixel decoded
  IMAGE_SIZE_ONLY = -1, // a decodable file whose size was delivered; pixels was null
};

using PixelArray = std::vector<std::uint8_t>;
using FileBytes = std::span<const std::uint8_t>;

int loadBMP(const char* fileName, PixelArray* pixels, int* width, int* height, bool topRowFirst);
int loadPCX(const char* fileName, PixelArray* pixels, int* width, int* height, bool topRowFirst);
int loadTGA(const char* fileName, PixelArray* pixels, int* width, int* height, bool topRowFirst);

int decodeBMP(FileBytes file, PixelArray* pixels, int* width, int* height, bool topRowFirst);
int decodePCX(FileBytes file, PixelArray* pixels, int* width, int* height, bool topRowFirst);
int decodeTGA(FileBytes file, PixelArray* pixels, int* width, int* height, bool topRowFirst);

// One of decodeBMP, decodePCX and decodeTGA.
using ImageDecoder = int (*)(FileBytes file, PixelArray* pixels, int* width, int* height,
                             bool topRowFirst);
