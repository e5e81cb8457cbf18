// The asset readers take their files through the whole-file reader: a
// folder, a FIFO, /dev/zero or an oversize file under an asset's name fails
// as a missing file does, without blocking or ending the process.

#include "tests/zrgl/scene3d/SceneWindow.h"
#include "zrgl/scene3d/CTextureManager.h"
#include "zrgl/scene3d/MD2Model.h"
#include "zrgl/scene3d/Shader.h"

#include "tests/support/OddFiles.h"

#include <filesystem>
#include <string>

namespace {

class OddAssetFileTest : public SceneWindowTest {
protected:
  void TearDown() override {
    CTextureManager::destroyInstance();
    SceneWindowTest::TearDown();
  }
};

TEST_F(OddAssetFileTest, EachReaderFailsAsForAMissingFile) {
  std::filesystem::create_directories(ShaderProgram::folder);
  CTextureManager& textures = *CTextureManager::getInstance();
  const GLuint checkerboard = textures.loadTexture(CTextureManager::defaultName);
  for (const OddFile kind : kOddFiles) {
    const std::string what = oddFileKind(kind);
    for (const char* name : {"odd.bmp", "odd.tga", "odd.pcx", "odd.md2", "shaders/odd.frag"})
      makeOddFile(kind, name);
    const HangGuard guard;
    for (const char* image : {"odd.bmp", "odd.tga", "odd.pcx"})
      EXPECT_EQ(textures.loadTexture(image), checkerboard) << image << ", " << what;
    MD2Model model;
    EXPECT_EQ(model.loadModel("odd.md2"), 0) << what;
    ShaderProgram program;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(program.load("odd")) << what;
    EXPECT_NE(testing::internal::GetCapturedStdout().find("DEBUG Shader program='odd' not loaded"),
              std::string::npos)
        << what;
    EXPECT_FALSE(program.loaded) << what;
  }
}

} // namespace
