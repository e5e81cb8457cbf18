/*
 * Feeds made-up mouse and key events to a text field and a number field and checks the text, the
 * editing flag and the value that result. A left press starts editing, and a right press ends it;
 * Return ends it in the text field. Keys change the text only while the flag is on, so many tests
 * set the flag directly instead of pressing. Typed keys pass a filter, while text given to the
 * constructor or setText goes in as it is. The number field derives its value from its text, so
 * the later tests check both directions of that conversion.
 */
#include "tests/zrgl/gui/RecordingFont.h"

#include "zrgl/gui/Container.h"
#include "zrgl/gui/EditDecimal.h"
#include "zrgl/gui/EditLine.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zrGUI {
namespace {

// Cut down to one byte, 304 becomes 48, the character '0', so a field that narrowed the code
// before checking its range would type a zero.
constexpr int SHIFT = 304; // key codes beyond one byte, as the window passes them
constexpr int UP_ARROW = 273;
constexpr int TAB = 9;
constexpr int DELETE = 127;

// Sends one press per byte and no releases. The cast to unsigned char keeps bytes above 127
// positive, where a signed char would give a negative key code.
void type(Component& field, const std::string& keys) {
  for (const char ch : keys) field.keyEvent(KeyEvent(static_cast<unsigned char>(ch), true));
}
void key(Component& field, int code) { field.keyEvent(KeyEvent(code, true)); }
// Aims one pixel inside the field's corner. Even an empty field is hit there, because it reports a
// size of 1 x 1 and its far edge counts as inside.
void press(Component& field, std::int16_t button, bool pressed = true) {
  field.mouseEvent(MouseEvent(field.x + 1, field.y + 1, button, 1, pressed));
}

// Accepts letters only, as a narrowing subclass would.
class LettersOnly : public EditLine {
public:
  using EditLine::EditLine;
  bool isAllowedChar(int k) const override { return 'a' <= k && k <= 'z'; }
};

class EditFieldTest : public ::testing::Test {
protected:
  fakes::RecordingFont font;
};

TEST_F(EditFieldTest, PressesStartAndEndEditing) {
  EditLine line("", &font);
  EditDecimal number(0, &font);
  // The list needs one element type, hence the casts to Component. The editing flag is not reached
  // through that base, so the lambda below picks the concrete field by comparing addresses.
  for (Component* field : {static_cast<Component*>(&line), static_cast<Component*>(&number)}) {
    auto editing = [&] { return field == &line ? line.editing : number.editing; };
    EXPECT_FALSE(editing());
    press(*field, MouseEvent::MIDDLE);
    press(*field, MouseEvent::LEFT, false);
    EXPECT_FALSE(editing());
    press(*field, MouseEvent::LEFT);
    EXPECT_TRUE(editing());
    press(*field, MouseEvent::MIDDLE);
    press(*field, MouseEvent::RIGHT, false);
    field->mouseEvent(MouseEvent(500, 500, MouseEvent::RIGHT, 1, true)); // outside: not delivered
    EXPECT_TRUE(editing());
    press(*field, MouseEvent::RIGHT);
    EXPECT_FALSE(editing());
  }
  EXPECT_FALSE(number.isEditing());
}

// Of "c D." the final '.' is taken off again by Backspace, which leaves "abc D": 5 characters of 9
// columns make the width 45. The 5 live stamps show that those of earlier texts were deleted.
TEST_F(EditFieldTest, LineTakesKeysOnlyWhileEditingAndReturnEndsIt) {
  EditLine line("ab", &font);
  type(line, "cd");
  EXPECT_EQ(line.getLine(), "ab");
  key(line, KeyEvent::RETURN); // idle: nothing
  EXPECT_FALSE(line.editing);
  line.editing = true;
  type(line, "c D.");
  line.keyEvent(KeyEvent('x', false)); // releases are ignored
  key(line, KeyEvent::BACKSPACE);
  key(line, KeyEvent::RETURN);
  EXPECT_EQ(line.getLine(), "abc D");
  EXPECT_FALSE(line.editing);
  EXPECT_EQ(line.getWidth(), 45);
  EXPECT_EQ(font.liveStamps, 5);
}

TEST_F(EditFieldTest, LineDropsKeysThatHaveNoCharacter) {
  EditLine line("", &font);
  line.editing = true;
  // The last code, 256 + '0', equals SHIFT; both must be refused by value and not reduced to a
  // byte.
  for (const int code : {SHIFT, UP_ARROW, TAB, DELETE, 0, -1, 256 + '0'}) key(line, code);
  EXPECT_EQ(line.getLine(), "");
  key(line, SHIFT);
  type(line, "A1");
  key(line, 0xe9); // a byte above 127 is a character of its own
  EXPECT_EQ(line.getLine(), std::string("A1") + static_cast<char>(0xe9));
}

TEST_F(EditFieldTest, BackspaceOnAnEmptyTextDoesNothing) {
  EditLine line("", &font);
  EditDecimal number(0, &font);
  // A number field built from 0 shows "0", so the text has to be emptied before Backspace can meet
  // an empty one.
  number.setText("");
  line.editing = number.editing = true;
  key(line, KeyEvent::BACKSPACE);
  key(number, KeyEvent::BACKSPACE);
  EXPECT_EQ(line.getText(), "");
  EXPECT_EQ(number.getText(), "");
  EXPECT_TRUE(line.editing);
}

// Overriding isAllowedChar narrows typing and setFilteredText: "b:2c" adds only "bc", and "x-y"
// becomes "xy". The constructor does not apply the filter, so "a:1" survives whole.
TEST_F(EditFieldTest, NarrowerFilterDropsKeysButNotTheInitialText) {
  LettersOnly line("a:1", &font);
  EXPECT_EQ(line.getLine(), "a:1");
  line.editing = true;
  type(line, "b:2c");
  EXPECT_EQ(line.getLine(), "a:1bc");
  line.setFilteredText("x-y");
  EXPECT_EQ(line.getLine(), "xy");
}

// One point and one exponent are accepted if their switches are on. A minus is taken at the start
// if allowMinus is on, or directly after the 'e' even when it is off: "1e-7e" gives "1e-7", while
// "1-" gives "1".
TEST_F(EditFieldTest, DecimalTypingRules) {
  struct Case {
    bool point, minus, exponent;
    const char* keys;
    const char* text;
  };
  const Case cases[] = {
      {true, false, false, "12.5.e-", "12.5"}, {true, false, true, "1e-7e", "1e-7"},
      {true, false, true, "1-", "1"},          {true, false, true, "-1", "1"},
      {true, true, false, "-5-", "-5"},        {true, true, false, "5-", "5"},
      {true, false, true, "1e5.5", "1e5.5"},   {false, false, false, "3.14", "314"},
      {true, false, true, "1E+x 2", "12"},
  };
  for (const Case& c : cases) {
    EditDecimal number(0, &font);
    number.setText("");
    number.allowPoint = c.point;
    number.allowMinus = c.minus;
    number.allowExponent = c.exponent;
    number.editing = true;
    type(number, c.keys);
    // Shift must leave the finished number alone; taken as a byte it would append a '0'.
    key(number, SHIFT);
    EXPECT_EQ(number.getText(), c.text) << c.keys;
  }
}

// Text that only begins like a number yields the value of that beginning: "1e5.5" reads as 1e5 and
// "1e-" as 1. Without any digits in front the value is 0, and overflow is held at the largest
// finite double of the same sign. Reading leaves a non-empty text unchanged.
TEST_F(EditFieldTest, DecimalReadsTheLongestLeadingNumber) {
  constexpr double largest = std::numeric_limits<double>::max();
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"5.", 5},          {".5", 0.5},
      {"1e", 1},          {"1e-", 1},
      {"1e5.5", 1e5},     {"-.5", -0.5},
      {"2.5e-3", 2.5e-3}, {" 7", 7},
      {"-", 0},           {".", 0},
      {"-.", 0},          {"e5", 0},
      {"1e999", largest}, {"-1e999", -largest},
      {"1e-999", 0},
  };
  EditDecimal number(0, &font);
  for (const Case& c : cases) {
    number.setText(c.text);
    EXPECT_EQ(number.getValue(), c.value) << c.text;
    EXPECT_EQ(number.getText(), c.text);
  }
  // Here reading does change the text: getValue turns an empty field into "0", so it must be
  // called before getText.
  number.setText("");
  EXPECT_EQ(number.getValue(), 0);
  EXPECT_EQ(number.getText(), "0");
}

// setValue stores the rounded text, and getValue parses that text again, so 1.2345678 comes back
// as 1.23457.
TEST_F(EditFieldTest, DecimalShowsSixSignificantDigitsAndReadsThemBack) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0.5, "0.5"},           {100, "100"},    {3, "3"},
                        {1.2345678, "1.23457"}, {1e-7, "1e-07"}, {-2.5e12, "-2.5e+12"}};
  EditDecimal number(0, &font);
  EXPECT_EQ(number.getText(), "0");
  for (const Case& c : cases) {
    number.setValue(c.value);
    EXPECT_EQ(number.getText(), c.text);
    EXPECT_EQ(number.getValue(), std::stod(c.text)) << c.text;
  }
  EditDecimal built(0.25, &font);
  EXPECT_EQ(built.getText(), "0.25");
}

// The panel passes keys on to its children without choosing one; each field's own editing flag
// decides. Two fields in editing state therefore both receive "42", and the idle one stays empty.
TEST_F(EditFieldTest, EveryEditingFieldOfAPanelGetsTheSameKeys) {
  Container panel;
  EditDecimal a(0, &font), b(0, &font), idle(0, &font);
  for (EditDecimal* field : {&a, &b, &idle}) {
    field->setText("");
    panel.add(field);
  }
  a.editing = b.editing = true;
  type(panel, "42");
  EXPECT_EQ(a.getText(), "42");
  EXPECT_EQ(b.getText(), "42");
  EXPECT_EQ(idle.getText(), "");
}

} // namespace
} // namespace zrGUI
