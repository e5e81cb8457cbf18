/*
 * Compiles GLSL source files, links them in pairs into programs and prints the logs when that
 * fails; it also loads image files as textures. ShaderProgram::load works on local shaders and a
 * local program and moves them into its members only after linking has succeeded. On an early
 * return the local handles delete what they made.
 */
#include "zrgl/scene3d/Shader.h"

#include "zrgl/file/WholeFile.h"

#include <SOIL/SOIL.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace {
// An information log of one character holds only its terminating zero.
constexpr GLint emptyLogLength = 2;

void notLoaded(const std::string& name) {
  std::printf("DEBUG Shader program='%s' not loaded", name.c_str());
  // The text has no newline, so a line-buffered output would hold it back without the flush.
  std::fflush(stdout);
}

// Prints the information log of a shader or a program object, whose two
// query calls take the same arguments.
void printInfoLog(GLuint object, decltype(glGetShaderiv) getParameter,
                  decltype(glGetShaderInfoLog) getLog, const char* empty, const char* title) {
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  if (length < emptyLogLength) {
    std::puts(empty);
    return;
  }
  // The reported length counts the terminating zero, so the buffer takes the whole text and printf
  // can read it as a string.
  std::vector<char> text(length);
  GLsizei written = 0;
  getLog(object, length, &written, text.data());
  std::printf("\nDEBUG %s:\n%s\n", title, text.data());
}

// Loads and compiles one shader of a program, printing the compiler's log
// when it fails.
bool loadCompiled(Shader& shader, const std::string& fileName, GLenum type) {
  if (!shader.load(fileName.c_str(), type)) return false;
  if (shader.compiled()) return true;
  printShaderInfoLog(shader.shader.get());
  return false;
}
} // namespace

bool Shader::readSource() {
  auto text = readWholeText(path.c_str());
  if (!text) return false;
  source = std::move(*text);
  return true;
}

bool Shader::load(const char* fileName, GLenum shaderType) {
  path = fileName;
  type = shaderType;
  if (!readSource()) return false;
  shader = GlShader(glCreateShader(type));
  const char* text = source.c_str();
  // Without an array of lengths OpenGL reads the source up to its first zero byte.
  glShaderSource(shader.get(), 1, &text, nullptr);
  glCompileShader(shader.get());
  return true;
}

bool Shader::compiled() const {
  GLint status = GL_FALSE;
  // Before a shader object exists the status stays GL_FALSE and OpenGL is not asked.
  if (shader) glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &status);
  return status == GL_TRUE;
}

bool ShaderProgram::load(const std::string& programName) {
  name = programName;
  Shader fragment, vertex;
  std::string stem = folder + name;
  if (!loadCompiled(fragment, stem + ".frag", GL_FRAGMENT_SHADER) ||
      !loadCompiled(vertex, stem + ".vert", GL_VERTEX_SHADER)) {
    notLoaded(name);
    return false;
  }
  GlProgram linked(glCreateProgram());
  glAttachShader(linked.get(), vertex.shader.get());
  glAttachShader(linked.get(), fragment.shader.get());
  glLinkProgram(linked.get());
  GLint status = GL_FALSE;
  glGetProgramiv(linked.get(), GL_LINK_STATUS, &status);
  if (status != GL_TRUE) {
    printProgramInfoLog(linked.get());
    notLoaded(name);
    return false;
  }
  // Move assignment deletes the objects of an earlier load. OpenGL keeps a deleted shader that is
  // still attached to the old program until that program goes too, two statements on.
  fragmentShader = std::move(fragment);
  vertexShader = std::move(vertex);
  program = std::move(linked);
  loaded = true;
  return true;
}

void ShaderProgram::use() { glUseProgram(loaded ? program.get() : 0); }

void printShaderInfoLog(GLuint shader) {
  printInfoLog(shader, glGetShaderiv, glGetShaderInfoLog, "Log: OK", "printShaderInfoLog");
}

void printProgramInfoLog(GLuint program) {
  printInfoLog(program, glGetProgramiv, glGetProgramInfoLog, "Info Log: OK", "printProgramInfoLog");
}

GLuint loadTextureFile(const std::string& fileName) {
  // The NTSC flag clamps colours to 16 to 235, so the texture can differ from the pixel values in
  // the file.
  return SOIL_load_OGL_texture(fileName.c_str(), SOIL_LOAD_AUTO, SOIL_CREATE_NEW_ID,
                               SOIL_FLAG_MIPMAPS | SOIL_FLAG_TEXTURE_REPEATS |
                                   SOIL_FLAG_NTSC_SAFE_RGB);
}
