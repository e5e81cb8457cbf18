#include "app/HelpTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(HelpTexts, ScreensHaveTheirLineCountsAndWidths) {
  // The widest line decides the width of each help box.
  const std::size_t counts[helpScreenCount] = {22, 25, 28};
  const std::size_t widest[helpScreenCount] = {73, 72, 76};
  for (int mode = 0; mode < helpScreenCount; ++mode) {
    const auto lines = helpLines(mode);
    ASSERT_EQ(lines.size(), counts[mode]) << mode;
    std::size_t longest = 0;
    for (const auto line : lines) longest = std::max(longest, line.size());
    EXPECT_EQ(longest, widest[mode]) << mode;
  }
  EXPECT_TRUE(helpLines(-1).empty());
  EXPECT_TRUE(helpLines(helpScreenCount).empty());
}

TEST(HelpTexts, EveryScreenEndsWithTheSameShortcutBlock) {
  const auto sketch = helpLines(0);
  const auto minimize = helpLines(1);
  const auto find = helpLines(2);
  EXPECT_EQ(sketch[12], "  ");
  EXPECT_EQ(sketch[13], "Keyboard shortcuts:");
  EXPECT_EQ(sketch[14], "  Left - fourier series -1      Right - fourier series +1");
  EXPECT_EQ(minimize[17], "  Ctrl+R - run minimization");
  EXPECT_EQ(find[20], "  Ctrl+R - run computing more accurate conditions");
  for (std::size_t i = 1; i <= 7; ++i) {
    EXPECT_EQ(sketch[sketch.size() - i], minimize[minimize.size() - i]);
    EXPECT_EQ(sketch[sketch.size() - i], find[find.size() - i]);
  }
  EXPECT_EQ(sketch.back(), "  F12 - save screenshot to current folder");
  EXPECT_EQ(sketch[15], "  Ctrl+Q - quit                 Ctrl+N - navigation mode");
}

TEST(HelpTexts, QuotesArePartOfTheText) {
  EXPECT_EQ(helpLines(0)[3],
            "  End drawing by clicking \"End drawing\" button, or by right mouse button.");
  EXPECT_EQ(helpLines(1)[1], "  Input bodies count in box on the right of \"N\" label.");
  EXPECT_EQ(helpLines(2)[4], "    start point will be like in \"minimize action\" mode");
}

} // namespace
