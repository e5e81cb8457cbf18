/*
 * Draws filled and outlined rectangles in whatever colour is current.
 */
#include "zrgl/gui/OGLColorManagement.h"

namespace zrGUI {

void fillRect(int x1, int y1, int x2, int y2) {
  // Blending is switched off afterwards only if it was off before, so a caller that is already
  // blending keeps it.
  const bool blending = glIsEnabled(GL_BLEND);
  if (!blending) glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glRecti(x1, y1, x2, y2);
  if (!blending) glDisable(GL_BLEND);
}

void outlineRect(int x1, int y1, int x2, int y2) {
  glBegin(GL_LINES);
  glVertex2i(x1, y1);
  glVertex2i(x2, y1);
  glVertex2i(x1, y1);
  glVertex2i(x1, y2);
  glVertex2i(x2, y1);
  glVertex2i(x2, y2);
  glVertex2i(x1, y2);
  glVertex2i(x2, y2);
  glEnd();
}

} // namespace zrGUI
