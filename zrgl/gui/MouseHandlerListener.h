#pragma once
// A mouse listener that calls a member function of its owner, so that a
// menu can handle the presses on its widgets in its own methods.

#include "zrgl/gui/Events.h"

namespace zrGUI {

// Called for every press and every release inside the component it is
// attached to; the handler decides which it acts on.
template <typename T> class MouseHandlerListener : public MouseListener {
public:
  using Handler = void (T::*)(Component* source, const MouseEvent& e);

  MouseHandlerListener(T* target, Handler handler) : target(target), handler(handler) {}

  void onMouse(Component* source, const MouseEvent& e) override {
    if (target != nullptr) (target->*handler)(source, e);
  }

  T* target; // borrowed
  Handler handler;
};

} // namespace zrGUI
