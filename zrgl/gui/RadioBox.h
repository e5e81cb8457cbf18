#pragma once
// A container of check boxes of which exactly one is checked.

#include "zrgl/gui/CheckBox.h"
#include "zrgl/gui/Container.h"

namespace zrGUI {

// The options are the container's children, borrowed, in the order added
// through addOption; `add` is refused so that every child is an option.
// After select or a mouse event on an option exactly the option at
// `selected` is checked. A press of any button on an option selects it; a
// release changes no selection.
class RadioBox : public Container, public MouseListener {
public:
  explicit RadioBox(CheckBox* first);

  void add(Component* child) override;
  // Appends the option unchecked; the selection and the layout stay.
  virtual void addOption(CheckBox* option);
  void onMouse(Component* source, const MouseEvent& e) override;

  // Checks option i and unchecks all others; an index out of range is
  // ignored.
  void select(int i);

  int selected = 0;

private:
  CheckBox* option(int i) const;
};

} // namespace zrGUI
