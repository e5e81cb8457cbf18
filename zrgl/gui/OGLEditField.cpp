/*
 * Draws an edit field's fill, its text and, while editing, its cursor.
 */
#include "zrgl/gui/OGLEditField.h"

namespace zrGUI {

void OGLEditFieldLook::drawField(LineLabel& field, int textWidth, int padding, bool editing, int x,
                                 int y) const {
  const int h = field.getHeight();
  useColour(editing ? editingBackground : background);
  fillRect(x, y, x + field.getWidth(), y + h);
  useColour(foreground);
  // The qualified call bypasses virtual dispatch: the edit field's drawAt override calls
  // drawField, so a virtual call would recurse without end.
  field.LineLabel::drawAt(x + padding, y + padding);
  useColour(foreground);
  if (editing) {
    const int left = x + textWidth + padding;
    fillRect(left, y + padding, left + cursorWidth, y + h - padding);
  }
}

} // namespace zrGUI
