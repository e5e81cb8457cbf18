/*
 * Draws body marks and speed arrows with OpenGL, and sets the line state around them for the life
 * of a scope.
 */
#include "app/modes/SceneMarks.h"

#include "zrgl/Drawing.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr int bodySegments = 16;

} // namespace

SmoothLines::SmoothLines(double width) {
  glEnable(GL_BLEND);
  glEnable(GL_LINE_SMOOTH);
  glLineWidth(static_cast<float>(width));
}

// Sets fixed values, not the ones found on entry, so an inner scope would also end the effect of
// an outer one.
SmoothLines::~SmoothLines() {
  glLineWidth(1.0f);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_BLEND);
}

void drawBodyMark(double x, double y, double radius) {
  const auto r = static_cast<float>(radius);
  glPushMatrix();
  glTranslated(x, y, 0.0);
  drawCircle(r, bodySegments);
  drawCross(r);
  glPopMatrix();
}

void drawSpeedArrow(double x, double y, double vx, double vy, double scale, double cap,
                    GLUquadric* quadric, double headPos) {
  double dx = scale * vx;
  double dy = scale * vy;
  // A length that is not a number fails the test and leaves the arrow as it is.
  const double length = std::hypot(dx, dy);
  // One factor for both components keeps the direction: length 0.6 with cap 0.3 halves each.
  if (length > cap) {
    dx *= cap / length;
    dy *= cap / length;
  }
  drawArrow(x, y, 0.0, x + dx, y + dy, 0.0, quadric, headPos);
}
