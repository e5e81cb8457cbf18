/*
 * Checks a text label's size, its glyph positions and the lifetime of its stamps, using a font
 * that records instead of drawing. The label makes one stamp per byte whenever its text is set and
 * replays them when drawn. The font counts stamps created and still alive, so it has to outlive
 * the label.
 */
#include "tests/zrgl/gui/RecordingFont.h"

#include "zrgl/gui/LineLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zrGUI {
namespace {

using fakes::DrawnGlyph;
using fakes::RecordingFont;

TEST(LineLabel, NineColumnsPerCharacterAndGlyphsNinePixelsApart) {
  RecordingFont font;
  LineLabel label("abc", &font);
  EXPECT_EQ(label.getWidth(), 27);
  EXPECT_EQ(label.getHeight(), 13);
  label.drawAt(100, 50);
  EXPECT_EQ(font.drawn, (std::vector<DrawnGlyph>{{'a', 100, 50}, {'b', 109, 50}, {'c', 118, 50}}));
}

// getWidth applies the minimum of 1, while the width field keeps the text's true 0.
TEST(LineLabel, EmptyTextReportsTheMinimumAndDrawsNothing) {
  RecordingFont font;
  LineLabel label("", &font);
  EXPECT_EQ(label.getWidth(), 1);
  EXPECT_EQ(label.getHeight(), 1);
  EXPECT_EQ(label.width, 0);
  EXPECT_TRUE(label.stamps().empty());
  label.drawAt(0, 0);
  EXPECT_TRUE(font.drawn.empty());
}

// The larger of text size and minimum is reported. Glyph positions ignore it, so 'c' still stands
// at 2 x 9 = 18.
TEST(LineLabel, MinimumWidthWidensTheLabelButNotTheText) {
  RecordingFont font;
  LineLabel label("abc", &font);
  label.setMinWidth(80);
  label.setMinHeight(20);
  EXPECT_EQ(label.getWidth(), 80);
  EXPECT_EQ(label.getHeight(), 20);
  EXPECT_EQ(label.width, 27);
  EXPECT_TRUE(label.contains(80, 20)); // hit tests see the minimum
  label.drawAt(0, 0);
  EXPECT_EQ(font.drawn.back(), (DrawnGlyph{'c', 18, 0}));
}

TEST(LineLabel, SetTextRebuildsOneStampPerByte) {
  RecordingFont font;
  LineLabel label("longer", &font);
  label.setText("ab");
  EXPECT_EQ(font.liveStamps, 2);
  EXPECT_EQ(label.getWidth(), 18);
  // The created count must rise by 2 while the live count stays at 2, which shows the old stamps
  // were deleted and not reused.
  const int before = font.createdStamps;
  label.setText("ab"); // the same text still gets new stamps
  EXPECT_EQ(font.createdStamps, before + 2);
  EXPECT_EQ(font.liveStamps, 2);

  const std::string odd = {'\t', static_cast<char>(0xe9), 'x'};
  label.setText(odd);
  EXPECT_EQ(label.stamps().size(), 3U);
  label.drawAt(0, 0);
  EXPECT_EQ(font.drawn[0].ch, '\t');
  EXPECT_EQ(font.drawn[1].ch, static_cast<char>(0xe9));
}

TEST(LineLabel, DestroyingTheLabelDeletesItsStamps) {
  RecordingFont font;
  {
    LineLabel label("abcd", &font);
    EXPECT_EQ(font.liveStamps, 4);
  }
  EXPECT_EQ(font.liveStamps, 0);
}

} // namespace
} // namespace zrGUI
