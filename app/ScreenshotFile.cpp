#include "app/ScreenshotFile.h"

#include <SOIL/SOIL.h>

#include <GL/gl.h>

#include <filesystem>
#include <system_error>

namespace {

constexpr std::uintmax_t bmpHeaderBytes = 14 + 40;
constexpr std::uintmax_t bytesPerPixel = 3;
constexpr std::uintmax_t rowAlignment = 4;
constexpr int soilSuccess = 1;

// A name that cannot be examined (too long, under a file, in a folder we may
// not search) is not passed over: every counter would meet the same error, so
// the search would never end. The write that follows fails on it the same way
// and is logged, and no file is replaced.
bool taken(const std::string& name) {
  std::error_code error;
  const bool exists = std::filesystem::exists(name, error);
  return exists && !error;
}

} // namespace

std::string screenshotName(const std::string& base, int counter) {
  std::string name = base;
  if (!name.empty()) name += '.';
  return name + std::to_string(counter) + ".bmp";
}

int firstFreeScreenshot(const std::string& base, int counter) {
  while (taken(screenshotName(base, counter))) ++counter;
  return counter;
}

std::uintmax_t bmpFileSize(int width, int height) {
  const std::uintmax_t row = bytesPerPixel * static_cast<std::uintmax_t>(width);
  const std::uintmax_t paddedRow = (row + rowAlignment - 1) / rowAlignment * rowAlignment;
  return bmpHeaderBytes + paddedRow * static_cast<std::uintmax_t>(height);
}

bool writeScreenshot(const std::string& name, int width, int height) {
  // SOIL's buffer holds tightly packed rows; with OpenGL's default alignment
  // of 4 the read would run past its end at widths such as 801.
  GLint oldAlignment = 0;
  glGetIntegerv(GL_PACK_ALIGNMENT, &oldAlignment);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const int result = SOIL_save_screenshot(name.c_str(), SOIL_SAVE_TYPE_BMP, 0, 0, width, height);
  glPixelStorei(GL_PACK_ALIGNMENT, oldAlignment);
  if (result != soilSuccess) return false;
  // SOIL does not check its writes: a full disk leaves a short file behind.
  // The short file is ours (the name was free) and of no use: remove it.
  std::error_code error;
  const std::uintmax_t written = std::filesystem::file_size(name, error);
  if (!error && written == bmpFileSize(width, height)) return true;
  std::filesystem::remove(name, error);
  return false;
}
