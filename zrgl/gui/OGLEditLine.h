#pragma once
// The drawn free-text field.

#include "zrgl/gui/EditLine.h"
#include "zrgl/gui/OGLEditFieldLook.h"

namespace zrGUI {

class OGLEditLine : public EditLine, public OGLEditFieldLook {
public:
  OGLEditLine(const std::string& text, Font* font) : EditLine(text, font) {}

  void drawAt(int x, int y) override { drawField(*this, width, editing, x, y); }
  int getWidth() const override { return EditLine::getWidth() + 2 * padding; }
  int getHeight() const override { return EditLine::getHeight() + 2 * padding; }

  void setPadding(int p) { padding = p; }
};

} // namespace zrGUI
