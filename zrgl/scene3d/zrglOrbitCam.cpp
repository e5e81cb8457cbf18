/*
 * Turns pointer drags into a view multiplied onto a saved projection. The stored angles and
 * distance stay fixed during a drag, while the current values are worked out afresh from the
 * drag's start and the latest pointer position. apply hands those to setView, and the end
 * functions write them back. saveProjection has to capture the wanted projection first, because
 * setView reloads that copy.
 */
#include "zrgl/scene3d/zrglOrbitCam.h"

#include <epoxy/gl.h>

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
constexpr double halfPi = pi / 2;
constexpr double radiansToDegrees = 180 / pi;
constexpr double poleTurnDegrees = 90;
constexpr double zoomPerHeight = 2; // a whole viewport height adds twice the distance

// The bounds are strict because currentPitch clamps to exactly ±halfPi, which must count as a
// pole.
bool offPole(double pitch) { return -halfPi < pitch && pitch < halfPi; }
} // namespace

void zrglOrbitCam::saveProjection() {
  glMatrixMode(GL_PROJECTION);
  glGetFloatv(GL_PROJECTION_MATRIX, savedProjection.data());
}

double zrglOrbitCam::currentPitch() const {
  if (!rotating) return pitch;
  // On a 600-pixel-high viewport, 150 pixels down add pi/4. The cast keeps the division from
  // truncating to whole viewports.
  double dragged = pitch + static_cast<double>(pointerY - rotateStartY) / viewportHeight * pi;
  return std::clamp(dragged, -halfPi, halfPi);
}

double zrglOrbitCam::currentYaw() const {
  if (!rotating) return yaw;
  return yaw + static_cast<double>(pointerX - rotateStartX) / viewportWidth * pi;
}

// Negative past the origin: the eye goes on through it to the mirror point.
double zrglOrbitCam::currentDistance() const {
  if (!zooming) return distance;
  // From distance 10 at height 600, 150 pixels up give 10 - 0.25 * 10 * 2 = 5; 300 up give 0,
  // which becomes minDistance.
  const double dragged = distance + static_cast<double>(pointerY - zoomStartY) / viewportHeight *
                                        distance * zoomPerHeight;
  return std::fabs(dragged) < minDistance ? std::copysign(minDistance, dragged) : dragged;
}

float zrglOrbitCam::eyeX() const {
  double p = currentPitch();
  return offPole(p) ? static_cast<float>(currentDistance() * std::cos(p) * std::cos(currentYaw()))
                    : 0.0f;
}

float zrglOrbitCam::eyeY() const {
  double p = currentPitch();
  return offPole(p) ? static_cast<float>(currentDistance() * std::cos(p) * std::sin(currentYaw()))
                    : 0.0f;
}

float zrglOrbitCam::eyeZ() const {
  double p = currentPitch(), d = currentDistance();
  if (offPole(p)) return static_cast<float>(d * std::sin(p));
  return static_cast<float>(p >= halfPi ? d : -d);
}

void zrglOrbitCam::beginRotate(int x, int y) {
  rotateStartX = pointerX = x;
  rotateStartY = pointerY = y;
  rotating = true;
}

void zrglOrbitCam::beginZoom(int y) {
  zoomStartY = pointerY = y;
  zooming = true;
}

void zrglOrbitCam::endRotate() {
  // Both angles are read while rotating is still set; afterwards these functions return the stored
  // values and the drag would be lost.
  double p = currentPitch(), y = currentYaw();
  pitch = p, yaw = y;
  rotating = false;
}

void zrglOrbitCam::endZoom() {
  distance = std::fabs(currentDistance());
  zooming = false;
}

void zrglOrbitCam::setView(double yaw, double pitch, double distance) {
  glMatrixMode(GL_PROJECTION);
  // gluLookAt multiplies the current matrix, so without this reload successive views would pile
  // up.
  glLoadMatrixf(savedProjection.data());
  if (offPole(pitch)) {
    gluLookAt(distance * std::cos(pitch) * std::cos(yaw),
              distance * std::cos(pitch) * std::sin(yaw), distance * std::sin(pitch), 0, 0, 0, 0, 0,
              1);
  } else {
    // Looking along the up vector has no look-at: look from the x axis and
    // turn the scene under the eye instead.
    gluLookAt(distance, 0, 0, 0, 0, 0, 0, 0, 1);
    glRotated(pitch >= halfPi ? poleTurnDegrees : -poleTurnDegrees, 0, 1, 0);
    // The last call acts on the scene first: yaw turns it about z, then the pole turn tips that
    // axis towards or away from the eye.
    glRotated(-yaw * radiansToDegrees, 0, 0, 1);
  }
  glMatrixMode(GL_MODELVIEW);
}

void zrglOrbitCam::apply(bool force) {
  if (rotating || zooming || force) setView(currentYaw(), currentPitch(), currentDistance());
}
