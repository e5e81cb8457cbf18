#include "zrgl/zrSDLOpenGL.h"

#include <GL/gl.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

std::string glText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

// SDL's text-mode video drivers, its fallbacks without a display, switch the
// terminal to its other screen, hide the cursor and turn on mouse reports;
// SDL_Quit switches all of it back. Registered before SDL starts, it runs on
// every way out after: an error that escapes the program, a normal end (a
// failed set-up step shuts SDL down itself, before it logs why). A second
// call after the destructor's or fail's does nothing.
void shutDownAtExit() {
  static const bool registered = std::atexit(SDL_Quit) == 0;
  static_cast<void>(registered);
}

} // namespace

zrSDLOpenGL::zrSDLOpenGL(int width, int height, bool fullscreen, const std::string& caption)
    : fullscreen(fullscreen) {
  this->width = width;
  this->height = height;
  shutDownAtExit();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) fail("Failed to initialize SDL Video!", false);
  videoInfo = SDL_GetVideoInfo();
  if (videoInfo == nullptr) fail("Coudn't get video information!", true);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const Uint32 flags = fullscreen ? SDL_OPENGL | SDL_FULLSCREEN : SDL_OPENGL;
  screen = SDL_SetVideoMode(width, height, videoInfo->vfmt->BitsPerPixel, flags);
  if (screen == nullptr) fail("Couldn't set video mode!", true);
  checkDrawableSize();
  SDL_WM_SetCaption(caption.c_str(), caption.c_str());
  logContext();
}

zrSDLOpenGL::~zrSDLOpenGL() { SDL_Quit(); }

// A window wider or taller than the context's largest viewport would be
// drawn only in part, the rest left as the window system painted it.
void zrSDLOpenGL::checkDrawableSize() const {
  std::array<GLint, 2> largest = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest.data());
  if (width <= largest[0] && height <= largest[1]) return;
  fail("Width and height can't be more than " + std::to_string(largest[0]) + "x" +
           std::to_string(largest[1]) + " with this OpenGL",
       false);
}

// SDL is shut down before the lines are logged: a text-mode driver gives the
// terminal back then, and lines written before would land on the screen it
// is about to leave. SDL's own reason is taken first, while SDL still holds
// it. The logger flushes every line, so both reach the log before exit.
void zrSDLOpenGL::fail(const std::string& reason, bool withSdlError) const {
  const std::string sdlReason = withSdlError ? SDL_GetError() : "";
  SDL_Quit();
  log.error("OGLInit", reason);
  if (withSdlError) log.error("OGLInit", sdlReason);
  std::exit(EXIT_FAILURE);
}

void zrSDLOpenGL::logContext() const {
  log.info("OGLInit", "Vendor: " + glText(GL_VENDOR));
  log.info("OGLInit", "Renderer: " + glText(GL_RENDERER));
  log.info("OGLInit", "OpenGLVersion: " + glText(GL_VERSION));
}
