#pragma once
// A one-line free-text field that the user edits after clicking it.

#include "zrgl/gui/LineLabel.h"

namespace zrGUI {

// A left press inside the field starts editing, a right press inside it or
// a carriage return ends it; the owner may also write `editing` false. While
// editing, every typed character that isAllowedChar accepts is appended and
// Backspace removes the last one. There is no keyboard focus: every editing
// field of a panel receives the same keys. The field is its own mouse and
// key listener.
class EditLine : public LineLabel, public KeyListener, public MouseListener {
public:
  EditLine(const std::string& text, Font* font);
  EditLine(const EditLine&) = delete;
  EditLine& operator=(const EditLine&) = delete;

  void onMouse(Component* source, const MouseEvent& e) override;
  void onKey(Component* source, const KeyEvent& e) override;
  // The filter for typed characters; this one accepts every character.
  virtual bool isAllowedChar(int key) const;

  std::string getLine() const { return getText(); }
  // setText with only the characters that isAllowedChar accepts.
  void setFilteredText(const std::string& text);

  bool editing = false;
};

} // namespace zrGUI
