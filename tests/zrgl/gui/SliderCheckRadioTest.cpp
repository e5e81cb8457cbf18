/*
 * Drives sliders, check boxes and radio boxes with hand-made mouse events and checks the state
 * they end in. Drawing is overridden to do nothing and the font only records, so no window is
 * needed. Events carry absolute pointer positions, and each fixture fixes its widgets' places and
 * sizes so that the expected values can be worked out by hand. Many tests send several events to
 * one widget, and each expectation then depends on the steps before it.
 */
#include "tests/zrgl/gui/RecordingFont.h"
#include "tests/zrgl/gui/Undrawn.h"

#include "zrgl/gui/CheckBox.h"
#include "zrgl/gui/RadioBox.h"
#include "zrgl/gui/Slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zrGUI {
namespace {

using TestSlider = fakes::Undrawn<Slider>;

class TestCheckBox : public CheckBox {
public:
  // The fixed 60 x 17 size replaces whatever the caption would give, so a click's target doesn't
  // depend on the text. y0 places the box within its container.
  TestCheckBox(const std::string& text, Font* font, bool checked, int y0)
      : CheckBox(text, font, checked) {
    y = y0;
    setSize(60, 17);
  }
  void drawAt(int /*x*/, int /*y*/) override {}
};

MouseEvent event(int x, int y, std::int16_t button, bool pressed) {
  return {x, y, button, 1, pressed};
}

// A slider 101 pixels wide at x = 20: a pixel of the track is 0.01.
class SliderTest : public ::testing::Test {
protected:
  SliderTest() {
    slider.x = 20;
    slider.y = 40;
  }
  TestSlider slider{0.3, 101, 15};
};

TEST_F(SliderTest, LeftPressJumpsToThePointerAndStartsADrag) {
  // The pointer is 50 pixels from the slider's left edge at 20, out of 100 steps: 0.5.
  slider.mouseEvent(event(70, 45, MouseEvent::LEFT, true));
  EXPECT_TRUE(slider.dragging);
  EXPECT_DOUBLE_EQ(slider.getValue(), 0.5);
  // The release of a button other than the one that began the drag also ends it.
  slider.mouseEvent(event(70, 45, MouseEvent::MIDDLE, false));
  EXPECT_FALSE(slider.dragging);
}

TEST_F(SliderTest, OtherButtonsDoNotDrag) {
  slider.mouseEvent(event(70, 45, MouseEvent::MIDDLE, true));
  slider.mouseEvent(event(70, 45, MouseEvent::RIGHT, true));
  EXPECT_FALSE(slider.dragging);
  EXPECT_EQ(slider.getValue(), 0.3);
  slider.mouseMove(90, 45); // motion without a drag only sets the hover flag
  EXPECT_EQ(slider.getValue(), 0.3);
  EXPECT_TRUE(slider.hover);
}

TEST_F(SliderTest, DragFollowsOnlyThePointersXAnywhere) {
  slider.mouseEvent(event(20, 40, MouseEvent::LEFT, true));
  struct Case {
    int x, y;
    double value;
  };
  // Values follow (x - 20) / 100 held to 0..1: 45 gives 0.25, while 0 and 400 stop at the ends.
  // The far-off y values change nothing, and the return to 21 shows that the drag survives leaving
  // the slider.
  for (const Case c : {Case{45, 500, 0.25}, Case{0, -300, 0.0}, Case{120, 45, 1.0},
                       Case{400, 45, 1.0}, Case{21, 45, 0.01}}) {
    slider.mouseMove(c.x, c.y);
    EXPECT_DOUBLE_EQ(slider.getValue(), c.value) << c.x;
  }
  EXPECT_TRUE(slider.hover);
}

TEST_F(SliderTest, VerticalSliderFollowsY) {
  // With a height of 11 there are 10 steps, so a press at y = 5 gives 0.5.
  TestSlider vertical(0, 15, 11);
  vertical.horizontal = false;
  vertical.mouseEvent(event(0, 5, MouseEvent::LEFT, true));
  EXPECT_DOUBLE_EQ(vertical.getValue(), 0.5);
}

TEST_F(SliderTest, SetValueIsNotClampedAndTheSliderNeverEdits) {
  // Only the mouse path limits the value to 0..1; a caller of setValue must keep the range itself.
  slider.setValue(1.5);
  EXPECT_EQ(slider.getValue(), 1.5);
  EXPECT_FALSE(slider.isEditing());
}

TEST_F(SliderTest, EmptySliderIgnoresTheMouseAndOnePixelSliderHasTwoPlaces) {
  TestSlider empty(0.3, 0, 15);
  empty.mouseEvent(event(0, 0, MouseEvent::LEFT, true));
  EXPECT_FALSE(empty.dragging);

  TestSlider narrow(0.3, 1, 15);
  // A width of 1 leaves no steps between first and last pixel, so dividing by width - 1 would
  // fail. Offset 0 still gives 0 and offset 1 gives 1.
  narrow.mouseEvent(event(0, 0, MouseEvent::LEFT, true));
  EXPECT_EQ(narrow.getValue(), 0.0);
  narrow.mouseMove(1, 0);
  EXPECT_EQ(narrow.getValue(), 1.0);
}

// The font belongs to the base fixture, so it outlives the boxes of derived fixtures and test
// bodies. Recording stamps need that, as their destructor still updates the font's count.
class ChoiceTest : public ::testing::Test {
protected:
  fakes::RecordingFont font;
};

TEST_F(ChoiceTest, CheckBoxTogglesOnLeftPressesOnly) {
  TestCheckBox box("Run", &font, false, 0);
  struct Step {
    std::int16_t button;
    bool pressed;
    bool checked;
  };
  // The steps act on one box in turn: the first left press checks it, the release and the other
  // buttons leave it checked, and the second left press clears it.
  for (const Step s : {Step{MouseEvent::LEFT, true, true}, Step{MouseEvent::LEFT, false, true},
                       Step{MouseEvent::RIGHT, true, true}, Step{MouseEvent::MIDDLE, true, true},
                       Step{MouseEvent::LEFT, true, false}}) {
    box.mouseEvent(event(5, 5, s.button, s.pressed));
    EXPECT_EQ(box.checked, s.checked);
  }
}

TEST_F(ChoiceTest, CheckBoxTextIsTheCaptionsAndKeepsTheSize) {
  TestCheckBox box("Run", &font, true, 0);
  EXPECT_EQ(box.getText(), "Run");
  // Eleven characters of 8 pixels need 88, more than the box's 60, yet the width must stay.
  box.setText("Run enhance");
  EXPECT_EQ(box.caption->getText(), "Run enhance");
  EXPECT_EQ(box.getWidth(), 60);
}

// Three options 17 high, 20 pixels apart, in a radio box at (10, 100).
class RadioTest : public ChoiceTest {
protected:
  // Every option starts out checked, so the single check left afterwards is the radio box's own
  // work.
  RadioTest() {
    for (int i = 0; i < 3; ++i)
      options.push_back(std::make_unique<TestCheckBox>("o", &font, true, 20 * i));
    radio = std::make_unique<RadioBox>(options[0].get());
    radio->addOption(options[1].get());
    radio->addOption(options[2].get());
    radio->x = 10;
    radio->y = 100;
  }
  std::vector<bool> checks() const {
    std::vector<bool> out;
    for (const auto& o : options) out.push_back(o->checked);
    return out;
  }
  void click(int option, std::int16_t button, bool pressed = true) {
    // Option y values are relative to the radio box at y = 100. Option 2 is clicked at 145, which
    // is 45 inside the box and within that option's 40 to 56.
    radio->mouseEvent(event(15, 105 + 20 * option, button, pressed));
  }
  // The fixture owns the options and the radio box gets plain pointers. Being declared later, the
  // radio box is destroyed first.
  std::vector<std::unique_ptr<TestCheckBox>> options;
  std::unique_ptr<RadioBox> radio;
};

TEST_F(RadioTest, BuiltWithTheFirstOptionSelectedAndTheOthersUnchecked) {
  EXPECT_EQ(radio->selected, 0);
  EXPECT_EQ(checks(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(radio->count(), 3);
  // Adding a widget that is already in the box must not count it twice.
  radio->add(options[0].get());
  EXPECT_EQ(radio->count(), 3);
}

TEST_F(RadioTest, PressesSelectAndReleasesRestoreTheSelection) {
  // A left press toggles a check box by itself, so the radio box has to set the check again.
  click(0, MouseEvent::LEFT); // the selected one stays checked
  EXPECT_EQ(checks(), (std::vector<bool>{true, false, false}));
  // A right press doesn't toggle a check box, but it does select a radio option.
  click(2, MouseEvent::RIGHT);
  EXPECT_EQ(radio->selected, 2);
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, true}));
  click(1, MouseEvent::LEFT);
  EXPECT_EQ(checks(), (std::vector<bool>{false, true, false}));
  // The stray check is set by hand; a mere release must clear it without moving the selection.
  options[0]->checked = true;
  click(0, MouseEvent::LEFT, false);
  EXPECT_EQ(radio->selected, 1);
  EXPECT_EQ(checks(), (std::vector<bool>{false, true, false}));
}

TEST_F(RadioTest, SelectIgnoresIndicesOutOfRangeAndRestoresChecks) {
  radio->select(1);
  options[2]->checked = true;
  // An index out of range changes nothing at all, so the stray check on option 2 stays. Selecting
  // the current index again does clear it.
  radio->select(-1);
  radio->select(3);
  EXPECT_EQ(radio->selected, 1);
  EXPECT_EQ(checks(), (std::vector<bool>{false, true, true}));
  radio->select(1);
  EXPECT_EQ(checks(), (std::vector<bool>{false, true, false}));
}

TEST_F(RadioTest, AddOptionKeepsTheSelection) {
  TestCheckBox extra("x", &font, true, 60);
  radio->select(2);
  radio->addOption(&extra);
  EXPECT_FALSE(extra.checked);
  EXPECT_EQ(radio->selected, 2);
  // The extra option at y = 60 is reached by the same click arithmetic: 165 - 100 = 65.
  click(3, MouseEvent::MIDDLE);
  EXPECT_EQ(radio->selected, 3);
}

} // namespace
} // namespace zrGUI
