#pragma once
// The base of the framework's cameras: the viewport, the last pointer
// position and a pan drag and a zoom drag, each of which turns into a change
// of the view when it ends. The owner keeps mouseX and mouseY up to date with
// the pointer; a drag begins at the press, wherever the pointer was seen last.

class zrCam {
public:
  zrCam(int viewportW, int viewportH) : viewportW(viewportW), viewportH(viewportH) {}
  virtual ~zrCam() = default;

  virtual void commitPan() {}
  virtual void commitZoom() {}
  // Sets the projection of the current view; the argument is not read.
  virtual void apply(int) {}

  // A second start while a drag is held only moves its start point; an end
  // without a start does nothing.
  void startPan(int x, int y);
  void endPan();
  void startZoom(int x, int y);
  void endZoom();

  int viewportW = 0;
  int viewportH = 0;
  int mouseX = 0; // window pixels, 0 at the left
  int mouseY = 0; // window pixels, 0 at the top
  int panStartX = 0;
  int panStartY = 0;
  int zoomStartX = 0;
  int zoomStartY = 0;
  bool panning = false;
  bool zooming = false;
};
