#include "zrgl/gui/RadioBox.h"

namespace zrGUI {

RadioBox::RadioBox(CheckBox* first) {
  RadioBox::addOption(first);
  select(0);
}

void RadioBox::add(Component* /*child*/) {}

void RadioBox::addOption(CheckBox* option) {
  // The option's own listener came first, so on every event the check box
  // acts before the radio box restores the selection.
  option->addMouseListener(this);
  option->checked = false;
  Container::add(option);
}

// The event comes from an option, in the radio box's coordinates.
void RadioBox::onMouse(Component* /*source*/, const MouseEvent& e) {
  if (e.pressed) {
    for (int i = 0; i < count(); ++i) {
      if (option(i)->contains(e.x, e.y)) {
        select(i);
        break;
      }
    }
  }
  select(selected);
}

void RadioBox::select(int i) {
  if (i < 0 || i >= count()) return;
  selected = i;
  for (int k = 0; k < count(); ++k) option(k)->checked = k == selected;
}

// Options reach the box only through addOption.
CheckBox* RadioBox::option(int i) const { return static_cast<CheckBox*>(children()[i]); }

} // namespace zrGUI
