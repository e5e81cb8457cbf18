/*
 * Turns image files into OpenGL textures and hands out their names from a list that owns them. A
 * request is looked up by file name first, and only a miss is decoded and uploaded; a file that
 * fails to decode is answered with the checkerboard, itself an entry of the list. Callers receive
 * bare texture names, so releasing an entry makes the names they hold stale.
 */
#include "zrgl/scene3d/CTextureManager.h"

#include "zrgl/image/ImageLoaders.h"

#include <GL/glu.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr int checkerSize = 64;
constexpr int checkerSquareBit = 8; // squares of 8 x 8 pixels
constexpr GLint rgbaComponents = 4;

void setParameters() {
  // Neither filter uses mipmaps, so a texture with only level 0, such as the checkerboard, is
  // complete; OpenGL's default minifying filter would need the other levels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

bool contains(const char* name, const char* lower, const char* upper) {
  // Only all-lower and all-upper spellings match: "skin.Tga" finds no loader and ends as the
  // default texture.
  return std::strstr(name, lower) != nullptr || std::strstr(name, upper) != nullptr;
}

// Runs the loader of each extension found anywhere in the name; the last
// one run decides.
int loadPixels(const char* fileName, PixelArray& pixels, int& width, int& height) {
  int result = IMAGE_FAILED;
  if (contains(fileName, ".bmp", ".BMP"))
    result = loadBMP(fileName, &pixels, &width, &height, true);
  if (contains(fileName, ".tga", ".TGA"))
    result = loadTGA(fileName, &pixels, &width, &height, true);
  if (contains(fileName, ".pcx", ".PCX"))
    result = loadPCX(fileName, &pixels, &width, &height, true);
  return result;
}
} // namespace

CTextureManager* CTextureManager::getInstance() {
  if (!instance) {
    instance.reset(new CTextureManager);
    instance->defaultTexture();
  }
  return instance.get();
}

void CTextureManager::destroyInstance() { instance.reset(); }

GlTexture CTextureManager::makeCheckerboard() {
  GlTexture texture = makeTexture();
  glBindTexture(GL_TEXTURE_2D, texture.get());
  setParameters();
  std::vector<GLubyte> pixels(checkerSize * checkerSize * 4);
  for (int i = 0; i < checkerSize; ++i)
    for (int j = 0; j < checkerSize; ++j) {
      // The tested bit flips every 8 pixels: (0, 0) gives 0, black; (0, 8) gives 8, white; (8, 8)
      // gives 0, black again.
      bool white = ((i ^ j) & checkerSquareBit) != 0;
      GLubyte* p = &pixels[(i * checkerSize + j) * 4];
      std::fill(p, p + 3, white ? 255 : 0);
      p[3] = 255;
    }
  glTexImage2D(GL_TEXTURE_2D, 0, rgbaComponents, checkerSize, checkerSize, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.data());
  return texture;
}

GLuint CTextureManager::defaultTexture() {
  auto found = std::find_if(textures.begin(), textures.end(),
                            [](const TextureEntry& e) { return e.name == defaultName; });
  if (found != textures.end()) return found->texture.get();
  textures.push_front({makeCheckerboard(), defaultName});
  return textures.front().texture.get();
}

GLuint CTextureManager::loadTexture(const char* fileName) {
  for (const TextureEntry& e : textures)
    if (e.name == fileName) return e.texture.get();
  PixelArray pixels;
  int width = 0, height = 0;
  if (loadPixels(fileName, pixels, width, height) != IMAGE_DECODED) return defaultTexture();

  GlTexture texture = makeTexture();
  glBindTexture(GL_TEXTURE_2D, texture.get());
  setParameters();
  // GLU rescales an image whose sides are not powers of two, so the decoded size needs no rounding
  // here.
  gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
  textures.push_back({std::move(texture), fileName});
  return textures.back().texture.get();
}

void CTextureManager::releaseTexture(GLuint texture) {
  // Erasing the entry deletes the OpenGL texture through its GlTexture; a name that is not in the
  // list changes nothing.
  textures.remove_if([texture](const TextureEntry& e) { return e.texture.get() == texture; });
}

void CTextureManager::releaseAll() { textures.clear(); }
