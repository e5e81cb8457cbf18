#pragma once
// Screenshot files: the window saved as an uncompressed 24-bit BMP named
// after the file-name field and a per-run counter. A screenshot never
// replaces a file: the counter passes over names that are taken.

#include <cstdint>
#include <string>

// "base.<counter>.bmp", or "<counter>.bmp" for an empty base.
std::string screenshotName(const std::string& base, int counter);

// The lowest counter from `counter` on whose name no file has yet.
int firstFreeScreenshot(const std::string& base, int counter);

// Size of the BMP that holds a width x height picture: the 54-byte header
// and rows of 3 bytes per pixel padded to a multiple of 4.
std::uintmax_t bmpFileSize(int width, int height);

// Reads the current read buffer of the OpenGL context and writes it to
// `name`; true only when the whole file is on disk.
bool writeScreenshot(const std::string& name, int width, int height);
