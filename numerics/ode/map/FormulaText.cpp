/*
 * Takes formula text apart by position, without building tokens first. searchForOperator scans
 * from the right and jumps over bracket groups with the help of findOpeningBracket;
 * splitAtOperator tries it for one operator after another, so that repeated splitting of the sides
 * takes a formula down to its operands. removeBrackets and isConstant change the text they are
 * given, while the searches leave it alone. Position 0 doubles as the answer for nothing found, so
 * a sign at the very start is not split off.
 */
#include "numerics/ode/map/FormulaText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace ode::map {

namespace {

constexpr std::size_t npos = std::string::npos;

// The cast matters where char is signed: the cctype functions are undefined for negative values
// other than EOF.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Whether the sign at pos belongs to the exponent of a number, as in 1e-05:
// an "e" before it, a digit after it, and before the "e" a run of digits and
// points (with a digit) that is not the tail of a name such as x1e.
bool isExponentSign(const std::string& text, std::size_t pos) {
  if (pos < 2 || pos + 1 >= text.size() || !isDigit(text[pos + 1])) return false;
  if (text[pos - 1] != 'e' && text[pos - 1] != 'E') return false;
  std::size_t i = pos - 1;
  bool digit = false;
  while (i > 0 && (isDigit(text[i - 1]) || text[i - 1] == '.')) {
    digit = digit || isDigit(text[i - 1]);
    --i;
  }
  return digit && (i == 0 || !isNameChar(text[i - 1]));
}

std::size_t lastOperator(const std::string& text, char op, std::size_t pos) {
  std::size_t r = text.rfind(op, pos);
  // In a-1e-05 the minus at 4 is passed over and the one at 1 is returned. The test r > 0 keeps r
  // - 1 from wrapping around to npos.
  while (r != npos && r > 0 && (op == '+' || op == '-') && isExponentSign(text, r))
    r = text.rfind(op, r - 1);
  return r;
}

} // namespace

void requireText(const std::string& text) {
  if (text.empty()) throw std::out_of_range("empty formula text");
}

std::size_t findOpeningBracket(const std::string& text, std::size_t pos) {
  std::size_t i = text.rfind(')', pos);
  if (i == npos) return 0;
  // Counts the closing brackets still waiting for a partner, starting with the one just found.
  int depth = 1;
  while (true) {
    if (i == 0) throw std::runtime_error("Parse error in the formula " + text);
    --i;
    if (text[i] == ')')
      ++depth;
    else if (text[i] == '(' && --depth == 0)
      return i;
  }
}

std::size_t searchForOperator(const std::string& text, char op, std::size_t pos) {
  while (true) {
    const std::size_t r = lastOperator(text, op, pos);
    if (r == npos) return 0;
    // An operator to the right of the last closing bracket is outside that group; otherwise the
    // group is skipped and the search resumes before it. In a-(b-c) the minus at 4 is rejected
    // because of the bracket at 6, and the next pass, from position 1, returns the minus there.
    const std::size_t d = text.rfind(')', pos);
    if (d == npos || r > d) return r;
    const std::size_t open = findOpeningBracket(text, pos);
    // A group that opens at 0 has nothing before it, and open - 1 would wrap around.
    if (open == 0) return 0;
    pos = open - 1;
  }
}

bool splitAtOperator(const std::string& text, char& op, std::string& left, std::string& right) {
  // The rightmost match is taken, so a-b-c splits into a-b and c, which keeps subtraction
  // left-associative. The outputs are written only on success.
  for (const char candidate : operators) {
    const std::size_t p = searchForOperator(text, candidate, npos);
    if (p == 0) continue;
    op = candidate;
    // text must not be the same object as left, which is overwritten before right is cut from
    // text.
    left = text.substr(0, p);
    right = text.substr(p + 1);
    return true;
  }
  return false;
}

std::string& removeBrackets(std::string& text) {
  // A result of 0 means no bracket at all or a match at the start, so the last character decides:
  // (a)*b also gives 0 but ends in b and is kept. ((a+b)) loses both pairs, and () ends in the
  // exception of requireText.
  while (findOpeningBracket(text, npos) == 0) {
    requireText(text);
    if (text.back() != ')') break;
    text.pop_back();
    text.erase(0, 1);
  }
  return text;
}

// digits [. digits] or . digits, then an optional exponent e[sign]digits.
bool readNumber(const std::string& text, double& value) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent needs at least one digit, so 1e and 1e+ are rejected, while 1. and .5 pass.
    const std::size_t exponentStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == exponentStart) return false;
  }
  if (i != text.size()) return false;
  // strtod alone would accept a numeric prefix, inf or hexadecimal, so it runs only once the scan
  // has consumed the whole text.
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

bool isConstant(std::string& text, double& value) {
  removeBrackets(text);
  const bool signed_ = !text.empty() && (text[0] == '+' || text[0] == '-');
  double magnitude = 0.0;
  // The sign is taken off for the check only; strtod then reads the text with it. (-3) gives -3,
  // but -(3) is no constant, because only brackets around the whole text were stripped.
  if (!readNumber(signed_ ? text.substr(1) : text, magnitude)) return false;
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

namespace {

struct FunctionName {
  std::string_view name;
  Function function;
};

constexpr std::array<FunctionName, 6> functionNames{{{"sqrt", Function::Sqrt},
                                                     {"sqr", Function::Sqrt},
                                                     {"sin", Function::Sin},
                                                     {"cos", Function::Cos},
                                                     {"exp", Function::Exp},
                                                     {"log", Function::Log}}};

} // namespace

bool isFunctionName(std::string_view word) {
  return std::any_of(functionNames.begin(), functionNames.end(),
                     [word](const FunctionName& n) { return n.name == word; });
}

Function functionCall(const std::string& text, std::size_t& argumentStart) {
  if (text.empty() || text.back() != ')') return Function::None;
  for (const FunctionName& n : functionNames) {
    const std::size_t open = n.name.size();
    if (text.compare(0, open, n.name) != 0 || open >= text.size() || text[open] != '(') continue;
    // The bracket after the name must be the partner of the final one. In sin(x)*cos(y) the last
    // group opens at 10 and not at 3, so the text is a product, not a call.
    if (findOpeningBracket(text, npos) != open) return Function::None;
    argumentStart = open;
    return n.function;
  }
  return Function::None;
}

std::size_t startsWithFunction(const std::string& name, const std::string& text) {
  if (text.compare(0, name.size(), name) != 0) return 0;
  return findOpeningBracket(text, npos);
}

void splitList(const std::string& key, const std::string& text, std::vector<std::string>& out) {
  const std::size_t a = text.find(key);
  if (a == npos) throw std::runtime_error("Connot find '" + key + "' in " + text);
  std::size_t b = text.find(':', a);
  if (b == npos) throw std::runtime_error("Connot find delimiter ':' in " + text);
  const std::size_t end = text.find(';', b);
  if (end == npos) throw std::runtime_error("Connot find delimiter ';' in " + text);
  // b stands on the delimiter before the next item, beginning with the colon. "var:x,y;" yields x
  // and y, while a comma followed by a space yields an empty item between the two.
  while (b < end) {
    const std::size_t r = text.find_first_of(", :;", b + 1);
    if (r == npos) break;
    out.push_back(text.substr(b + 1, r - b - 1));
    b = r;
  }
}

} // namespace ode::map
