#include "zrgl/zrCam.h"

// The pointer is put on the press too: until the next motion event the
// preview must show no drag, not a jump to a position seen before the press.
void zrCam::startPan(int x, int y) {
  panStartX = mouseX = x;
  panStartY = mouseY = y;
  panning = true;
}

void zrCam::endPan() {
  if (!panning) return;
  panning = false;
  commitPan();
}

void zrCam::startZoom(int x, int y) {
  zoomStartX = mouseX = x;
  zoomStartY = mouseY = y;
  zooming = true;
}

void zrCam::endZoom() {
  if (!zooming) return;
  zooming = false;
  commitZoom();
}
