#pragma once
// The 2-D camera: a square region of the plane around a centre, widened along
// the window's longer side to its aspect ratio and set as an orthographic
// projection (near -1, far 1). The window's shorter side always spans 2 * size
// scene units. A drag in progress is previewed without changing the stored
// view; its end makes the previewed change permanent.

#include "zrgl/zrCam.h"

class zrglOrthoCam : public zrCam {
public:
  static constexpr double initialSize = 1.15;
  // A zoom drag may shrink the view by this factor at the most, however far
  // up the pointer goes, and the size never leaves [minSize, maxSize].
  static constexpr double minZoomFactor = 0.05;
  static constexpr double minSize = 1e-9;
  static constexpr double maxSize = 1e9;
  // OpenGL transforms in single precision, so the view drawn is never
  // narrower than this part of its centre's largest coordinate: a narrower
  // one far from the origin would show the scene in a few coarse steps, and
  // not at all once its edges round to one number.
  static constexpr double minRelativeSize = 1e-5;

  zrglOrthoCam(int viewportW, int viewportH) : zrCam(viewportW, viewportH) {}

  void commitPan() override;
  void commitZoom() override;
  void apply(int) override;

  // The visible box of a view, widened where minRelativeSize asks; also
  // stores halfW and halfH.
  void bounds(double cx, double cy, double s, double& left, double& right, double& bottom,
              double& top);
  void setProjection(double cx, double cy, double s);
  // A window pixel (y downwards) in the committed view, in scene units (y upwards).
  void screenToWorld(int x, int y, double& wx, double& wy);

  double halfW = 0.0; // of the last bounds()
  double halfH = 0.0;
  double centreX = 0.0;
  double centreY = 0.0;
  double size = initialSize;

private:
  void panned(double& cx, double& cy) const;
  double zoomed(double s) const;
};

// 1 for a positive argument, -1 for a negative one, 0 otherwise (NaN too).
int zrSign(double v);
