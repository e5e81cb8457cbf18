#pragma once
// The colours of every OpenGL widget and panel, and the two rectangle
// helpers that draw their backgrounds and frames.

#include <GL/gl.h>

#include <array>

namespace zrGUI {

// Red, green, blue and alpha in [0, 1].
using Rgba = std::array<float, 4>;

// A mix-in: text, outlines, lines, the slider's handle and the check mark
// take `foreground`; the fill behind the widget takes `background`, blended
// by its alpha. Owners set both directly after building a widget.
struct OGLColorManagement {
  Rgba foreground{1, 1, 1, 1};
  Rgba background{0, 0, 0, 1};
};

inline void useColour(const Rgba& colour) { glColor4fv(colour.data()); }

// Fills the rectangle between the corners in the current colour, blended by
// source alpha. The blend function (source alpha, one minus source alpha)
// stays set; whether blending is enabled is left as it was.
void fillRect(int x1, int y1, int x2, int y2);

// The frame of the same rectangle as four separate segments in the current
// colour: top, left, right, bottom.
void outlineRect(int x1, int y1, int x2, int y2);

} // namespace zrGUI
