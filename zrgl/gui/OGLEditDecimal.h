#pragma once
// The drawn number field.

#include "zrgl/gui/EditDecimal.h"
#include "zrgl/gui/OGLEditField.h"

namespace zrGUI {

class OGLEditDecimal : public OGLEditField<EditDecimal> {
public:
  using OGLEditField::OGLEditField;
};

} // namespace zrGUI
