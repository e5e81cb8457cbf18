/*
 * The box registers as its own mouse listener, so a press that Component::mouseEvent lets through
 * reaches onMouse and flips the state.
 */
#include "zrgl/gui/CheckBox.h"

namespace zrGUI {

CheckBox::CheckBox(const std::string& text, Font* font, bool checked)
    : checked(checked), caption(std::make_unique<LineLabel>(text, font)) {
  addMouseListener(this);
}

void CheckBox::onMouse(Component* /*source*/, const MouseEvent& e) {
  if (e.button == MouseEvent::LEFT && e.pressed) checked = !checked;
}

} // namespace zrGUI
