/*
 * Draws arrows, crosses, circles and polylines as immediate-mode lines, and converts HSV colours
 * without touching OpenGL. The arrow is the only shape here that needs the matrix stack: it draws
 * its shaft, moves to the start of the head and turns a GLU cone onto its direction. The closed
 * polyline draws the open one and adds the last segment.
 */
#include "zrgl/Drawing.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

constexpr int arrowSlices = 16;
constexpr double headRadiusPerLength = 0.2;
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// acos of a ratio that rounding may have pushed just past +-1.
double acosDegrees(double ratio) {
  return std::acos(std::clamp(ratio, -1.0, 1.0)) * degreesPerRadian;
}

// Turns the cone's own +z axis onto d: about y toward the sign of dx, then
// about x by the angle of (dy, dz) in the y-z plane.
void alignZWith(double dx, double dy, double dz, double length) {
  const double yz = std::sqrt(dy * dy + dz * dz);
  const double signZ = dz < 0 ? -1.0 : 1.0;
  const double signX = dx < 0 ? -1.0 : 1.0;
  // Along the x axis yz is 0 and the division has no meaning; the turn about y alone, by 90
  // degrees either way, is then enough. For d = +y the angle is 0 + 270, which carries +z onto +y;
  // for d = +z it is 90 + 270, a full turn.
  if (yz > 0) glRotated(acosDegrees(dy / yz) * signZ + 270.0, 1, 0, 0);
  glRotated(acosDegrees(yz / length) * signX, 0, 1, 0);
}

} // namespace

void drawArrow(double x0, double y0, double z0, double x1, double y1, double z1,
               GLUquadric* quadric, double headPos) {
  const double dx = x1 - x0, dy = y1 - y0, dz = z1 - z0;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Written as a negation because a NaN length fails every comparison and must return here too.
  if (!(length > 0)) return; // no direction to point the head at
  glPushMatrix();
  glTranslated(x0, y0, z0);
  glBegin(GL_LINES);
  glVertex3f(0, 0, 0);
  glVertex3f(static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dz));
  glEnd();
  // The move comes before the rotation, as its offset is in the caller's axes.
  glTranslated(headPos * dx, headPos * dy, headPos * dz);
  alignZWith(dx, dy, dz, length);
  // With length 10 and headPos 0.9 the cone is 1 high and 0.2 wide in radius at its base, and its
  // tip ends on the end point.
  const double height = length * (1 - headPos);
  gluCylinder(quadric, headRadiusPerLength * height, 0, height, arrowSlices, 1);
  glPopMatrix();
}

void drawCross(float s) {
  glBegin(GL_LINES);
  glVertex2f(0, -s);
  glVertex2f(0, s);
  glVertex2f(-s, 0);
  glVertex2f(s, 0);
  glEnd();
}

void drawCircle(float r, int n) {
  if (n <= 0) return;
  const double step = 2 * std::numbers::pi / n;
  for (int i = 0; i < n; ++i) {
    glBegin(GL_LINES);
    glVertex2f(static_cast<float>(r * std::cos(i * step)),
               static_cast<float>(r * std::sin(i * step)));
    glVertex2f(static_cast<float>(r * std::cos((i + 1) * step)),
               static_cast<float>(r * std::sin((i + 1) * step)));
    glEnd();
  }
}

void drawPolyline(std::vector<double> xs, std::vector<double> ys) {
  const std::size_t n = std::min(xs.size(), ys.size());
  if (n < 2) return;
  glBegin(GL_LINES);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    glVertex2d(xs[i], ys[i]);
    glVertex2d(xs[i + 1], ys[i + 1]);
  }
  glEnd();
}

void drawClosedPolyline(const std::vector<double>& xs, const std::vector<double>& ys) {
  const std::size_t n = std::min(xs.size(), ys.size());
  if (n < 2) return;
  drawPolyline(xs, ys);
  glBegin(GL_LINES);
  glVertex2d(xs[n - 1], ys[n - 1]);
  glVertex2d(xs[0], ys[0]);
  glEnd();
}

void hsvToRgb(float h, float s, float v, float* r, float* g, float* b) {
  const float hh = h / 60;
  const int i = static_cast<int>(hh); // truncated toward zero
  const int sector = i % 6;
  if (sector < 0) return;
  // At h = 450, hh is 7.5, i is 7 and sector is 1; subtracting i gives 0.5, where subtracting
  // sector would give 6.5.
  const float f = hh - static_cast<float>(i); // as hh - sector below 360 degrees
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
  case 0: *r = v, *g = t, *b = p; break;
  case 1: *r = q, *g = v, *b = p; break;
  case 2: *r = p, *g = v, *b = t; break;
  case 3: *r = p, *g = q, *b = v; break;
  case 4: *r = t, *g = p, *b = v; break;
  default: *r = v, *g = p, *b = q; break;
  }
}
