/*
 * Asks the panel's direct children in turn; with no children the answer is false.
 */
#include "zrgl/gui/RootPanel.h"

#include <algorithm>

namespace zrGUI {

bool RootPanel::isOverComponent(int px, int py) const {
  return std::any_of(children().begin(), children().end(),
                     [&](const Component* child) { return child->contains(px, py); });
}

} // namespace zrGUI
