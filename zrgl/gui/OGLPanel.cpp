/*
 * Paints the panel's fill before its children, which therefore appear on top of it.
 */
#include "zrgl/gui/OGLPanel.h"

namespace zrGUI {

void OGLPanel::drawAt(int x, int y) {
  useColour(background);
  if (background[3] > 0) fillRect(x, y, x + getWidth(), y + getHeight());
  useColour(foreground);
  Container::drawAt(x, y);
}

} // namespace zrGUI
