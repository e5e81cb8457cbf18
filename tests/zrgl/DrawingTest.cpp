/*
 * Checks the line and arrow drawing through OpenGL's feedback mode, which gives exact vertices,
 * and through pixels read back from a 200 by 200 window. The fixture makes one scene unit one
 * pixel, so reported x and y need no conversion and only depth has to be mapped back. Feedback y
 * counts up as in the scene, while pixel rows count down. Several tests also check that the matrix
 * stack is left as it was and that degenerate input draws nothing.
 */
#include "zrgl/Drawing.h"
#include "zrgl/GlHandles.h"

#include "tests/zrgl/support/Feedback.h"
#include "tests/zrgl/support/WindowSuite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int side = 200;

// Scene units are window pixels with y up; z in [-100, 100] maps to the
// window depth (1 - z / 100) / 2.
class DrawingTest : public WindowSuite<side, side> {
protected:
  void SetUp() override {
    beginSceneFrame(side, side, 0, side, 0, side, 100, white);
    // Without the depth test, overlapping parts are drawn whatever their z.
    glDisable(GL_DEPTH_TEST);
    glColor3f(0, 0, 0);
    quadric = makeQuadric();
    ASSERT_TRUE(quadric);
  }
  GluQuadric quadric;
};

// Undoes the depth mapping: a window depth of 0.25 gives z = 100 (1 - 0.5) = 50.
Vertex3 scenePoint(const Vertex3& w) { return {w[0], w[1], 100 * (1 - 2 * w[2])}; }

double distance(const Vertex3& a, const Vertex3& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The modelview stack starts at depth 1, so a larger result means a push without its pop.
GLint stackDepth() {
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  return depth;
}

// For every direction the cone must sit on the segment's last quarter with
// its tip on p1 and its base ring, of radius a fifth of its height, around
// the point at headPos.
TEST_F(DrawingTest, ArrowHeadPointsAlongTheArrowInEveryDirection) {
  // From the middle of the scene, no direction below reaches its edges or the depth limits of
  // ±100, so clipping cannot cut off or add vertices.
  const Vertex3 p0{100, 100, 0};
  // The two directions along z matter most: there the cross product with the z axis is zero and
  // gives no axis to turn the cone about.
  const Vertex3 directions[] = {{0, 80, 0},    {0, -80, 0},    {80, 0, 0},  {-80, 0, 0},
                                {50, 50, 0},   {-30, -60, 0},  {0, 0, 80},  {0, 0, -80},
                                {40, -40, 40}, {-20, 10, -60}, {0, 30, -50}};
  const double headPos = 0.75;
  for (const Vertex3& d : directions) {
    const Vertex3 p1{p0[0] + d[0], p0[1] + d[1], p0[2] + d[2]};
    // For a direction of length 80 the cone is 20 high, its base lies 60 along the arrow and its
    // radius is 4.
    const double length = distance(p0, p1), height = length * (1 - headPos);
    const Feedback fb = captureFeedback(
        [&] { drawArrow(p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], quadric.get(), headPos); });
    ASSERT_EQ(fb.lines.size(), 1u);
    EXPECT_LT(distance(scenePoint(fb.lines[0][1]), p1), 1e-3);
    // These extremes stand for the whole cone: the vertex nearest p1 is the tip, the one farthest
    // from the axis gives the base radius, and the lowest one along the axis gives the base's
    // place.
    double nearestToTip = 1e9, farthestFromAxis = 0, lowestAlongAxis = 1e9;
    for (const auto& polygon : fb.polygons)
      for (const Vertex3& w : polygon) {
        const Vertex3 v = scenePoint(w);
        const Vertex3 rel{v[0] - p0[0], v[1] - p0[1], v[2] - p0[2]};
        const double along = (rel[0] * d[0] + rel[1] * d[1] + rel[2] * d[2]) / length;
        // Pythagoras gives the distance from the axis. Rounding can make the difference slightly
        // negative for a point on the axis, and the square root would then be NaN, hence the max.
        const double axial = std::sqrt(std::max(0.0, std::pow(distance(v, p0), 2) - along * along));
        nearestToTip = std::min(nearestToTip, distance(v, p1));
        farthestFromAxis = std::max(farthestFromAxis, axial);
        lowestAlongAxis = std::min(lowestAlongAxis, along);
      }
    ASSERT_FALSE(fb.polygons.empty());
    EXPECT_LT(nearestToTip, 1e-2) << d[0] << "," << d[1] << "," << d[2];
    EXPECT_NEAR(farthestFromAxis, 0.2 * height, 1e-2) << d[0] << "," << d[1] << "," << d[2];
    EXPECT_NEAR(lowestAlongAxis, headPos * length, 1e-2) << d[0] << "," << d[1] << "," << d[2];
  }
  EXPECT_EQ(stackDepth(), 1);
}

TEST_F(DrawingTest, ArrowOfZeroLengthDrawsNothingAndLeavesTheMatrix) {
  // A matrix other than the identity, so that a reset to the identity would show up as a change
  // too.
  glTranslated(3, 4, 0);
  GLdouble before[16], after[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, before);
  const Feedback fb =
      captureFeedback([&] { drawArrow(50, 50, 0, 50, 50, 0, quadric.get(), 0.75); });
  glGetDoublev(GL_MODELVIEW_MATRIX, after);
  EXPECT_EQ(fb.values, 0);
  EXPECT_EQ(stackDepth(), 1);
  for (int i = 0; i < 16; ++i) {
    // Dividing by the zero length would put NaN or infinity into the matrix.
    EXPECT_TRUE(std::isfinite(after[i]));
    EXPECT_EQ(after[i], before[i]);
  }
}

TEST_F(DrawingTest, ArrowPixelsEndAtTheTip) {
  // The length is 160, so the cone is 40 high, from scene y 140 to 180, and its base radius is 8.
  drawArrow(100, 20, 0, 100, 180, 0, quadric.get(), 0.75);
  const Pixels px = read();
  // Window rows count down from the top: scene y 180 is row 20.
  EXPECT_EQ(px.countNot(white, 0, 0, side - 1, 17), 0) << "nothing beyond the tip";
  EXPECT_GT(px.countNot(white, 95, 22, 105, 30), 0) << "the cone just below the tip";
  // The base, at row 60, is 16 pixels wide.
  EXPECT_GT(px.countNot(white, 90, 56, 110, 58), 30) << "the cone near its base";
  // Near its base the cone reaches left only to about column 92, so nothing may show up to column
  // 90.
  EXPECT_EQ(px.countNot(white, 0, 56, 90, 58), 0);
  // The line at x = 100 runs between two pixel columns and may light either, so both are counted:
  // 51 rows give about 51 pixels.
  EXPECT_GT(px.countNot(white, 99, 100, 100, 150), 40) << "the shaft";
}

TEST_F(DrawingTest, CircleIsSeparateSegmentsClosingAtTwoPi) {
  const Feedback fb = captureFeedback([] {
    glTranslatef(100, 100, 0);
    drawCircle(50, 16);
    // Undoes the translation, which would otherwise shift what is drawn next.
    glLoadIdentity();
  });
  ASSERT_EQ(fb.lines.size(), 16u);
  for (std::size_t i = 0; i < fb.lines.size(); ++i) {
    // The last segment, i = 15, ends at angle 2π, which is the start of the first.
    const double a0 = 2 * std::numbers::pi * i / 16, a1 = 2 * std::numbers::pi * (i + 1) / 16;
    EXPECT_NEAR(fb.lines[i][0][0], 100 + 50 * std::cos(a0), 1e-3);
    EXPECT_NEAR(fb.lines[i][0][1], 100 + 50 * std::sin(a0), 1e-3);
    EXPECT_NEAR(fb.lines[i][1][0], 100 + 50 * std::cos(a1), 1e-3);
    EXPECT_NEAR(fb.lines[i][1][1], 100 + 50 * std::sin(a1), 1e-3);
  }
  EXPECT_EQ(captureFeedback([] { drawCircle(50, 0); }).values, 0);
  EXPECT_EQ(captureFeedback([] { drawCircle(50, -3); }).values, 0);
}

TEST_F(DrawingTest, PolylineJoinsTheShorterVectorsPoints) {
  // Five x but three y values make three points, (10, 15), (20, 25) and (30, 35), and so two
  // segments.
  const Feedback fb = captureFeedback([] { drawPolyline({10, 20, 30, 40, 50}, {15, 25, 35}); });
  ASSERT_EQ(fb.lines.size(), 2u);
  EXPECT_NEAR(fb.lines[0][0][0], 10, 1e-3);
  EXPECT_NEAR(fb.lines[0][1][1], 25, 1e-3);
  EXPECT_NEAR(fb.lines[1][1][0], 30, 1e-3);
  EXPECT_NEAR(fb.lines[1][1][1], 35, 1e-3);
  EXPECT_EQ(captureFeedback([] { drawPolyline({1}, {2}); }).values, 0);
  EXPECT_EQ(captureFeedback([] { drawPolyline({}, {}); }).values, 0);
}

TEST_F(DrawingTest, ClosedPolylineDrawsEverySideOfTheTriangle) {
  const Feedback fb = captureFeedback([] { drawClosedPolyline({10, 90, 50}, {10, 10, 80}); });
  ASSERT_EQ(fb.lines.size(), 3u);
  // The third side runs from the last point back to the first.
  EXPECT_NEAR(fb.lines[2][0][0], 50, 1e-3);
  EXPECT_NEAR(fb.lines[2][0][1], 80, 1e-3);
  EXPECT_NEAR(fb.lines[2][1][0], 10, 1e-3);
  EXPECT_NEAR(fb.lines[2][1][1], 10, 1e-3);
}

TEST_F(DrawingTest, CrossAndCirclePixels) {
  glTranslatef(100, 100, 0);
  drawCross(30);
  drawCircle(60, 16);
  glLoadIdentity();
  const Pixels px = read();
  // The bar reaches 30 either way from row 100, so the 59 rows counted should be almost all
  // filled.
  EXPECT_GT(px.countNot(white, 99, 71, 100, 129), 55) << "vertical bar";
  EXPECT_GT(px.countNot(white, 71, 99, 129, 100), 55) << "horizontal bar";
  EXPECT_EQ(px.countNot(white, 0, 0, 35, 35), 0);
  EXPECT_GT(px.countNot(white, 159, 95, 161, 105), 0) << "the circle's right end";
  // This square lies between the cross's bars and the circle: its farthest corner is about 42 from
  // the centre, well within the radius of 60.
  EXPECT_EQ(px.countNot(white, 110, 110, 130, 130), 0) << "inside the circle";
}

} // namespace
