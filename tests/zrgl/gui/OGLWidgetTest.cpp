/*
 * Draws each widget alone at a known place and compares sizes and pixels with values worked out by
 * hand. Sizes are the text's size plus the widget's decoration, and drawing starts from the same
 * numbers, so a change to either shows up here. Backgrounds are opaque blue to make exact colour
 * comparisons possible, and green marks a field being edited or a handle being dragged. Lines may
 * fall on either of two neighbouring pixel rows, so those checks add up both.
 */
#include "zrgl/gui/OGLCheckBox.h"
#include "zrgl/gui/OGLEditDecimal.h"
#include "zrgl/gui/OGLEditLine.h"
#include "zrgl/gui/OGLLineLabel.h"
#include "zrgl/gui/OGLRadioBox.h"
#include "zrgl/gui/OGLSlider.h"

#include "tests/zrgl/gui/GuiWindow.h"
#include "tests/zrgl/support/Feedback.h"

#include <cmath>

namespace zrGUI {
namespace {

constexpr Rgb blue{0, 0, 255};
// Replaces the widget's own background while it is being edited or dragged.
constexpr Rgb green{0, 128, 0};

using OGLWidgetTest = GuiWindowTest;

struct Size {
  int w, h;
  bool operator==(const Size&) const = default;
};

Size sizeOf(const Component& c) { return {c.getWidth(), c.getHeight()}; }

// Lets a failed size comparison print as 31x17.
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.w << "x" << s.h; }

// A line label adds 2 pixels on each side, so "abc" is 27 + 4 by 13 + 4, and an empty one is 1 + 4
// square. Edit fields add nothing unless padding is set, which counts twice: 1 + 2 x 3 = 7. A
// check box adds 18 columns for its box.
TEST_F(OGLWidgetTest, SizesIncludeTheDecoration) {
  OGLLineLabel label("abc", &font), empty("", &font), padded("abc", &font);
  padded.setPadding(2);
  EXPECT_EQ(sizeOf(label), (Size{31, 17}));
  EXPECT_EQ(sizeOf(empty), (Size{5, 5}));
  EXPECT_EQ(sizeOf(padded), (Size{35, 21}));
  label.setText("abcd");
  EXPECT_EQ(sizeOf(label), (Size{40, 17}));
  EXPECT_EQ(label.getText(), "abcd");

  OGLEditLine line("abc", &font), emptyLine("", &font);
  OGLEditDecimal number(0.5, &font);
  EXPECT_EQ(sizeOf(line), (Size{27, 13}));
  EXPECT_EQ(sizeOf(emptyLine), (Size{1, 1}));
  emptyLine.setPadding(3);
  EXPECT_EQ(sizeOf(emptyLine), (Size{7, 7}));
  EXPECT_EQ(sizeOf(number), (Size{27, 13}));
  number.setMinWidth(80);
  EXPECT_EQ(sizeOf(number), (Size{80, 13}));

  OGLCheckBox box("abc", &font, false);
  EXPECT_EQ(sizeOf(box), (Size{45, 17}));
  box.setText("ab");
  EXPECT_EQ(sizeOf(box), (Size{36, 17}));
  EXPECT_EQ(sizeOf(OGLSlider(0.5, 101, 15)), (Size{101, 15}));
}

// The widest option, "three", is 45 + 18 = 63 wide, and 5 pixels on each side make 73. The height
// is 3 x 17 + 2 x 3 + 10 = 67, and options follow each other every 17 + 3 = 20 rows.
TEST_F(OGLWidgetTest, AutoRadioBoxStacksRoundOptions) {
  OGLCheckBox one("one", &font, false), two("two", &font, false), three("three", &font, false),
      plain("plain", &font, false);
  OGLAutoRadioBox radio(&one);
  radio.addOption(&two);
  radio.addOption(&three);
  radio.doLayout();
  EXPECT_EQ(sizeOf(radio), (Size{63 + 10, 67}));
  const Component* options[] = {&one, &two, &three};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(options[i]->x, 5);
    EXPECT_EQ(options[i]->y, 5 + 20 * i);
  }
  // Passed as a plain CheckBox, the option joins the group and is counted, but its box keeps the
  // square style.
  radio.addOption(static_cast<CheckBox*>(&plain));
  EXPECT_EQ(one.boxStyle, OGLCheckBox::ROUND);
  EXPECT_EQ(three.boxStyle, OGLCheckBox::ROUND);
  EXPECT_EQ(plain.boxStyle, OGLCheckBox::SQUARE);
  EXPECT_EQ(radio.count(), 4);
}

TEST_F(OGLWidgetTest, LineLabelFillsFramesAndInsetsItsText) {
  OGLLineLabel label("A", &font);
  label.background = {0, 0, 1, 1};
  label.drawAt(20, 20);
  const Pixels px = read();
  EXPECT_TRUE(showsGlyph(px, 22, 22, 'A', white, blue));
  // Column 31 lies just past the 8 columns of the glyph that starts at 22, so only the fill shows.
  EXPECT_EQ(px.at(31, 30), blue);
  EXPECT_EQ(px.at(20 + 13, 20 + 17), grey) << "the fill ends at x + W, y + H";
  // The frame runs along the rectangle's edges.
  EXPECT_GE(px.countNot(blue, 21, 20, 31, 20) + px.countNot(grey, 21, 19, 31, 19), 11);
  EXPECT_EQ(px.countNot(grey), px.countNot(grey, 19, 19, 34, 38)) << "nothing beyond the frame";
}

// Two characters end at 20 + 18 = 38, and the cursor bar takes the two columns from there on,
// outside the field's own width.
TEST_F(OGLWidgetTest, EditFieldShowsItsCursorOnlyWhileEditing) {
  OGLEditDecimal field(12, &font);
  field.background = {0, 0, 1, 1};
  field.editing = true;
  field.drawAt(20, 20);
  Pixels px = read();
  EXPECT_TRUE(showsGlyph(px, 20, 20, '1', white, green));
  EXPECT_TRUE(showsGlyph(px, 29, 20, '2', white, green));
  EXPECT_EQ(px.countNot(white, 38, 20, 39, 32), 0) << "the bar after the text";
  EXPECT_EQ(px.at(40, 26), grey);

  field.editing = false;
  // Without a fresh frame the bar from the first drawing would still be there.
  beginPixelFrame(windowW, windowH, grey);
  field.drawAt(20, 20);
  px = read();
  EXPECT_TRUE(showsGlyph(px, 20, 20, '1', white, blue));
  EXPECT_EQ(px.countNot(grey, 38, 20, 39, 32), 0) << "no bar, and the fill ends at x + W";

  OGLEditLine empty("", &font);
  empty.setPadding(4);
  empty.editing = true;
  beginPixelFrame(windowW, windowH, grey);
  empty.drawAt(50, 50);
  px = read();
  // Padding 4 moves the empty text's start, and with it the bar, from 50 to 54.
  EXPECT_EQ(px.countNot(white, 54, 54, 55, 54), 0) << "at the field's left edge";
  EXPECT_EQ(px.at(53, 54), green);
}

TEST_F(OGLWidgetTest, SliderHandleSitsOnTheValue) {
  OGLSlider slider(0.5, 101, 15);
  slider.background = {0, 0, 1, 1};
  slider.drawAt(10, 10);
  Pixels px = read();
  // Centred at 10 + 101 / 2 = 60.5, 3 pixels either side, the full height.
  EXPECT_EQ(px.countNot(white, 57, 10, 62, 24), 0);
  // Columns 56 and 63 are the first on either side of the handle, and row 12 is above the track,
  // so both show the background.
  EXPECT_EQ(px.at(56, 12), blue);
  EXPECT_EQ(px.at(63, 12), blue);
  EXPECT_EQ(px.countNot(blue, 20, 10, 50, 15), 0);
  EXPECT_GT(px.countNot(blue, 20, 16, 50, 17), 25) << "the track";

  slider.dragging = true;
  // At value 0 the handle is centred on x = 10 and reaches from 7 to 12, so it sticks out to the
  // left of the slider.
  slider.value = 0;
  slider.drawAt(10, 40);
  slider.dragging = false;
  slider.handleStyle = 2;
  slider.drawAt(10, 70);
  px = read();
  EXPECT_EQ(px.at(11, 42), green) << "a dragged handle";
  EXPECT_EQ(px.at(8, 42), green) << "half of it outside the track";
  EXPECT_EQ(px.countNot(blue, 55, 70, 65, 75), 0) << "no handle";
}

TEST_F(OGLWidgetTest, CheckBoxCrossAndBoxes) {
  OGLCheckBox box("ab", &font, true);
  box.background = {0, 0, 1, 1};
  box.drawAt(20, 20);
  box.checked = false;
  box.drawAt(20, 60);
  const Pixels px = read();
  // The text begins 17 pixels right of the widget's edge, leaving room for the box.
  EXPECT_TRUE(showsGlyph(px, 37, 22, 'a', white, blue));
  EXPECT_EQ(px.at(29, 28), white) << "the cross's centre";
  EXPECT_EQ(px.at(29, 68), blue) << "unchecked";
  EXPECT_GE(px.countNot(blue, 22, 63, 22, 74) + px.countNot(blue, 21, 63, 21, 74), 10)
      << "the square box's left side";

  // The round box is an octagon of radius 6.5 about (x + 8.5, y + 8.5).
  box.boxStyle = OGLCheckBox::ROUND;
  const Feedback fb = captureFeedback([&] { box.drawAt(20, 100); });
  int onCircle = 0;
  for (const auto& line : fb.lines)
    for (const Vertex3& v : line) {
      // Feedback gives window coordinates with y upward, so y is turned over before measuring from
      // the centre at (28.5, 108.5).
      const double dx = v[0] - 28.5, dy = (windowH - v[1]) - 108.5;
      onCircle += std::abs(std::hypot(dx, dy) - 6.5) < 1e-4;
    }
  // Eight sides with two end points each. The frame's corners do not lie on the circle.
  EXPECT_EQ(onCircle, 16);
  EXPECT_EQ(fb.lines.size(), 4u + 8u + 0u) << "frame and octagon, no cross";
  // The matrix is stored by columns, so elements 12 and 13 hold the x and y translation.
  GLdouble m[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  EXPECT_EQ(m[12], 0) << "the box translated back";
  EXPECT_EQ(m[13], 0);
}

} // namespace
} // namespace zrGUI
