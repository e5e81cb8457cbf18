#include "zrgl/zrglOrthoCam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Box {
  double left, right, bottom, top;
};

Box boundsOf(zrglOrthoCam& cam) {
  Box b{};
  cam.bounds(cam.centreX, cam.centreY, cam.size, b.left, b.right, b.bottom, b.top);
  return b;
}

TEST(OrthoCam, ShorterSideSpansTwiceTheSize) {
  struct Case {
    int w, h;
    Box expected;
  };
  const double s = 1.15, wide = 1.15 * 4 / 3;
  const Case cases[] = {
      {800, 600, {-wide, wide, -s, s}},
      {600, 800, {-s, s, -wide, wide}},
      {500, 500, {-s, s, -s, s}},
  };
  for (const Case& c : cases) {
    zrglOrthoCam cam(c.w, c.h);
    const Box b = boundsOf(cam);
    EXPECT_NEAR(b.left, c.expected.left, 1e-12) << c.w << "x" << c.h;
    EXPECT_NEAR(b.right, c.expected.right, 1e-12);
    EXPECT_NEAR(b.bottom, c.expected.bottom, 1e-12);
    EXPECT_NEAR(b.top, c.expected.top, 1e-12);
  }
}

TEST(OrthoCam, WindowCornersAndCentreMapToTheBox) {
  zrglOrthoCam cam(800, 600);
  cam.centreX = 0.5;
  cam.centreY = -2;
  const Box b = boundsOf(cam);
  double wx, wy;
  cam.screenToWorld(0, 0, wx, wy);
  EXPECT_DOUBLE_EQ(wx, b.left);
  EXPECT_DOUBLE_EQ(wy, b.top);
  cam.screenToWorld(800, 600, wx, wy);
  EXPECT_DOUBLE_EQ(wx, b.right);
  EXPECT_DOUBLE_EQ(wy, b.bottom);
  cam.screenToWorld(400, 300, wx, wy);
  EXPECT_NEAR(wx, 0.5, 1e-12);
  EXPECT_NEAR(wy, -2, 1e-12);
}

TEST(OrthoCam, PanDragMovesTheCentreByTheDraggedDistance) {
  zrglOrthoCam cam(800, 600);
  boundsOf(cam);
  cam.startPan(400, 300);
  cam.mouseX = 500;
  cam.mouseY = 240;
  cam.endPan();
  EXPECT_NEAR(cam.centreX, -23.0 / 60, 1e-12); // -2 (1.15 4/3) 100 / 800
  EXPECT_NEAR(cam.centreY, -2 * 1.15 * 60 / 600, 1e-12);
  EXPECT_FALSE(cam.panning);
}

TEST(OrthoCam, ZoomDragScalesBySizeOverHeight) {
  struct Case {
    int toY;
    double factor;
  };
  const Case cases[] = {{600, 1.5}, {0, 0.5}, {300, 1.0}, {900, 2.0}};
  for (const Case& c : cases) {
    zrglOrthoCam cam(800, 600);
    cam.startZoom(123, 300);
    cam.mouseX = 700; // horizontal motion does not count
    cam.mouseY = c.toY;
    cam.endZoom();
    EXPECT_NEAR(cam.size, 1.15 * c.factor, 1e-12) << c.toY;
  }
}

// A drag starts where the button went down, even when the owner last saw the
// pointer somewhere else: ending it at once changes nothing.
TEST(OrthoCam, DragWithoutMotionLeavesTheView) {
  zrglOrthoCam cam(800, 600);
  boundsOf(cam);
  cam.mouseX = 10;
  cam.mouseY = 590;
  cam.startPan(400, 300);
  cam.startZoom(400, 300);
  cam.endPan();
  cam.endZoom();
  EXPECT_EQ(cam.centreX, 0);
  EXPECT_EQ(cam.centreY, 0);
  EXPECT_EQ(cam.size, 1.15);
}

TEST(OrthoCam, EndWithoutStartChangesNothing) {
  zrglOrthoCam cam(800, 600);
  boundsOf(cam);
  cam.mouseX = 0;
  cam.mouseY = 0;
  cam.endPan();
  cam.endZoom();
  EXPECT_EQ(cam.centreX, 0);
  EXPECT_EQ(cam.size, 1.15);
}

// Dragging up by the window's height or more would give a size of 0 or
// below; repeated drags must not reach 0 or overflow either.
TEST(OrthoCam, SizeStaysPositiveAndFinite) {
  zrglOrthoCam cam(800, 600);
  for (int drag = 0; drag < 2000; ++drag) {
    cam.startZoom(0, 600);
    cam.mouseY = -5000;
    cam.endZoom();
    ASSERT_GT(cam.size, 0) << drag;
  }
  EXPECT_EQ(cam.size, zrglOrthoCam::minSize);
  for (int drag = 0; drag < 2000; ++drag) {
    cam.startZoom(0, 0);
    cam.mouseY = 60000;
    cam.endZoom();
    ASSERT_TRUE(std::isfinite(cam.size)) << drag;
  }
  EXPECT_EQ(cam.size, zrglOrthoCam::maxSize);
  zrglOrthoCam flat(800, 0);
  flat.startZoom(0, 0);
  flat.mouseY = 10;
  flat.endZoom();
  EXPECT_EQ(flat.size, 1.15);
}

// OpenGL works in single precision. Zoomed in to the smallest size far from
// the origin, the view drawn must still span many of its numbers (it had
// edges that rounded to one double, which OpenGL refuses); at the origin the
// smallest size stays as it is.
TEST(OrthoCam, TheNarrowestViewFarOutSpansManySinglePrecisionSteps) {
  for (const double far : {4665848.42, -57965.2, 3e12}) {
    zrglOrthoCam cam(800, 600);
    cam.centreX = far;
    cam.centreY = -far / 3;
    cam.size = zrglOrthoCam::minSize;
    const Box b = boundsOf(cam);
    const auto centre = static_cast<float>(std::abs(far));
    const float step = std::nextafter(centre, std::numeric_limits<float>::infinity()) - centre;
    const float width = static_cast<float>(b.right) - static_cast<float>(b.left);
    EXPECT_GT(width / step, 100) << far;
    EXPECT_GT(static_cast<float>(b.top), static_cast<float>(b.bottom)) << far;
  }
  zrglOrthoCam origin(800, 600);
  origin.size = zrglOrthoCam::minSize;
  EXPECT_EQ(boundsOf(origin).top, zrglOrthoCam::minSize);
}

TEST(OrthoCam, SignOfADouble) {
  EXPECT_EQ(zrSign(2.5), 1);
  EXPECT_EQ(zrSign(-1e-300), -1);
  EXPECT_EQ(zrSign(0.0), 0);
  EXPECT_EQ(zrSign(-0.0), 0);
  EXPECT_EQ(zrSign(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
