// MD2 models drawn in a real context: strips and fans where the command list
// puts them, coloured by the shading table, with the skin, and exactly the
// frame that drawFrame names.

#include "tests/zrgl/scene3d/SceneWindow.h"
#include "zrgl/scene3d/CTextureManager.h"
#include "zrgl/scene3d/MD2Model.h"

#include "tests/zrgl/scene3d/MD2Writer.h"

#include <cmath>

namespace {
// drawModel turns model (x, y, z) into scene (y, z, x): model y and z are the
// window's x and y here, model x the depth.
PackedVertex vertex(int x, int y, int normal) { return {0, x, y, normal}; }

constexpr int DARK_NORMAL = 84;  // (0, 0, -1): shading 0.79 in row 0
constexpr int BRIGHT_NORMAL = 0; // shading 1.23

// A frame of one square from (x0, y0) to (x1, y1), drawn clockwise as a fan.
TestFrame square(int x0, int y0, int x1, int y1, int normal) {
  TestFrame f;
  f.vertices = {vertex(x0, y0, normal), vertex(x0, y1, normal), vertex(x1, y1, normal),
                vertex(x1, y0, normal)};
  return f;
}

CommandList squareFan() {
  CommandList c;
  c.group(true, {{0, 0, 0}, {0, 1, 1}, {1, 1, 2}, {1, 0, 3}});
  return c;
}

std::uint8_t shaded(int normal, double base = 255) {
  return static_cast<std::uint8_t>(std::lround(md2Shading(0, normal) * 0.625 * base));
}

bool near(Rgb a, Rgb b, int tolerance = 1) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  return true;
}

class MD2DrawTest : public SceneWindowTest {
protected:
  void TearDown() override {
    CTextureManager::destroyInstance();
    SceneWindowTest::TearDown();
  }
};

TEST_F(MD2DrawTest, StripsAndFansColouredByTheirNormals) {
  // Vertices 0-2: a clockwise strip triangle; 3-6: a fan square.
  TestFrame f;
  f.vertices = {vertex(4, 4, DARK_NORMAL),     vertex(4, 28, DARK_NORMAL),
                vertex(28, 4, DARK_NORMAL),    vertex(36, 36, BRIGHT_NORMAL),
                vertex(36, 60, BRIGHT_NORMAL), vertex(60, 60, BRIGHT_NORMAL),
                vertex(60, 36, BRIGHT_NORMAL)};
  CommandList c;
  c.group(false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}});
  c.group(true, {{0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}});
  MD2Model model;
  ASSERT_EQ(model.loadModel(writeMD2({f}, c)), 1);
  model.drawFrame(0);
  Pixels p = read();
  std::uint8_t dark = shaded(DARK_NORMAL), bright = shaded(BRIGHT_NORMAL);
  EXPECT_TRUE(near(at(p, 8, 8), Rgb{dark, dark, dark}));
  EXPECT_TRUE(near(at(p, 48, 48), Rgb{bright, bright, bright}));
  EXPECT_EQ(at(p, 24, 24), black); // beyond the triangle's diagonal
  EXPECT_EQ(at(p, 48, 20), black);
}

TEST_F(MD2DrawTest, CounterClockwiseTrianglesAreCulled) {
  TestFrame f;
  f.vertices = {vertex(4, 4, DARK_NORMAL), vertex(28, 4, DARK_NORMAL), vertex(4, 28, DARK_NORMAL)};
  CommandList c;
  c.group(false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}});
  MD2Model model;
  ASSERT_EQ(model.loadModel(writeMD2({f}, c)), 1);
  model.drawFrame(0);
  EXPECT_EQ(read().countNot(black), 0);
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE)); // the caller's state is back
}

TEST_F(MD2DrawTest, DrawFrameShowsThatFrameWhateverWasAnimated) {
  MD2Model model;
  ASSERT_EQ(
      model.loadModel(writeMD2(
          {square(4, 4, 20, 20, DARK_NORMAL), square(40, 40, 56, 56, DARK_NORMAL)}, squareFan())),
      1);
  model.setAnimation(0);
  model.drawModel(0.05f); // halfway between the two frames
  Pixels blended = read();
  EXPECT_NE(at(blended, 30, 30), black);
  EXPECT_EQ(at(blended, 10, 10), black);
  model.drawModel(0.5f); // a step: frame 1 blending into frame 0 from time 0.5

  for (int frame : {0, 1}) {
    glClear(GL_COLOR_BUFFER_BIT);
    model.drawFrame(frame);
    Pixels p = read();
    EXPECT_EQ(at(p, 30, 30) == black, true) << frame;
    EXPECT_NE(at(p, frame == 0 ? 10 : 50, frame == 0 ? 10 : 50), black) << frame;
    EXPECT_EQ(at(p, frame == 0 ? 50 : 10, frame == 0 ? 50 : 10), black) << frame;
  }
}

TEST_F(MD2DrawTest, DrawsWithItsSkin) {
  std::vector<std::uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0};
  tga.insert(tga.end(), {50, 100, 200}); // one pixel: red 200, green 100, blue 50
  TempFile skin("skin.tga", tga);
  MD2Model model;
  ASSERT_EQ(model.loadModel(writeMD2({square(4, 4, 60, 60, DARK_NORMAL)}, squareFan())), 1);
  EXPECT_EQ(model.loadSkin("skin.tga"), 1);
  model.drawFrame(0);
  Rgb c = at(read(), 32, 32);
  EXPECT_TRUE(
      near(c, Rgb{shaded(DARK_NORMAL, 200), shaded(DARK_NORMAL, 100), shaded(DARK_NORMAL, 50)}, 2));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

  EXPECT_EQ(model.loadSkin("missing.tga"), 0);
  EXPECT_EQ(model.skinTexture, CTextureManager::getInstance()->loadTexture("default"));
}

TEST_F(MD2DrawTest, NothingIsDrawnBeforeAModelIsLoaded) {
  MD2Model model;
  model.drawModel(1.0f);
  model.drawFrame(3);
  EXPECT_EQ(read().countNot(black), 0);
}
} // namespace
