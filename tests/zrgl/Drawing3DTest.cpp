/*
 * Draws solid shapes into a 200 by 200 window and judges them in three ways: by pixels read back,
 * by the triangles OpenGL reports in feedback mode, and by the state left behind. The fixture
 * starts a fresh white scene and makes a quadric before each test. Pixel rows count down from the
 * top, so scene (x, y) lands at column 100 + x, row 100 - y.
 */
#include "zrgl/Drawing3D.h"
#include "zrgl/GlHandles.h"

#include "tests/zrgl/support/Feedback.h"
#include "tests/zrgl/support/WindowSuite.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr int side = 200;

// Scene units are pixels about the window's centre, y up, z in [-100, 100].
class Drawing3DTest : public WindowSuite<side, side> {
protected:
  void SetUp() override {
    beginSceneFrame(side, side, -100, 100, -100, 100, 100, white);
    quadric = makeQuadric();
  }

  GluQuadric quadric;
};

std::array<GLfloat, 4> currentColour() {
  std::array<GLfloat, 4> c{};
  glGetFloatv(GL_CURRENT_COLOR, c.data());
  return c;
}

TEST_F(Drawing3DTest, SphereIsDrawnWhereAskedAndLeavesItsColour) {
  drawSphere(40, -30, 0, 1, 0, 0, 1, 10, quadric.get());
  EXPECT_EQ(currentColour(), (std::array<GLfloat, 4>{1, 0, 0, 1}));
  const Pixels px = read();
  EXPECT_EQ(px.at(140, 130), (Rgb{255, 0, 0})) << "the centre, at window row 100 + 30";
  // The box is the sphere's radius of 10 plus one pixel around (140, 130). Equal counts mean that
  // nothing was drawn outside it.
  EXPECT_EQ(px.countNot(white), px.countNot(white, 129, 119, 151, 141));
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  // A depth of 1 is the bottom of the stack, so each matrix pushed was popped again.
  EXPECT_EQ(depth, 1);
}

TEST_F(Drawing3DTest, AxesAreRedGreenBlueAndLeaveTheirStates) {
  // All three are switched on first, so that the checks below show drawAxes itself turning them
  // off.
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_LIGHTING);
  glEnable(GL_CULL_FACE);
  drawAxes(80, quadric.get());
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  // Blue is the colour left because the z axis is drawn last. It points at the viewer, so only the
  // other two heads are checked by pixel.
  EXPECT_EQ(currentColour(), (std::array<GLfloat, 4>{0, 0, 1, 1}));
  const Pixels px = read();
  EXPECT_EQ(px.at(175, 100), (Rgb{255, 0, 0})) << "the x arrow's head";
  EXPECT_EQ(px.at(100, 25), (Rgb{0, 255, 0})) << "the y arrow's head";
}

// Feedback reports each quad as two triangles.
constexpr std::size_t trianglesPerQuad = 2;

// Every vertex of a frustum lies on one of its two squares.
TEST_F(Drawing3DTest, FrustumHasFourSideFacesBetweenItsSquares) {
  std::array<GLfloat, 4> normal{};
  const Feedback fb = captureFeedback([&] { drawSquareFrustum(40, 20, 1, -30, 30, 0); });
  glGetFloatv(GL_CURRENT_NORMAL, normal.data());
  ASSERT_EQ(fb.polygons.size(), 4 * trianglesPerQuad);
  for (const auto& face : fb.polygons) {
    for (const Vertex3& v : face) {
      // Depth 0.65 gives z = 100 (1 - 1.3) = -30, the plane of the larger square.
      const double z = 100 * (1 - 2 * v[2]); // back from the window depth
      // The larger of the two offsets from the centre is the half side of the square a vertex lies
      // on, at corners as well as along edges.
      const double r = std::max(std::abs(v[0] - 100), std::abs(v[1] - 100));
      EXPECT_NEAR(r, z < 0 ? 40 : 20, 1e-3);
      EXPECT_NEAR(std::abs(z), 30, 1e-3);
    }
  }
  // A unit normal square to this sloping face would have y = -60/√(60² + 20²), about -0.95, so
  // exactly -1 shows that the slope is ignored.
  EXPECT_EQ(normal[1], -1) << "the last face is the -y one, not tilted";
}

TEST_F(Drawing3DTest, TowerAndBoxAreClosedShapesOfQuads) {
  // 30 quads, reported as 60 triangles.
  EXPECT_EQ(captureFeedback([] { drawTower(20, 60); }).polygons.size(),
            (7 * 4 + 2) * trianglesPerQuad);
  const Feedback box = captureFeedback([] { drawBox(50, 2); });
  EXPECT_EQ(box.polygons.size(), 6 * trianglesPerQuad);
  double highest = -1e9, lowest = 1e9;
  for (const auto& face : box.polygons)
    for (const Vertex3& v : face) {
      highest = std::max(highest, 100 * (1 - 2 * v[2]));
      lowest = std::min(lowest, 100 * (1 - 2 * v[2]));
    }
  EXPECT_NEAR(lowest, 0, 1e-3) << "the box stands on the origin";
  EXPECT_NEAR(highest, 50, 1e-3);
}

TEST_F(Drawing3DTest, GlowFadesToTransparentBlack) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Smooth shading blends the centre's colour into the rim's; flat shading would give each
  // triangle a single colour and no fade.
  glShadeModel(GL_SMOOTH);
  drawGlow(0, 0, 50, 24, 1, 0, 0, 1);
  glDisable(GL_BLEND);
  EXPECT_EQ(currentColour(), (std::array<GLfloat, 4>{0, 0, 0, 0}));
  const Pixels px = read();
  EXPECT_GT(px.at(100, 100)[0], 250);
  EXPECT_LT(px.at(100, 100)[1], 10) << "red at the centre";
  // Green comes only from the white behind. At 47 of 50 pixels out the alpha is about 0.06, which
  // leaves roughly 240 of 255.
  EXPECT_GT(px.at(147, 100)[1], 200) << "almost the white scene at the rim";
  EXPECT_EQ(captureFeedback([] { drawGlow(0, 0, 50, 24, 1, 0, 0, 1); }).polygons.size(), 24u);
}

TEST_F(Drawing3DTest, SkySphereLeavesTextureGenerationOnAndDepthWritesOn) {
  GLuint cube = 0;
  // The texture gets no image, so this test can only look at state, not at pixels.
  glGenTextures(1, &cube);
  drawSkySphere(quadric.get(), 50, 8, cube);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_T));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_R));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_CUBE_MAP));
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  EXPECT_EQ(depthWrites, GL_TRUE);
  GLfloat plane[4];
  glGetTexGenfv(GL_R, GL_OBJECT_PLANE, plane);
  // With 1 for z and 0 for x, the R coordinate follows the object's z.
  EXPECT_EQ(plane[2], 1);
  EXPECT_EQ(plane[0], 0);
  // drawSkySphere leaves generation on, so the test has to switch it off itself.
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_TEXTURE_GEN_R);
  glDeleteTextures(1, &cube);
}

} // namespace
