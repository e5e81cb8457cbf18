// The texture manager in a real context: what it uploads, what it caches,
// and the checkerboard that stands in for what cannot be loaded.

#include "tests/zrgl/scene3d/SceneWindow.h"
#include "zrgl/scene3d/CTextureManager.h"
#include "zrgl/scene3d/Shader.h"

#include "tests/zrgl/image/ByteWriter.h"
#include "zrgl/image/ReadFile.h"

#include <cstdlib>

namespace {
// A 24-bit bitmap of `rows`, given top row first.
std::vector<std::uint8_t> bitmap(const std::vector<std::vector<Rgb>>& rows) {
  // The first row sets the width of the whole image, so `rows` must not be empty and its rows must
  // be equally long.
  int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
  // Rounds the row up to a multiple of four bytes, as the bitmap format requires: 4 pixels take 12
  // bytes and stay at 12, while 5 pixels take 15 and become 16.
  int stride = (3 * width + 3) / 4 * 4;
  ByteWriter w;
  // The 54 bytes are the 14-byte file header and the 40-byte info header, with the pixels right
  // after them, so FOUR_BY_TWO makes a file of 54 + 12 * 2 = 78 bytes.
  w.u8({'B', 'M'}).u32(54 + stride * height).u32(0).u32(54);
  w.u32(40).u32(width).u32(height).u16(1).u16(24).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
  // A positive height in the header means rows stored from the bottom up, and each pixel goes out
  // as blue, green, red.
  for (int y = height - 1; y >= 0; --y) {
    for (const Rgb& c : rows[y]) w.u8({c[2], c[1], c[0]});
    w.zeros(stride - 3 * width);
  }
  return w.bytes;
}

const std::vector<std::vector<Rgb>> FOUR_BY_TWO = {
    {Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}, Rgb{255, 255, 0}},
    {Rgb{10, 20, 30}, Rgb{40, 50, 60}, Rgb{70, 80, 90}, Rgb{100, 110, 120}},
};

// Level 0 of a texture, rows as OpenGL holds them (the first row at t = 0).
std::vector<std::vector<Rgb>> textureRows(GLuint texture) {
  // The texture stays bound after the call, and the pack alignment stays at 1.
  glBindTexture(GL_TEXTURE_2D, texture);
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  std::vector<GLubyte> rgba(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::vector<std::vector<Rgb>> rows(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const GLubyte* p = &rgba[(y * width + x) * 4];
      rows[y].push_back({p[0], p[1], p[2]});
    }
  return rows;
}

bool isCheckerboard(GLuint texture) {
  auto rows = textureRows(texture);
  if (rows.size() != 64) return false;
  // A texel is white where bit 3 of its row and column differ, which gives squares of 8 texels:
  // (0, 0) is black, (0, 8) is white, and (8, 8) is black again because 8 ^ 8 is 0.
  for (int i = 0; i < 64; ++i)
    for (int j = 0; j < 64; ++j)
      if (rows[i][j] != (((i ^ j) & 8) != 0 ? white : black)) return false;
  return true;
}

class TextureManagerTest : public SceneWindowTest {
protected:
  void TearDown() override {
    // Must come before the base class's TearDown, whose glGetError check then covers the deletion
    // of the textures too.
    CTextureManager::destroyInstance();
    SceneWindowTest::TearDown();
  }
};

TEST_F(TextureManagerTest, UploadsTheTopRowFirstAndLoadsEachNameOnce) {
  auto file = std::make_unique<TempFile>("four-by-two.bmp", bitmap(FOUR_BY_TWO));
  CTextureManager& textures = *CTextureManager::getInstance();
  GLuint texture = textures.loadTexture("four-by-two.bmp");
  // A result other than the fallback shows that the file itself was loaded.
  EXPECT_NE(texture, textures.loadTexture(CTextureManager::defaultName));
  EXPECT_EQ(textureRows(texture), FOUR_BY_TWO);
  file.reset(); // the second call reads no file
  EXPECT_EQ(textures.loadTexture("four-by-two.bmp"), texture);

  // Released, the name is looked for on disk again.
  textures.releaseTexture(texture);
  // The file is gone by now, so a new lookup can only end in the fallback, while a stale cache
  // entry would still return the old texture.
  EXPECT_EQ(textures.loadTexture("four-by-two.bmp"),
            textures.loadTexture(CTextureManager::defaultName));
}

TEST_F(TextureManagerTest, UnloadableNamesGiveTheCheckerboard) {
  // This file and the next exist and hold a well-formed bitmap, so a missing file cannot explain
  // the fallback; only their extensions differ from a loadable name.
  TempFile pcxMixedCase("picture.Pcx", bitmap(FOUR_BY_TWO));
  TempFile png("picture.png", bitmap(FOUR_BY_TWO));
  // Five bytes end inside the 14-byte file header, although the signature is right.
  TempFile notABitmap("broken.bmp", {'B', 'M', 1, 2, 3});
  CTextureManager& textures = *CTextureManager::getInstance();
  GLuint checkerboard = textures.loadTexture(CTextureManager::defaultName);
  EXPECT_TRUE(isCheckerboard(checkerboard));
  for (const char* name : {"picture.Pcx", "picture.png", "broken.bmp", "missing.bmp", "x.TGA"})
    EXPECT_EQ(textures.loadTexture(name), checkerboard) << name;
}

TEST_F(TextureManagerTest, EachExtensionInEitherCasePicksItsLoader) {
  // The variable must be set, since a string cannot be made from a null pointer, and must hold an
  // absolute path, because the working folder is already the test's own.
  std::string data = std::string(std::getenv("TALVORO_SOURCE_DIR")) + "/tests/zrgl/image/data/";
  struct Case {
    const char* fixture;
    const char* name;
  } cases[] = {{"pil-rgb-5x3.bmp", "a.bmp"},     {"pil-rgb-5x3.bmp", "b.BMP"},
               {"pil-rgb-5x3.tga", "c.tga"},     {"pil-rgb-5x3.tga", "d.TGA"},
               {"pil-indexed-5x3.pcx", "e.pcx"}, {"pil-indexed-5x3.pcx", "f.PCX"}};
  CTextureManager& textures = *CTextureManager::getInstance();
  GLuint checkerboard = textures.loadTexture(CTextureManager::defaultName);
  for (const Case& c : cases) {
    auto bytes = readWholeFile((data + c.fixture).c_str());
    ASSERT_TRUE(bytes) << c.fixture;
    // The copy takes the case's name, so the same fixture is tried under both spellings of its
    // extension; it is removed at the end of each turn.
    TempFile file(c.name, *bytes);
    EXPECT_NE(textures.loadTexture(c.name), checkerboard) << c.name;
  }
}

TEST_F(TextureManagerTest, CheckerboardComesBackAfterItWasReleased) {
  CTextureManager& textures = *CTextureManager::getInstance();
  textures.releaseAll();
  EXPECT_TRUE(isCheckerboard(textures.loadTexture("missing.bmp")));
  // Releases the fallback alone this time, where releaseAll dropped it with everything else.
  textures.releaseTexture(textures.loadTexture(CTextureManager::defaultName));
  EXPECT_TRUE(isCheckerboard(textures.loadTexture("missing.tga")));
}

TEST_F(TextureManagerTest, DestroyingTheInstanceReleasesItsTextures) {
  TempFile file("four-by-two.tga",
                {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 1, 2, 3});
  GLuint texture = CTextureManager::getInstance()->loadTexture("four-by-two.tga");
  // Reading the texel back first proves that a real texture existed, so the glIsTexture check
  // below cannot pass trivially.
  ASSERT_EQ(textureRows(texture), (std::vector<std::vector<Rgb>>{{Rgb{3, 2, 1}}}));
  CTextureManager::destroyInstance();
  EXPECT_FALSE(glIsTexture(texture));
  CTextureManager::destroyInstance(); // none: nothing happens
  // Asking for the instance after its destruction must give a working manager again, with a
  // fallback of its own.
  EXPECT_TRUE(isCheckerboard(CTextureManager::getInstance()->loadTexture("missing.pcx")));
}

TEST_F(TextureManagerTest, SoilLoadsATextureFile) {
  TempFile file("four-by-two.bmp", bitmap(FOUR_BY_TWO));
  const GLuint name = loadTextureFile("four-by-two.bmp");
  ASSERT_NE(name, 0u);
  EXPECT_TRUE(glIsTexture(name)); // it outlives the call that made it
  EXPECT_EQ(textureRows(name).size(), 2u);
  { GlTexture owned(name); } // the caller's to delete
  // The owner's destructor at the end of the block has deleted the texture.
  EXPECT_FALSE(glIsTexture(name));
  EXPECT_EQ(loadTextureFile("missing.bmp"), 0u);
}
} // namespace
