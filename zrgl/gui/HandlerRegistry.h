#pragma once
// The listeners a panel creates to route its widgets' presses to its own
// methods, owned by the panel through this member.

#include "zrgl/gui/Component.h"
#include "zrgl/gui/MouseHandlerListener.h"

#include <memory>
#include <vector>

namespace zrGUI {

// `T` is the panel class itself. The components that list the listeners are
// the panel's own widgets, which die with it.
template <typename T> class HandlerRegistry {
public:
  using Handler = typename MouseHandlerListener<T>::Handler;

  explicit HandlerRegistry(T* owner) : owner(owner) {}

  // Several handlers on one component run in the order they were added.
  void addHandler(Component* component, Handler handler) {
    listeners.push_back(std::make_unique<MouseHandlerListener<T>>(owner, handler));
    component->addMouseListener(listeners.back().get());
  }

  T* owner;
  std::vector<std::unique_ptr<MouseHandlerListener<T>>> listeners;
};

} // namespace zrGUI
