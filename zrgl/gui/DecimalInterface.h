#pragma once
// The capability of a widget that holds a number; a value binding reaches
// its widget only through it.

namespace zrGUI {

class DecimalInterface {
public:
  virtual double getValue() = 0;
  virtual void setValue(double value) = 0;
  // True while the user types into the widget; a widget that never takes
  // typed input keeps this answer.
  virtual bool isEditing() const { return false; }
  // True when the user has typed into the widget, Enter included, since its
  // value was last set: an edit that the user ended then stands for what the
  // widget shows, even when it reads the same. A widget that never takes
  // typed input keeps this answer.
  virtual bool typedSinceSet() const { return false; }
  virtual ~DecimalInterface() = default;
};

} // namespace zrGUI
