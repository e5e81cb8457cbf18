#pragma once
// Owning handles of OpenGL object names: each deletes its object once, when
// it goes, so it must go while the context that made it is still current.
// The scene code reaches OpenGL through libepoxy, whose header must come
// before any other OpenGL header.

#include <epoxy/gl.h>

#include <utility>

template <void (*Delete)(GLuint)> class GlName {
public:
  GlName() = default;
  explicit GlName(GLuint name) : name_(name) {}
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    if (this != &other) reset(std::exchange(other.name_, 0));
    return *this;
  }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName() { reset(); }

  void reset(GLuint name = 0) {
    if (name_ != 0) Delete(name_);
    name_ = name;
  }
  GLuint get() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

private:
  GLuint name_ = 0;
};

namespace gl_delete {
inline void texture(GLuint name) { glDeleteTextures(1, &name); }
inline void framebuffer(GLuint name) { glDeleteFramebuffersEXT(1, &name); }
inline void renderbuffer(GLuint name) { glDeleteRenderbuffersEXT(1, &name); }
inline void shader(GLuint name) { glDeleteShader(name); }
inline void program(GLuint name) { glDeleteProgram(name); }
} // namespace gl_delete

using GlTexture = GlName<gl_delete::texture>;
using GlFramebuffer = GlName<gl_delete::framebuffer>;
using GlRenderbuffer = GlName<gl_delete::renderbuffer>;
using GlShader = GlName<gl_delete::shader>;
using GlProgram = GlName<gl_delete::program>;

inline GlTexture makeTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  return GlTexture(name);
}
