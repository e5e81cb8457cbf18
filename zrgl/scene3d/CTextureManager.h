#pragma once
// The process's cache of 2-D textures loaded from bitmap, Targa and PCX files,
// keyed by the file name exactly as given. A 64 x 64 checkerboard named
// "default" stands in for every file that cannot be loaded. All operations
// need a current OpenGL context, and the manager must be destroyed while it
// still exists.

#include "zrgl/scene3d/GlName.h"

#include <list>
#include <memory>
#include <string>

class CTextureManager {
public:
  // The instance, created with its default texture on the first call.
  static CTextureManager* getInstance();
  // Releases every texture and the instance; nothing when there is none.
  static void destroyInstance();

  CTextureManager(const CTextureManager&) = delete;
  CTextureManager& operator=(const CTextureManager&) = delete;
  virtual ~CTextureManager() = default;

  // The texture of fileName, loaded on the first call with its top row first
  // (the orientation of MD2 skins). A file that is missing, of an unknown
  // extension or that does not decode gives the default texture and is tried
  // again next time. A new texture stays bound to GL_TEXTURE_2D.
  GLuint loadTexture(const char* fileName);
  void releaseTexture(GLuint texture);
  void releaseAll();

  static constexpr const char* defaultName = "default";

private:
  CTextureManager() = default;
  struct TextureEntry {
    GlTexture texture;
    std::string name;
  };

  // The checkerboard, made again if it was released.
  GLuint defaultTexture();
  static GlTexture makeCheckerboard();

  std::list<TextureEntry> textures;
  static inline std::unique_ptr<CTextureManager> instance;
};
