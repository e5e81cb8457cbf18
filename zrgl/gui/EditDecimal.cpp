#include "zrgl/gui/EditDecimal.h"

#include "zrgl/gui/EditRules.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

namespace zrGUI {

namespace {

constexpr char pointKey = '.';
constexpr char exponentKey = 'e';
constexpr char minusKey = '-';

bool isDigit(int key) { return '0' <= key && key <= '9'; }

bool holds(const std::string& text, char ch) { return text.find(ch) != std::string::npos; }

// The value of a decimal whose magnitude lies beyond a double: the largest
// double of its sign when it is too large, else what strtod makes of it (a
// subnormal or 0).
double outOfRange(const std::string& number) {
  const double v = std::strtod(number.c_str(), nullptr);
  if (std::isinf(v)) return std::copysign(std::numeric_limits<double>::max(), v);
  return v;
}

} // namespace

EditDecimal::EditDecimal(double value, Font* font) : LineLabel("", font) {
  EditDecimal::setValue(value);
  addMouseListener(this);
  addKeyListener(this);
}

// The longest leading part of the text that forms a decimal number: an
// optional sign, digits with at most one point, then optionally an exponent
// mark with an optional sign and digits. So "1e" and "1e-" read as 1, and
// "1e5.5" as 100000.
double EditDecimal::getValue() {
  if (getText().empty()) setText("0");
  const std::string text = getText();
  const char* first = text.data();
  const char* const last = text.data() + text.size();
  while (first != last && std::isspace(static_cast<unsigned char>(*first))) ++first;
  if (first != last && *first == '+') ++first;
  double value = 0.0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range) return outOfRange(std::string(first, end));
  if (error != std::errc()) return 0.0;
  return value;
}

void EditDecimal::setValue(double value) {
  userTyped = false;
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  setText(out.str());
}

void EditDecimal::onMouse(Component* /*source*/, const MouseEvent& e) {
  applyEditPress(editing, e);
}

void EditDecimal::onKey(Component* /*source*/, const KeyEvent& e) {
  if (e.pressed && editing) userTyped = true;
  if (!keyReachesText(editing, e)) return;
  const std::string text = typed(e.key);
  if (text != getText()) setText(text);
}

std::string EditDecimal::typed(int key) const {
  std::string text = getText();
  if (key == KeyEvent::BACKSPACE) {
    if (!text.empty()) text.pop_back();
  } else if (isDigit(key)) {
    text.push_back(static_cast<char>(key));
  } else if (key == pointKey) {
    if (allowPoint && !holds(text, pointKey)) text.push_back(pointKey);
  } else if (key == exponentKey) {
    if (allowExponent && !holds(text, exponentKey)) text.push_back(exponentKey);
  } else if (key == minusKey) {
    const bool leading = allowMinus && text.empty();
    const bool ofExponent = allowExponent && !text.empty() && text.back() == exponentKey;
    if (leading || ofExponent) text.push_back(minusKey);
  }
  return text;
}

} // namespace zrGUI
