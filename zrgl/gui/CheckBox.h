#pragma once
// An on/off state with a caption, toggled by a left press.

#include "zrgl/gui/Component.h"
#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/TextInterface.h"

#include <memory>

namespace zrGUI {

// The box sets no size of its own; the drawn subclass sizes it from the
// caption. Owners read and write `checked` directly.
class CheckBox : public Component, public MouseListener, public TextInterface {
public:
  CheckBox(const std::string& text, Font* font, bool checked);
  CheckBox(const CheckBox&) = delete;
  CheckBox& operator=(const CheckBox&) = delete;

  void onMouse(Component* source, const MouseEvent& e) override;
  std::string getText() const override { return caption->getText(); }
  // Changes the caption only; the box keeps its size.
  void setText(const std::string& text) override { caption->setText(text); }

  bool checked;
  std::unique_ptr<LineLabel> caption;
};

} // namespace zrGUI
