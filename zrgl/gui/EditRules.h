#pragma once
// The rules that the two edit fields share for starting and ending an edit.

#include "zrgl/gui/Events.h"

namespace zrGUI {

// A left press starts editing and a right press ends it; a middle press and
// every release change nothing.
inline void applyEditPress(bool& editing, const MouseEvent& e) {
  if (!e.pressed) return;
  if (e.button == MouseEvent::LEFT) editing = true;
  if (e.button == MouseEvent::RIGHT) editing = false;
}

// Ends editing on a carriage return, which never reaches the text. True
// when the key is to be applied to the text: a press while editing.
inline bool keyReachesText(bool& editing, const KeyEvent& e) {
  if (!e.pressed) return false;
  if (e.key == KeyEvent::RETURN) editing = false;
  return editing && e.key != KeyEvent::RETURN;
}

} // namespace zrGUI
