#pragma once
// GLSL shaders and programs: a Shader compiles one source file, a
// ShaderProgram links the pair "shaders/" + name + ".vert" and ".frag",
// relative to the working folder. Diagnostics go to standard output. All of
// it needs a current context of OpenGL 2.0 or later.

#include "zrgl/scene3d/GlName.h"

#include <string>

class Shader {
public:
  // Reads the file at path into source; false when it cannot be read whole
  // (readWholeText).
  bool readSource();
  // Reads the file and compiles it into a new shader object of `type`
  // (GL_VERTEX_SHADER or GL_FRAGMENT_SHADER); false only when the file cannot
  // be read. Whether the source compiled is told by compiled().
  bool load(const char* fileName, GLenum type);
  bool compiled() const;

  GlShader shader;
  std::string path;
  std::string source;
  GLenum type = 0;
};

class ShaderProgram {
public:
  virtual ~ShaderProgram() = default;

  // Stores `name`, then loads, compiles and links that program; true when
  // both shaders compiled and the program linked. On failure it prints why
  // (with the compiler's or linker's log), and the shaders, the program and
  // `loaded` are as they were before.
  bool load(const std::string& name);
  // Makes the program current, or the fixed-function pipeline when it is
  // not loaded.
  virtual void use();

  static constexpr const char* folder = "shaders/";

  Shader fragmentShader;
  Shader vertexShader;
  GlProgram program;
  std::string name;
  bool loaded = false;
};

void printShaderInfoLog(GLuint shader);
void printProgramInfoLog(GLuint program);

// An image file (any format the SOIL library reads) as a new mipmapped,
// repeating texture: its OpenGL name, 0 when it cannot be loaded. The texture
// is the caller's, to delete with glDeleteTextures or to hand to a GlTexture.
GLuint loadTextureFile(const std::string& fileName);
