#include "tests/app/support/TerminalModel.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char escape = '\x1b';
constexpr int tabWidth = 8;
const std::string autoWrap = "?7";

// The private modes that choose a screen: 47 and 1047 only switch, 1049
// also saves the cursor and clears the alternate screen on the way there and
// restores the cursor on the way back.
enum ScreenMode : int { alternateScreen = 47, alternateScreenToo = 1047, savedAlternate = 1049 };

bool freshValue(const std::string& name) { return name == autoWrap || name == "?25"; }

// The numbers of a sequence's parameters; an empty one is 0.
std::vector<int> numbers(std::string_view text) {
  std::vector<int> values;
  while (true) {
    const std::size_t end = std::min(text.find(';'), text.size());
    int value = 0;
    std::from_chars(text.data(), text.data() + end, value);
    values.push_back(value);
    if (end == text.size()) return values;
    text.remove_prefix(end + 1);
  }
}

// Parameter `i` as a count: missing or 0 means `byDefault`.
int count(const std::vector<int>& values, std::size_t i, int byDefault) {
  return i < values.size() && values[i] != 0 ? values[i] : byDefault;
}

} // namespace

TerminalModel::TerminalModel(int rows, int columns)
    : rows(rows), columns(columns), bottom(rows - 1) {
  for (Screen& screen : screens) screen.rows.assign(rows, std::string(columns, ' '));
}

void TerminalModel::write(std::string_view output) {
  for (std::size_t at = 0; at < output.size();) {
    const char byte = output[at++];
    if (byte == escape)
      at = escapeSequence(output, at);
    else if (static_cast<unsigned char>(byte) < ' ' || byte == '\x7f')
      control(byte);
    else
      print(byte);
  }
}

std::vector<std::string> TerminalModel::text(Buffer which) const {
  std::vector<std::string> lines = screens[static_cast<int>(which)].rows;
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

std::map<std::string, bool> TerminalModel::changedSwitches() const {
  std::map<std::string, bool> changed;
  for (const auto& [name, on] : switches)
    if (on != freshValue(name)) changed[name] = on;
  return changed;
}

// `at` is just past the ESC; the result is just past the sequence.
std::size_t TerminalModel::escapeSequence(std::string_view output, std::size_t at) {
  if (at == output.size()) return at;
  switch (output[at]) {
  case '[': return controlSequence(output, at + 1);
  case ']': { // a command to the window, such as its title: up to BEL or ESC '\'
    const std::size_t end = output.find_first_of("\a\x1b", at);
    if (end == std::string_view::npos) return output.size();
    if (output[end] == '\a') return end + 1;
    return output.substr(end, 2) == "\x1b\\" ? end + 2 : end;
  }
  case '(':
  case ')':
  case '*':
  case '+': return std::min(at + 2, output.size()); // a character set chosen
  case '=': switches["keypad"] = true; break;
  case '>': switches["keypad"] = false; break;
  case '7': shown().saved = cursor; break;
  case '8':
    cursor = shown().saved;
    wrapPending = false;
    break;
  default: break;
  }
  return at + 1;
}

// CSI: parameter bytes, intermediate bytes, then the final byte that names
// the function. Every function known here has no intermediate bytes.
std::size_t TerminalModel::controlSequence(std::string_view output, std::size_t at) {
  const std::size_t start = at;
  while (at < output.size() && output[at] >= 0x30 && output[at] <= 0x3f) ++at;
  const std::size_t parametersEnd = at;
  while (at < output.size() && output[at] >= 0x20 && output[at] <= 0x2f) ++at;
  if (at == output.size()) return at;
  if (at == parametersEnd) perform(output[at], output.substr(start, parametersEnd - start));
  return at + 1;
}

void TerminalModel::perform(char final, std::string_view parameters) {
  // Parameters that start with '<', '=', '>' or '?' mark a private function.
  if (!parameters.empty() && parameters.front() >= '<') {
    if (parameters.front() == '?' && (final == 'h' || final == 'l'))
      for (int number : numbers(parameters.substr(1))) setMode(number, final == 'h');
    return;
  }
  const std::vector<int> values = numbers(parameters);
  const int n = count(values, 0, 1);
  switch (final) {
  case 'H':
  case 'f': moveTo(n - 1, count(values, 1, 1) - 1); break;
  case 'A': moveTo(cursor.row - n, cursor.column); break;
  case 'B': moveTo(cursor.row + n, cursor.column); break;
  case 'C': moveTo(cursor.row, cursor.column + n); break;
  case 'D': moveTo(cursor.row, cursor.column - n); break;
  case 'J': eraseDisplay(values[0]); break;
  case 'K': // 0 from the cursor on, 1 up to it, 2 the whole row
    if (values[0] <= 2)
      erase(cursor.row, values[0] == 0 ? cursor.column : 0,
            values[0] == 1 ? cursor.column + 1 : columns);
    break;
  case 'r': setScrollRegion(n - 1, count(values, 1, rows) - 1); break;
  default: break; // colours (m), window operations (t) and the rest
  }
}

void TerminalModel::control(char byte) {
  switch (byte) {
  case '\r': moveTo(cursor.row, 0); break;
  case '\n':
  case '\v':
  case '\f': lineFeed(); break;
  case '\b': moveTo(cursor.row, cursor.column - 1); break;
  case '\t': moveTo(cursor.row, (cursor.column / tabWidth + 1) * tabWidth); break;
  default: break; // the bell and the rest show nothing
  }
}

void TerminalModel::print(char byte) {
  if (wrapPending) {
    cursor.column = 0;
    lineFeed();
  }
  shown().rows[cursor.row][cursor.column] = byte;
  if (cursor.column + 1 < columns)
    ++cursor.column;
  else
    wrapPending = isOn(autoWrap);
}

// Down one row in the same column. At the foot of the scroll region its rows
// move up one instead, the top one is lost and a blank one comes in.
void TerminalModel::lineFeed() {
  wrapPending = false;
  if (cursor.row == bottom) {
    std::vector<std::string>& lines = shown().rows;
    std::rotate(lines.begin() + top, lines.begin() + top + 1, lines.begin() + bottom + 1);
    lines[bottom].assign(columns, ' ');
  } else if (cursor.row + 1 < rows) {
    ++cursor.row;
  }
}

void TerminalModel::moveTo(int row, int column) {
  cursor = {std::clamp(row, 0, rows - 1), std::clamp(column, 0, columns - 1)};
  wrapPending = false;
}

// Blanks the columns [from, to) of a row.
void TerminalModel::erase(int row, int from, int to) {
  std::fill(shown().rows[row].begin() + from, shown().rows[row].begin() + to, ' ');
}

// 0 from the cursor to the end of the screen, 1 from the start to the cursor,
// 2 the whole screen (3 too, which also drops the lines scrolled off).
void TerminalModel::eraseDisplay(int mode) {
  if (mode > 3) return;
  const int first = mode == 0 ? cursor.row + 1 : 0;
  const int end = mode == 1 ? cursor.row : rows;
  for (int row = first; row < end; ++row) erase(row, 0, columns);
  if (mode == 0) erase(cursor.row, cursor.column, columns);
  if (mode == 1) erase(cursor.row, 0, cursor.column + 1);
}

// Rows `first` to `last` scroll from now on; a region of fewer than two rows
// is refused. The cursor goes home.
void TerminalModel::setScrollRegion(int first, int last) {
  last = std::min(last, rows - 1);
  if (first >= last) return;
  top = first;
  bottom = last;
  moveTo(0, 0);
}

void TerminalModel::setMode(int number, bool on) {
  std::string name = "?"; // not "?" + ..., which g++ 12 takes for an overlapping copy
  name += std::to_string(number);
  switches[name] = on;
  switch (number) {
  case alternateScreen:
  case alternateScreenToo: buffer = on ? Buffer::alternate : Buffer::normal; break;
  case savedAlternate:
    if (on) {
      screens[static_cast<int>(Buffer::normal)].saved = cursor;
      buffer = Buffer::alternate;
      eraseDisplay(2);
    } else {
      buffer = Buffer::normal;
      cursor = shown().saved;
      wrapPending = false;
    }
    break;
  default: break;
  }
}

bool TerminalModel::isOn(const std::string& name) const {
  const auto found = switches.find(name);
  return found != switches.end() ? found->second : freshValue(name);
}
