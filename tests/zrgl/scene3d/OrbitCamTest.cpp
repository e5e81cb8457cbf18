// The orbit camera: its drags, its eye position, and the view it puts into
// the projection matrix in a real context.

#include "tests/zrgl/scene3d/SceneWindow.h"
#include "zrgl/scene3d/zrglOrbitCam.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr double PI = std::numbers::pi;

zrglOrbitCam camera(double yaw, double pitch, double distance) {
  zrglOrbitCam c;
  c.setYaw(yaw), c.setPitch(pitch), c.setDistance(distance);
  c.setViewport(400, 300);
  return c;
}

TEST(OrbitCam, EyeOnTheSphere) {
  zrglOrbitCam c = camera(0, 0, 10);
  EXPECT_FLOAT_EQ(c.eyeX(), 10);
  EXPECT_FLOAT_EQ(c.eyeY(), 0);
  EXPECT_FLOAT_EQ(c.eyeZ(), 0);
  c = camera(PI / 2, PI / 6, 4);
  EXPECT_NEAR(c.eyeX(), 0, 1e-6);
  EXPECT_FLOAT_EQ(c.eyeY(), static_cast<float>(4 * std::cos(PI / 6)));
  EXPECT_FLOAT_EQ(c.eyeZ(), 2);
}

TEST(OrbitCam, RotationDragIsShownThenCommitted) {
  zrglOrbitCam c = camera(0.5, 1.2, 7);
  c.beginRotate(100, 50);
  c.movePointer(100 + 200, 50 + 150); // half the width and half the height
  EXPECT_DOUBLE_EQ(c.currentYaw(), 0.5 + PI / 2);
  EXPECT_DOUBLE_EQ(c.currentPitch(), PI / 2); // 1.2 + pi/2, clamped
  EXPECT_EQ(c.eyeX(), 0);
  EXPECT_EQ(c.eyeY(), 0);
  EXPECT_FLOAT_EQ(c.eyeZ(), 7);
  EXPECT_DOUBLE_EQ(c.pitch, 1.2); // not stored while dragging
  c.endRotate();
  EXPECT_FALSE(c.rotating);
  EXPECT_DOUBLE_EQ(c.pitch, PI / 2);
  EXPECT_DOUBLE_EQ(c.yaw, 0.5 + PI / 2);
}

// The dragged distance is distance · (1 + 2·dy/height): a whole height
// upwards from 4 passes through the origin to -4, and ending the drag stores
// the magnitude. Half a height up ends on the origin, which keeps a tiny
// positive distance; from every stored distance a whole height down triples
// it.
TEST(OrbitCam, ZoomDragFollowsTheDistanceThroughTheOrigin) {
  struct Case {
    int fromY, toY;
    double current, stored; // from 4, in a viewport 300 pixels high
  } cases[] = {
      {0, 300, 12, 12}, // a whole height down: three times as far
      {300, 225, 2, 2}, // a quarter up: half as far
      {300, 0, -4, 4},  // a whole height up: the mirror point
      {450, 0, -8, 8},  // one and a half heights up
      {300, 150, zrglOrbitCam::minDistance, zrglOrbitCam::minDistance}, // half up: the origin
  };
  for (const Case& k : cases) {
    zrglOrbitCam c = camera(0, 0, 4);
    c.beginZoom(k.fromY);
    c.movePointer(0, k.toY);
    EXPECT_DOUBLE_EQ(c.currentDistance(), k.current) << k.fromY << " to " << k.toY;
    c.endZoom();
    EXPECT_FALSE(c.zooming);
    EXPECT_DOUBLE_EQ(c.distance, k.stored) << k.fromY << " to " << k.toY;
    c.beginZoom(0);
    c.movePointer(0, 300);
    EXPECT_DOUBLE_EQ(c.currentDistance(), 3 * k.stored) << "it grows again";
  }
}

std::array<float, 16> projection() {
  std::array<float, 16> m{};
  glGetFloatv(GL_PROJECTION_MATRIX, m.data());
  return m;
}

class OrbitCamView : public SceneWindowTest {
protected:
  void SetUp() override {
    SceneWindowTest::SetUp();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, 1, 0.5, 50);
  }
};

TEST_F(OrbitCamView, ApplyWithoutDragOrForceChangesNothing) {
  zrglOrbitCam c = camera(0.3, 0.2, 10);
  c.saveProjection();
  auto before = projection();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(1, 2, 3);
  c.apply(false);
  EXPECT_EQ(projection(), before);
  std::array<float, 16> modelview{};
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
  EXPECT_FLOAT_EQ(modelview[12], 1);
  c.apply(true);
  EXPECT_NE(projection(), before);
}

// Half the height up puts the eye near the origin, not on it: the view
// stays a real one.
TEST_F(OrbitCamView, ZoomDragOfHalfTheHeightUpStillGivesAView) {
  zrglOrbitCam c = camera(0.3, 0.2, 10);
  c.saveProjection();
  c.beginZoom(200);
  c.movePointer(0, 50);
  c.apply(false);
  auto m = projection();
  for (float v : m) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NE(m, (std::array<float, 16>{}));
  EXPECT_FLOAT_EQ(c.eyeZ(), static_cast<float>(c.currentDistance() * std::sin(0.2)));
  EXPECT_GT(c.eyeZ(), 0.0f);
}

// Seen from (10, 0, 0) with z up, +y lies to the right and +z above.
TEST_F(OrbitCamView, LooksAtTheOriginWithZUp) {
  zrglOrbitCam c = camera(0, 0, 10);
  c.saveProjection();
  c.apply(true);
  glPointSize(5);
  glBegin(GL_POINTS);
  glColor3f(1, 0, 0), glVertex3f(0, 2, 0);
  glColor3f(0, 1, 0), glVertex3f(0, 0, 2);
  glEnd();
  Pixels p = read();
  int redX = -1, greenY = -1;
  for (int y = 0; y < SIDE; ++y)
    for (int x = 0; x < SIDE; ++x) {
      if (at(p, x, y) == Rgb{255, 0, 0}) redX = x;
      if (at(p, x, y) == Rgb{0, 255, 0}) greenY = y;
    }
  EXPECT_GT(redX, SIDE / 2 + 2);
  EXPECT_GT(greenY, SIDE / 2 + 2);
}

// At the poles the look-at is replaced by turns: the view must be the limit
// of the ordinary one as the pitch approaches the pole.
TEST_F(OrbitCamView, PolarViewsContinueTheOrdinaryOnes) {
  for (double yaw : {0.0, 0.7, -2.0})
    for (double pole : {PI / 2, -PI / 2}) {
      zrglOrbitCam c = camera(yaw, pole, 6);
      c.saveProjection();
      c.setView(yaw, pole, 6);
      auto atPole = projection();
      c.setView(yaw, pole - std::copysign(1e-5, pole), 6);
      auto nearPole = projection();
      for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(atPole[i], nearPole[i], 1e-3) << "yaw " << yaw << " pole " << pole << " " << i;
    }
}
} // namespace
