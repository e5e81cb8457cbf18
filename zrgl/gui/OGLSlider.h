#pragma once
// The drawn slider: a filled background, a track across its middle and a
// handle centred on the value.

#include "zrgl/gui/OGLColorManagement.h"
#include "zrgl/gui/Padded.h"
#include "zrgl/gui/Slider.h"

namespace zrGUI {

// Always drawn horizontal. The handle, h / 4 pixels either side of
// x + p + w * value, spans the full height; at value 1 it is centred on the
// track's right end, half of it outside.
class OGLSlider : public Padded<Slider>, public OGLColorManagement {
public:
  enum HandleStyle : int { TRIANGLES = 0, BAR = 1 }; // any other value: no handle

  OGLSlider(double value, int width, int height) : Padded(value, width, height) {}

  void drawAt(int x, int y) override;
  // Both take the pointer out of the padding before the slider maps it.
  void mouseMove(int x, int y) override;
  void onMouse(Component* source, const MouseEvent& e) override;

  int handleStyle = BAR;
  Rgba draggingColor{0, 0.5f, 0, 1}; // the handle's colour during a drag

private:
  void drawHandle(float hx, int top, int middle, int bottom) const;
};

} // namespace zrGUI
