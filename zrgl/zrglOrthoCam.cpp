#include "zrgl/zrglOrthoCam.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

void zrglOrthoCam::bounds(double cx, double cy, double s, double& left, double& right,
                          double& bottom, double& top) {
  const double aspect = static_cast<double>(viewportW) / viewportH;
  s = std::max(s, minRelativeSize * std::max(std::abs(cx), std::abs(cy)));
  halfW = s;
  halfH = s;
  if (aspect > 1)
    halfW = s * aspect;
  else
    halfH = s / aspect;
  left = cx - halfW;
  right = cx + halfW;
  bottom = cy - halfH;
  top = cy + halfH;
}

void zrglOrthoCam::setProjection(double cx, double cy, double s) {
  double left, right, bottom, top;
  bounds(cx, cy, s, left, right, bottom, top);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(left, right, bottom, top, -1, 1);
  glMatrixMode(GL_MODELVIEW);
}

// The scene follows the pointer, converted at the scale of the last bounds():
// a drag to the right moves the centre left, a drag down moves it up.
void zrglOrthoCam::panned(double& cx, double& cy) const {
  cx += 2 * halfW * (panStartX - mouseX) / viewportW;
  cy -= 2 * halfH * (panStartY - mouseY) / viewportH;
}

// Only vertical motion counts: down by the window's height doubles the size,
// up by half of it halves the size.
double zrglOrthoCam::zoomed(double s) const {
  if (viewportH <= 0) return s;
  const double factor = 1.0 + static_cast<double>(mouseY - zoomStartY) / viewportH;
  return std::clamp(s * std::max(factor, minZoomFactor), minSize, maxSize);
}

void zrglOrthoCam::commitPan() { panned(centreX, centreY); }

void zrglOrthoCam::commitZoom() { size = zoomed(size); }

void zrglOrthoCam::apply(int) {
  double cx = centreX, cy = centreY, s = size;
  if (panning) panned(cx, cy);
  if (zooming) s = zoomed(s);
  setProjection(cx, cy, s);
}

void zrglOrthoCam::screenToWorld(int x, int y, double& wx, double& wy) {
  double left, right, bottom, top;
  bounds(centreX, centreY, size, left, right, bottom, top);
  wx = left + std::abs(right - left) * x / viewportW;
  wy = bottom + std::abs(top - bottom) * (viewportH - y) / viewportH;
}

int zrSign(double v) {
  if (v > 0) return 1;
  if (v < 0) return -1;
  return 0;
}
