/*
 * Hit-tests a component within its parent, keeps its hover flag and hands events to its listeners.
 */
#include "zrgl/gui/Component.h"

namespace zrGUI {

// At x = 10 and width 5, px from 10 to 15 is inside.
bool Component::contains(int px, int py) const { return Drawable::contains(px - x, py - y); }

void Component::mouseEvent(const MouseEvent& e) {
  if (!contains(e.x, e.y)) return;
  // A listener must not register another on this component from onMouse, since push_back may
  // invalidate this loop.
  for (MouseListener* listener : mouseListeners_) listener->onMouse(this, e);
}

void Component::keyEvent(const KeyEvent& e) {
  for (KeyListener* listener : keyListeners_) listener->onKey(this, e);
}

void Component::draw() { drawAt(x, y); }

void Component::mouseMove(int px, int py) { setHover(contains(px, py)); }

void Component::setHover(bool b) { hover = b; }

void Component::clearHover() { hover = false; }

void Component::addMouseListener(MouseListener* listener) { mouseListeners_.push_back(listener); }

void Component::addKeyListener(KeyListener* listener) { keyListeners_.push_back(listener); }

} // namespace zrGUI
