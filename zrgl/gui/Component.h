#pragma once
// The base of every widget: a drawable placed in its parent, with listeners.

#include "zrgl/gui/Drawable.h"
#include "zrgl/gui/Events.h"

#include <vector>

namespace zrGUI {

// A component's position is relative to its parent container. Mouse events
// reach a component only at points inside it; key events reach it wherever
// the pointer is. No component consumes an event.
class Component : public Drawable {
public:
  // (x, y) in the parent's coordinates.
  bool contains(int x, int y) const override;

  // Serves every mouse listener, in registration order, when the event's
  // point lies inside the component.
  virtual void mouseEvent(const MouseEvent& e);
  // Serves every key listener in registration order.
  virtual void keyEvent(const KeyEvent& e);
  // Draws at the component's own position.
  virtual void draw();
  // Pointer motion, (x, y) in the parent's coordinates: updates `hover`.
  virtual void mouseMove(int x, int y);
  virtual void setHover(bool b);
  virtual void clearHover();

  // The lists never own their listeners, and nothing removes them.
  void addMouseListener(MouseListener* listener);
  void addKeyListener(KeyListener* listener);
  const std::vector<MouseListener*>& mouseListeners() const { return mouseListeners_; }
  const std::vector<KeyListener*>& keyListeners() const { return keyListeners_; }

  // Whether the pointer was inside at the last mouseMove; no widget of the
  // toolkit reads it.
  bool hover = false;
  int x = 0;
  int y = 0;

private:
  std::vector<MouseListener*> mouseListeners_;
  std::vector<KeyListener*> keyListeners_;
};

} // namespace zrGUI
