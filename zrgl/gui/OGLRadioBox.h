#pragma once
// The drawn radio boxes: a framed, filled container of check-box options.

#include "zrgl/gui/OGLCheckBox.h"
#include "zrgl/gui/OGLColorManagement.h"
#include "zrgl/gui/RadioBox.h"

namespace zrGUI {

class OGLRadioBox : public RadioBox, public OGLColorManagement {
public:
  explicit OGLRadioBox(CheckBox* first) : RadioBox(first) {}

  void drawAt(int x, int y) override;
};

// A radio box that stacks its options in a column (gap 3, border 5) when its
// owner lays it out, and gives them round boxes. With options 17 pixels high
// option i stands at (5, 5 + 20 i) and n options make the box 20 n + 7 high.
class OGLAutoRadioBox : public OGLRadioBox {
public:
  static constexpr int gap = 3;
  static constexpr int border = 5;

  explicit OGLAutoRadioBox(OGLCheckBox* first);

  // An option added through this overload gets a round box; one added as a
  // plain CheckBox keeps its own.
  using RadioBox::addOption;
  virtual void addOption(OGLCheckBox* option);
};

} // namespace zrGUI
