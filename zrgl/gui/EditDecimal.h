#pragma once
// A number field: the typing rules admit digits and, where the flags allow,
// one decimal point, one exponent mark and a minus.

#include "zrgl/gui/DecimalInterface.h"
#include "zrgl/gui/LineLabel.h"

namespace zrGUI {

// Starts and ends editing as an EditLine does. The number is the text read
// as a decimal (its longest leading part that forms one) and is shown with
// six significant digits.
class EditDecimal : public LineLabel,
                    public DecimalInterface,
                    public KeyListener,
                    public MouseListener {
public:
  EditDecimal(double value, Font* font);
  EditDecimal(const EditDecimal&) = delete;
  EditDecimal& operator=(const EditDecimal&) = delete;

  // An empty text becomes "0" first. A text with no number at its start
  // reads as 0; a number beyond the range of a double reads as the largest
  // double of its sign, and one too small to hold as 0 or a subnormal.
  double getValue() override;
  // Replaces the text also while the user types.
  void setValue(double value) override;
  void onMouse(Component* source, const MouseEvent& e) override;
  void onKey(Component* source, const KeyEvent& e) override;
  bool isEditing() const override { return editing; }
  bool typedSinceSet() const override { return userTyped; }

  bool editing = false;
  bool allowPoint = true;     // one "." may be typed
  bool allowMinus = false;    // a "-" may be typed into an empty text
  bool allowExponent = false; // one "e", and a "-" right after it, may be typed

private:
  // The text after typing `key`, or the text unchanged when the rules
  // refuse the key.
  std::string typed(int key) const;

  bool userTyped = false; // a key reached the field while editing, since setValue
};

} // namespace zrGUI
