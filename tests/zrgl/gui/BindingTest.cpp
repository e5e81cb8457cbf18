/*
 * Checks how a DecimalBinding keeps a variable and a slider or text field in step, and how
 * HandlerRegistry routes mouse events to an object's methods. bind() shows the variable in the
 * widget; after that the tests change one side and call update(), once per simulated frame. A
 * change made by the program goes to the widget first, and a finished change in the widget goes to
 * the variable, truncated for int and held within the bounds. For the handlers, Menu keeps a list
 * of calls that shows which method ran, in what order and for which source.
 */
#include "tests/zrgl/gui/RecordingFont.h"
#include "tests/zrgl/gui/Undrawn.h"

#include "zrgl/gui/DecimalBinding.h"
#include "zrgl/gui/EditDecimal.h"
#include "zrgl/gui/HandlerRegistry.h"
#include "zrgl/gui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zrGUI {
namespace {

using TestSlider = fakes::Undrawn<Slider>;

// The user's side of a number field: click it, replace its text, press Enter.
void retype(EditDecimal& field, const std::string& keys) {
  // The loop after this press ends only once Backspace has emptied the text, so the new keys never
  // mix with the old number.
  field.mouseEvent(MouseEvent(1, 1, MouseEvent::LEFT, 1, true));
  while (!field.getText().empty()) field.keyEvent(KeyEvent(KeyEvent::BACKSPACE, true));
  for (const char ch : keys) field.keyEvent(KeyEvent(ch, true));
  field.keyEvent(KeyEvent(KeyEvent::RETURN, true));
}

class BindingTest : public ::testing::Test {
protected:
  // A fixture member outlives the test body's locals, so the fields can hold its address for their
  // whole life.
  fakes::RecordingFont font;
};

TEST_F(BindingTest, SliderFollowsTheProgramAndTheUserWithinItsBounds) {
  double shift = 0.25;
  TestSlider slider(0, 101, 15);
  DecimalBinding<double> binding;
  binding.setMin(0);
  binding.setMax(1);
  binding.bind(&shift, &slider);
  EXPECT_EQ(slider.getValue(), 0.25);

  // The expected 0.6 is 60 / 100, the press position over the last pixel of a width of 101.
  slider.mouseEvent(MouseEvent(60, 5, MouseEvent::LEFT, 1, true));
  binding.update(false);
  EXPECT_DOUBLE_EQ(shift, 0.6);

  shift = 2; // the program wins, then the bound applies to both sides
  binding.update(false);
  EXPECT_EQ(slider.getValue(), 2);
  EXPECT_EQ(shift, 2);
  // The variable has not changed since the last update, so this one takes the widget's 2, bounds
  // it to 1 and writes 1 to both sides. A program value out of range therefore stays visible for
  // one update.
  binding.update(false);
  EXPECT_EQ(slider.getValue(), 1);
  EXPECT_EQ(shift, 1);
}

TEST_F(BindingTest, UntouchedFieldKeepsEveryDigitOfTheVariable) {
  double force = 1.2345678;
  EditDecimal field(0, &font);
  DecimalBinding<double> binding;
  binding.setMin(1);
  binding.bind(&force, &field);
  EXPECT_EQ(field.getText(), "1.23457");
  // Reading the shown text back on any of these updates would cut the variable to 1.23457.
  for (int frame = 0; frame < 100; ++frame) binding.update(false);
  // Clicking into the field and out again is no change either.
  field.mouseEvent(MouseEvent(1, 1, MouseEvent::LEFT, 1, true));
  binding.update(false);
  field.editing = false;
  binding.update(false);
  EXPECT_EQ(force, 1.2345678);

  // The parsed text may carry more digits than the six the field shows, so typing all of them
  // gives the same double again.
  retype(field, "1.2345678");
  binding.update(false);
  EXPECT_EQ(force, 1.2345678);
  retype(field, "2.5");
  binding.update(false);
  EXPECT_EQ(force, 2.5);
  EXPECT_EQ(field.getText(), "2.5");
}

// The field shows six digits. A number typed and ended by the user is the
// user's, even when it reads as the one shown; a keyless click in and out, or
// a program change after the typing, leaves the variable's digits alone.
TEST_F(BindingTest, ATypedNumberThatReadsAsTheShownOneIsTheUsers) {
  // This value is shown as "1", so comparing the shown text before and after the edit could not
  // tell the user's 1 from the old value. The exact comparison with 1.0 below proves that the
  // typed number was stored.
  double force = 1.0000001;
  EditDecimal field(0, &font);
  DecimalBinding<double> binding;
  binding.bind(&force, &field);
  ASSERT_EQ(field.getText(), "1");
  retype(field, "1");
  binding.update(false);
  EXPECT_EQ(force, 1.0);

  force = 1.0000001; // a press elsewhere ends the edit, as the menus do
  binding.update(false);
  field.mouseEvent(MouseEvent(1, 1, MouseEvent::LEFT, 1, true));
  field.keyEvent(KeyEvent(KeyEvent::BACKSPACE, true));
  field.keyEvent(KeyEvent('1', true));
  // An update in the middle of the edit must not lose the fact that keys were typed; the number is
  // taken only after editing ends.
  binding.update(false);
  field.editing = false;
  binding.update(false);
  EXPECT_EQ(force, 1.0);

  force = 2.0000001; // the program's change replaces what was typed
  binding.update(false);
  field.mouseEvent(MouseEvent(1, 1, MouseEvent::LEFT, 1, true));
  field.keyEvent(KeyEvent('5', true));
  // The variable changes after the key but before the next update, so that update finds both sides
  // changed. The program wins, and the pending typing is dropped: ending the edit afterwards must
  // not store the rounded 3 over 3.0000001.
  force = 3.0000001;
  binding.update(false);
  field.editing = false;
  binding.update(false);
  EXPECT_EQ(force, 3.0000001);
  EXPECT_EQ(field.getText(), "3");
}

TEST_F(BindingTest, TypingIsLeftAloneUnlessTheProgramChangesTheVariable) {
  double value = 3;
  EditDecimal field(0, &font);
  DecimalBinding<double> binding;
  binding.bind(&value, &field);
  field.editing = true;
  field.keyEvent(KeyEvent('7', true));
  // During an edit the text is not stored: the field reads 37 while the variable stays 3.
  binding.update(false);
  EXPECT_EQ(field.getText(), "37");
  EXPECT_EQ(value, 3);
  value = 4;
  binding.update(false);
  EXPECT_EQ(field.getText(), "4");
  // The program's new value replaces the text but does not end the user's edit.
  EXPECT_TRUE(field.editing);

  field.editing = false;
  field.setText("9"); // forcing shows the variable over anything else
  // Without the force flag the 9 could count as a change on the widget's side; with it the
  // variable is shown and keeps its 4.
  binding.update(true);
  EXPECT_EQ(field.getText(), "4");
  EXPECT_EQ(value, 4);
}

TEST_F(BindingTest, EmptiedFieldReadsAsZero) {
  double value = 3;
  EditDecimal field(0, &font);
  DecimalBinding<double> binding;
  binding.bind(&value, &field);
  // An empty field has no digits to parse, and the update must also write the 0 back so the field
  // does not stay blank.
  retype(field, "");
  binding.update(false);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(field.getText(), "0");
}

TEST_F(BindingTest, IntFieldTruncatesThenBounds) {
  int n = 5;
  EditDecimal field(0, &font);
  // Without the sign "-3" would read as 3, which is within the bound, and the case would not test
  // the minimum.
  field.allowMinus = true;
  DecimalBinding<int> binding;
  binding.setMin(1);
  binding.bind(&n, &field);
  struct Case {
    const char* typed;
    int n;
    const char* shown;
  };
  // The cases share one field, so each starts from the result before it. "0.9" truncates to 0 and
  // is raised to 1, which n already holds, and "7.2" gives the 7 left by "7.9"; the text must be
  // rewritten even though the variable does not change.
  for (const Case c : {Case{"0", 1, "1"}, Case{"0.9", 1, "1"}, Case{"7.9", 7, "7"},
                       Case{"7.2", 7, "7"}, Case{"-3", 1, "1"}, Case{"12", 12, "12"}}) {
    retype(field, c.typed);
    binding.update(false);
    EXPECT_EQ(n, c.n) << c.typed;
    EXPECT_EQ(field.getText(), c.shown) << c.typed;
  }
}

TEST_F(BindingTest, IntFormSaturatesInsteadOfOverflowing) {
  struct Case {
    double widget;
    int n;
  };
  // Converting a double outside the range of int is undefined in C++, so the binding has to limit
  // the value before the cast. 2147483647.9 still truncates to the largest int, -2.9 goes toward
  // zero to -2, and NaN, which no comparison can bound, becomes 0.
  constexpr int top = std::numeric_limits<int>::max();
  constexpr int bottom = std::numeric_limits<int>::min();
  for (const Case c :
       {Case{1e12, top}, Case{-1e12, bottom}, Case{2147483647.9, top}, Case{-2147483648.9, bottom},
        Case{-2.9, -2}, Case{std::numeric_limits<double>::infinity(), top},
        Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    // The start value 3 differs from each expected result, so a case cannot pass by leaving n
    // untouched.
    int n = 3;
    TestSlider slider(0, 10, 10);
    DecimalBinding<int> binding;
    binding.bind(&n, &slider);
    slider.setValue(c.widget);
    binding.update(false);
    EXPECT_EQ(n, c.n) << c.widget;
  }
}

// Both bounds work for both forms, for a typed value and for a variable the
// program set out of range.
template <typename T> void expectBounds(Font& font) {
  EditDecimal field(0, &font);
  T v = 5;
  DecimalBinding<T> binding;
  binding.setMin(2);
  binding.setMax(10);
  binding.bind(&v, &field);
  // Setting the widget's value while the variable rests stands for the user's change; 50 is held
  // to 10 in a single update.
  field.setValue(50);
  binding.update(false);
  EXPECT_EQ(v, 10);
  field.setValue(1);
  binding.update(false);
  EXPECT_EQ(v, 2);
  // From the program's side it takes two updates: the first shows 40 unchanged, the second reads
  // it back and bounds both sides to 10. The -7 below goes the same way to 2.
  v = 40;
  binding.update(false);
  EXPECT_EQ(v, 40);
  binding.update(false);
  EXPECT_EQ(v, 10);
  EXPECT_EQ(field.getValue(), 10);
  v = -7;
  binding.update(false);
  binding.update(false);
  EXPECT_EQ(v, 2);
}

TEST_F(BindingTest, MinimumAndMaximumHoldForIntAndDouble) {
  {
    // Both forms fail at the same lines of expectBounds, so the trace tells which one it was.
    SCOPED_TRACE("int");
    expectBounds<int>(font);
  }
  {
    SCOPED_TRACE("double");
    expectBounds<double>(font);
  }
}

TEST_F(BindingTest, NaNInTheVariableIsShownEveryUpdate) {
  double value = std::numeric_limits<double>::quiet_NaN();
  EditDecimal field(0, &font);
  DecimalBinding<double> binding;
  binding.bind(&value, &field);
  EXPECT_EQ(field.getText(), "nan");
  // NaN is unequal even to itself, so a comparison with the value last seen reports a change each
  // time. The variable is shown again rather than overwritten, and an ordinary number set later is
  // shown as usual.
  binding.update(false);
  EXPECT_TRUE(std::isnan(value));
  value = 1;
  binding.update(false);
  EXPECT_EQ(field.getText(), "1");
}

TEST_F(BindingTest, UnboundBindingDoesNothing) {
  double value = 1;
  DecimalBinding<double> binding;
  // Two unbound states are covered: never bound, even when forced, and bound to a variable but no
  // widget.
  binding.update(true);
  binding.bind(&value, nullptr);
  binding.update(false);
  EXPECT_EQ(value, 1);
}

class Button : public Component {
public:
  // The 10 by 10 size decides which presses below hit the button: 5,5 does and 50,5 does not.
  Button() { setSize(10, 10); }
  void drawAt(int /*x*/, int /*y*/) override {}
};

// A panel class handling its buttons in its own methods.
class Menu {
public:
  void first(Component* source, const MouseEvent& e) { note("first", source, e); }
  void second(Component* source, const MouseEvent& e) { note("second", source, e); }
  // Adds "<method> down" or "<method> up" to calls, with " elsewhere" when the event came from a
  // component other than this menu's own button.
  void note(const std::string& what, Component* source, const MouseEvent& e) {
    calls.push_back(what + (e.pressed ? " down" : " up") + (source == &button ? "" : " elsewhere"));
  }
  Button button;
  std::vector<std::string> calls;
  // Declared last, so it is destroyed first, while the button its handlers were added to still
  // exists.
  HandlerRegistry<Menu> handlers{this};
};

TEST(HandlerRegistry, HandlersRunInTheOrderAddedForPressesAndReleases) {
  Menu menu;
  menu.handlers.addHandler(&menu.button, &Menu::first);
  menu.handlers.addHandler(&menu.button, &Menu::second);
  EXPECT_EQ(menu.handlers.listeners.size(), 2U);
  // Handlers get events of either mouse button, so a method that wants only left clicks must check
  // for itself. The third event lies outside the button and adds no call.
  menu.button.mouseEvent(MouseEvent(5, 5, MouseEvent::RIGHT, 1, true));
  menu.button.mouseEvent(MouseEvent(5, 5, MouseEvent::LEFT, 1, false));
  menu.button.mouseEvent(MouseEvent(50, 5, MouseEvent::LEFT, 1, true));
  EXPECT_EQ(menu.calls,
            (std::vector<std::string>{"first down", "second down", "first up", "second up"}));
}

TEST(MouseHandlerListener, WithoutATargetIgnoresEveryEvent) {
  MouseHandlerListener<Menu> listener(nullptr, &Menu::first);
  Button button;
  button.addMouseListener(&listener);
  button.mouseEvent(MouseEvent(5, 5, MouseEvent::LEFT, 1, true)); // must not crash
  Menu menu;
  listener.target = &menu;
  button.mouseEvent(MouseEvent(5, 5, MouseEvent::LEFT, 1, true));
  // This button is not the menu's own, hence "elsewhere"; the single entry shows that the event
  // sent without a target was not kept for later.
  EXPECT_EQ(menu.calls, std::vector<std::string>{"first down elsewhere"});
}

} // namespace
} // namespace zrGUI
