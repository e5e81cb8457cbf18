#pragma once
// The drawn free-text field.

#include "zrgl/gui/EditLine.h"
#include "zrgl/gui/OGLEditField.h"

namespace zrGUI {

class OGLEditLine : public OGLEditField<EditLine> {
public:
  using OGLEditField::OGLEditField;
};

} // namespace zrGUI
