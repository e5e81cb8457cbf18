#pragma once
// The drawn number field.

#include "zrgl/gui/EditDecimal.h"
#include "zrgl/gui/OGLEditFieldLook.h"

namespace zrGUI {

class OGLEditDecimal : public EditDecimal, public OGLEditFieldLook {
public:
  OGLEditDecimal(double value, Font* font) : EditDecimal(value, font) {}

  void drawAt(int x, int y) override { drawField(*this, width, editing, x, y); }
  int getWidth() const override { return EditDecimal::getWidth() + 2 * padding; }
  int getHeight() const override { return EditDecimal::getHeight() + 2 * padding; }

  void setPadding(int p) { padding = p; }
};

} // namespace zrGUI
