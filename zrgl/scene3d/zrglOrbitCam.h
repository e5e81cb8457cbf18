#pragma once
// A camera on a sphere around the origin of a 3-D scene, z up: yaw about the
// z axis, pitch above the x-y plane and distance. A drag of the pointer turns
// it (a whole viewport's width or height: half a turn) or moves it in and out
// (a whole height down: three times as far; half a height up: onto the
// origin, and beyond it to the mirror point, whose distance is stored when
// the drag ends); while a drag goes on the dragged view is shown and the
// stored values stay, and ending the drag commits it. The view goes into the
// projection matrix, on top of the projection saved with saveProjection.

#include <array>

class zrglOrbitCam {
public:
  // The least magnitude of a dragged distance: a drag that ends on the origin
  // leaves a distance that a later drag can grow again.
  static constexpr double minDistance = 1e-9;

  void saveProjection();

  void setYaw(double value) { yaw = value; }
  void setPitch(double value) { pitch = value; }
  void setDistance(double value) { distance = value; }
  void setViewport(int width, int height) { viewportWidth = width, viewportHeight = height; }

  // The values with the drag in progress, in radians and scene units.
  double currentYaw() const;
  double currentPitch() const; // within [-pi/2, pi/2]
  double currentDistance() const;
  float eyeX() const;
  float eyeY() const;
  float eyeZ() const;

  void beginRotate(int x, int y);
  void beginZoom(int y);
  void movePointer(int x, int y) { pointerX = x, pointerY = y; }
  void endRotate();
  void endZoom();

  // Loads the saved projection and looks at the origin from (yaw, pitch,
  // distance); at the poles it looks from the x axis and turns the scene.
  void setView(double yaw, double pitch, double distance);
  // setView with the current values when a drag goes on or force is set.
  void apply(bool force);

  double yaw = 0;
  double pitch = 0;
  double distance = 10;
  bool rotating = false;
  bool zooming = false;
  int rotateStartX = 0;
  int pointerY = 0;
  int pointerX = 0;
  int rotateStartY = 0;
  int zoomStartY = 0;
  int viewportWidth = 1, viewportHeight = 1; // pixels
  std::array<float, 16> savedProjection{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
