// Screenshots taken by F12 in a real window: named after the file-name field,
// never over an existing file, and only reported as saved when they are.

#include "tests/app/support/AppFixture.h"
#include "tests/app/support/Bitmap.h"

#include <GL/gl.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace {

using Screenshot = AppFixture;

std::string fileText(const std::string& name) {
  std::ifstream in(name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(Screenshot, NamesCountOnAndPassOverTakenFiles) {
  std::ofstream("0.bmp") << "an earlier run's picture";
  key(SDLK_F12);
  EXPECT_FALSE(std::filesystem::exists("1.bmp")); // taken after the next drawing
  frame();
  EXPECT_NE(logText().find("|INFO|MainOpenGL::screenShot| Saving screenshot to file: \"1.bmp\": "
                           "successful\n"),
            std::string::npos)
      << logText();
  EXPECT_EQ(fileText("0.bmp"), "an earlier run's picture");
  EXPECT_EQ(std::filesystem::file_size("1.bmp"), 54u + 2400u * 600u);
  app->menu->fileNameEdit->setText("orbit.txt");
  key(SDLK_F12);
  frame();
  EXPECT_TRUE(std::filesystem::exists("orbit.txt.2.bmp"));
  app->menu->fileNameEdit->setText("missing/shot");
  key(SDLK_F12);
  frame();
  EXPECT_NE(logText().find("Saving screenshot to file: \"missing/shot.3.bmp\": error\n"),
            std::string::npos);
  app->menu->fileNameEdit->setText("");
  key(SDLK_F12);
  key(SDLK_F12); // within one frame: a picture each
  frame();
  EXPECT_TRUE(std::filesystem::exists("4.bmp"));
  EXPECT_TRUE(std::filesystem::exists("5.bmp"));
  frame();
  EXPECT_FALSE(std::filesystem::exists("6.bmp"));
}

// A disk that fills up: SOIL still says it wrote the file.
TEST_F(Screenshot, AShortFileIsAnError) {
  frame();
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 100000;
  setrlimit(RLIMIT_FSIZE, &small);
  key(SDLK_F12);
  frame();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_NE(logText().find("Saving screenshot to file: \"0.bmp\": error\n"), std::string::npos)
      << logText();
  EXPECT_FALSE(std::filesystem::exists("0.bmp"));
  key(SDLK_F12);
  frame();
  EXPECT_NE(logText().find("Saving screenshot to file: \"1.bmp\": successful\n"),
            std::string::npos);
}

class OddWidthScreenshot : public AppFixture {
protected:
  OddWidthScreenshot() : AppFixture(801, 600) {}
};

// Rows of 801 pixels are not a multiple of 4 bytes: the file must hold the
// frame's pixels row by row, not a sheared copy.
TEST_F(OddWidthScreenshot, HoldsTheDrawnPixels) {
  key(SDLK_F1); // something that is not white all over
  key(SDLK_F12);
  app->update(1.0 / 30.0);
  app->draw();
  GLint alignment = 0;
  glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 4);
  std::vector<std::uint8_t> pixels(3 * 801 * 600);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 801, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  const Bitmap shot = readBitmap("0.bmp");
  ASSERT_EQ(shot.width, 801);
  ASSERT_EQ(shot.height, 600);
  int differing = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 801; ++x) {
      const std::uint8_t* p = &pixels[3 * (static_cast<std::size_t>(599 - y) * 801 + x)];
      const auto rgb = shot.rgb(x, y);
      if (rgb[0] != p[0] || rgb[1] != p[1] || rgb[2] != p[2]) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

} // namespace
