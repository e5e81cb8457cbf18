#pragma once
// The loop participant that owns the window: SDL video with a double-buffered
// OpenGL context and a 16-bit depth buffer, windowed or full screen at the
// desktop's colour depth. A window that cannot be opened, or that is larger
// than the context draws, ends the process with status 1 after shutting SDL
// down and logging why; the constructor returns only with a working context.
// The destructor shuts SDL down, which closes the window, and so does the
// process's exit on every way out once SDL has started.

#include "zrgl/zrGamePart.h"

#include <SDL.h>

#include <string>

class zrSDLOpenGL : public zrGamePart {
public:
  zrSDLOpenGL(int width, int height, bool fullscreen, const std::string& caption);
  ~zrSDLOpenGL() override;

  bool fullscreen = false;
  SDL_Surface* screen = nullptr;            // belongs to SDL
  const SDL_VideoInfo* videoInfo = nullptr; // belongs to SDL

private:
  static constexpr int depthBits = 16;

  [[noreturn]] void fail(const std::string& reason, bool withSdlError) const;
  void checkDrawableSize() const;
  void logContext() const;
};
