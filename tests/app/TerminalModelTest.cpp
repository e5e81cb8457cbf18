// The terminal model that reads a program's output, held to what an xterm of
// three rows and ten columns shows for each output, worked out by hand.

#include "tests/app/support/TerminalModel.h"

#include <gtest/gtest.h>

namespace {

constexpr int rows = 3;
constexpr int columns = 10;

using Rows = std::vector<std::string>;
const Rows blank = {"", "", ""};

struct Case {
  std::string output;
  Rows normal;
  Rows alternate = blank;
};

TEST(TerminalModel, ShowsOnEachScreenWhatAnXtermShows) {
  const Case cases[] = {
      // A line feed keeps the column; the carriage return goes to its start.
      {"ab\ncd\r\nef", {"ab", "  cd", "ef"}},
      // Auto-wrap at the last column, but not twice with a CR LF after it.
      {"0123456789abc", {"0123456789", "abc", ""}},
      {"0123456789\r\nabc", {"0123456789", "abc", ""}},
      {"\x1b[?7l0123456789abc", {"012345678c", "", ""}},
      // At the foot of the screen, and of a scroll region, the rows move up.
      {"1\r\n2\r\n3\r\n4", {"2", "3", "4"}},
      {"1\x1b[2;3r_\x1b[2H2\r\n3\r\n4", {"_", "3", "4"}},
      // Positions, moves and erasing.
      {"\x1b[2;4Hx\x1b[Ay\x1b[2Bz\x1b[3Dw\x1b[f!", {"!   y", "   x", "   w z"}},
      {"0123456789\x1b[1;4H\x1b[K", {"012", "", ""}},
      {"0123456789\x1b[1;4H\x1b[1K", {"    456789", "", ""}},
      {"aaa\r\nbbb\r\nccc\x1b[2;2H\x1b[J", {"aaa", "b", ""}},
      {"aaa\r\nbbb\r\nccc\x1b[2;2H\x1b[1J", {"", "  b", "ccc"}},
      {"aaa\r\nbbb\x1b[2J", blank},
      {"abc\bX\tY\t!", {"abX     Y!", "", ""}},
      {"ab\x1b"
       "7\r\ncd\x1b"
       "8e",
       {"abe", "cd", ""}},
      // Titles, character sets, colours and window operations show nothing.
      {"\x1b]0;title\aa\x1b]2;t\x1b\\b\x1b(Bc\x1b[1;31md\x1b[22;0;0te", {"abcde", "", ""}},
      // ?1049 saves the cursor and clears the alternate screen; its end
      // restores the cursor on the normal one.
      {"ab\x1b[?1049hxy\x1b[?1049lc", {"abc", "", ""}, {"  xy", "", ""}},
      {"\x1b[?47hold\x1b[?47l\x1b[?1049hn\x1b[?1049l", blank, {"   n", "", ""}},
      {"a\x1b[?1047h\x1b[2Hb\x1b[?1047lc", {"a", " c", ""}, {"", "b", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.output));
    TerminalModel terminal(rows, columns);
    terminal.write(c.output);
    EXPECT_EQ(terminal.text(TerminalModel::Buffer::normal), c.normal);
    EXPECT_EQ(terminal.text(TerminalModel::Buffer::alternate), c.alternate);
  }
}

TEST(TerminalModel, TellsTheSwitchesLeftOtherThanAFreshXtermHasThem) {
  TerminalModel terminal(rows, columns);
  terminal.write("\x1b[?1049h\x1b[?1006;1000h\x1b=\x1b[?25l\x1b[4l\x1b[?1000l");
  EXPECT_EQ(terminal.changedSwitches(),
            (std::map<std::string, bool>{
                {"?1049", true}, {"?1006", true}, {"?25", false}, {"keypad", true}}));
  terminal.write("\x1b[?1049;1006l\x1b[?25h\x1b>");
  EXPECT_EQ(terminal.changedSwitches(), (std::map<std::string, bool>{}));
}

} // namespace
