/*
 * Compares the help text of each mode with a full copy kept here. helpLines takes a mode number
 * from 0 to helpScreenCount - 1 and returns the lines of that screen. One test compares whole
 * screens, and the others pin line counts, widest lines, the shared shortcut lines and a few
 * single lines by index. A reworded line must therefore be changed in the copy too, and an added
 * or removed line also shifts the counts and indices used further down.
 */
#include "app/HelpTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The three screens as the user reads them, word for word and blank for
// blank, misspellings included: a change to any line is one the user sees.

const std::vector<std::string_view> sketchHelp = {
    "This mode is for curve inputing.",
    "  Draw orbit with left mouse button. Grey line connects begin and end.",
    "  You can draw points or draw continously.",
    "  End drawing by clicking \"End drawing\" button, or by right mouse button.",
    "  Your drawing will be now red and approximation yellow.",
    "  You can start again by using left mouse button.",
    "Adjust approximation:",
    "  Use buttons \"-+1\" to setup fourier series degree",
    "Navigation:",
    "  Click \"Navigation\" button to enter navigation mode.",
    "  You can move axis by draging mouse with pressed left mouse button.",
    "  You can scale axis by draging mouse with pressed right mouse button.",
    "  ",
    "Keyboard shortcuts:",
    "  Left - fourier series -1      Right - fourier series +1",
    "  Ctrl+Q - quit                 Ctrl+N - navigation mode",
    "  Ctrl+L - load data            Ctrl+S - save data",
    "  Ctrl+X - draw axis            Ctrl+B - bold lines",
    "  Ctrl+H - hide interfase       Ctrl+G - hide only part of interfase",
    "  Ctrl+1 - sketch mode          Ctrl+2 - minimize mode",
    "  Ctrl+3 - find condition mode  F1-F4 - help screen",
    "  F12 - save screenshot to current folder"};

// A later test looks up the Ctrl+R line here at index 17, so a line added above it moves that
// index. The last seven lines must stay equal to those of the sketch screen.
const std::vector<std::string_view> minimizeHelp = {
    "This mode is for action minimazing",
    "  Input bodies count in box on the right of \"N\" label.",
    "  Reset curve - get curve from sketch mode and initialize bodies",
    "  Force - its force of potencial, when Force=1 its Newtonian,",
    "    if Force>=2 its strong force, and it's easier to find choreographies",
    "  Step - done conjugent gradient minimization steps",
    "  Action - last computed action of trajectory",
    "  diff(Action) - last change of action",
    "  current - degree of fourier series approximation",
    "  limit - max fourier degree",
    "  inc if diff(A)< - when diff(Action) is below that number",
    "    it increases fourier degree unless its reach its limit",
    "  Minimization step - compute unless better trajectory is found",
    "  Run minimization - computes steps one after another",
    "  You can move bodies with slider which is on the bottom",
    "  ",
    "Keyboard shortcuts:",
    "  Ctrl+R - run minimization",
    "  Ctrl+Q - quit                 Ctrl+N - navigation mode",
    "  Ctrl+L - load data            Ctrl+S - save data",
    "  Ctrl+X - draw axis            Ctrl+B - bold lines",
    "  Ctrl+H - hide interfase       Ctrl+G - hide only part of interfase",
    "  Ctrl+1 - sketch mode          Ctrl+2 - minimize mode",
    "  Ctrl+3 - find condition mode  F1-F4 - help screen",
    "  F12 - save screenshot to current folder"};

// Index 4, with its inner quotes, and index 20, the Ctrl+R line, are looked up by number below.
// The separator line holds two spaces and is not an empty string.
const std::vector<std::string_view> findConditionsHelp = {
    "This mode is for initial conditions enhancing",
    "  Time steps - how many steps is used for Taylor method",
    "    advice: use from 100 to 16000 steps",
    "  Reset - get initial posisions from approximation",
    "    start point will be like in \"minimize action\" mode",
    "  Find best start point - golden ratio method",
    "    for finding best time shift for bodies on approximation curve",
    "    (it takes some time, up to several seconds)",
    "  Step - done steps of Newton method",
    "  Last err - norm of error of bodies positions after 2pi/N time",
    "  Force decrese if err< - force will be decresed with step value",
    "    if err is below that number",
    "  Enhance step - one step of Newton method for enhancing initial conditions",
    "    when current conditions is far from good it not makes it better",
    "    make approximation better by adding fourier degress in minimization mode",
    "  Trajectory time=2PI/N* - input for what time trajectory will be computed",
    "    when its 1 then computes trajectory between bodiesb",
    "  Compute trajectory - uses Taylor method for solving n-body problem",
    "  ",
    "Keyboard shortcuts:",
    "  Ctrl+R - run computing more accurate conditions",
    "  Ctrl+Q - quit                 Ctrl+N - navigation mode",
    "  Ctrl+L - load data            Ctrl+S - save data",
    "  Ctrl+X - draw axis            Ctrl+B - bold lines",
    "  Ctrl+H - hide interfase       Ctrl+G - hide only part of interfase",
    "  Ctrl+1 - sketch mode          Ctrl+2 - minimize mode",
    "  Ctrl+3 - find condition mode  F1-F4 - help screen",
    "  F12 - save screenshot to current folder"};

TEST(HelpTexts, EveryScreenReadsAsWritten) {
  // The position in this array is the mode number. A new screen needs its own entry, because an
  // array with fewer initialisers than its size is filled up with null pointers, which the loop
  // would dereference.
  const std::vector<std::string_view>* expected[helpScreenCount] = {&sketchHelp, &minimizeHelp,
                                                                    &findConditionsHelp};
  for (int mode = 0; mode < helpScreenCount; ++mode) {
    const std::vector<std::string_view> lines = helpLines(mode);
    const std::vector<std::string_view>& want = *expected[mode];
    // A wrong count is reported without ending the test, so the loop below stops at the shorter
    // list. With 21 lines against 22 it compares 21 and reads past neither end. After a missing
    // line the later ones are compared one place off, so the first mismatch reported is the one to
    // look at.
    EXPECT_EQ(lines.size(), want.size()) << "screen " << mode;
    for (std::size_t i = 0; i < std::min(lines.size(), want.size()); ++i)
      EXPECT_EQ(lines[i], want[i]) << "screen " << mode << ", line " << i + 1;
  }
}

TEST(HelpTexts, ScreensHaveTheirLineCountsAndWidths) {
  // The widest line decides the width of each help box.
  const std::size_t counts[helpScreenCount] = {22, 25, 28};
  // Sizes count leading spaces, and an escaped quote counts as one character. On the sketch screen
  // the "End drawing" line is the longest: 26 characters before the quoted words, 13 for them with
  // their quotes and 34 after, which makes 73.
  const std::size_t widest[helpScreenCount] = {73, 72, 76};
  for (int mode = 0; mode < helpScreenCount; ++mode) {
    const auto lines = helpLines(mode);
    ASSERT_EQ(lines.size(), counts[mode]) << mode;
    std::size_t longest = 0;
    for (const auto line : lines) longest = std::max(longest, line.size());
    EXPECT_EQ(longest, widest[mode]) << mode;
  }
  // Mode numbers just outside the range, on either side, must give an empty list.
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
  // Counts back from the end because the screens differ in length: i = 1 is the F12 line and i = 7
  // the Ctrl+Q line, which is index 15, 18 or 21. The loop starts at 1, as size() - 0 would be
  // past the end, and stops at 7, as the line before that differs between the sketch screen and
  // the others.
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
