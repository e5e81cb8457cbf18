#pragma once
// Text operations on formula text, shared by the parser and the symbolic
// differentiation. Positions are 0-based; npos stands for the whole text.
// A ")" without its "(" throws std::runtime_error "Parse error in the formula
// " followed by the text at hand.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ode::map {

// The operators in the order a text is split at them, loosest first.
inline constexpr std::array<char, 5> operators{'+', '-', '*', '/', '^'};

// std::out_of_range for an empty text: the side of an operator that has
// nothing there, an empty list item or an empty bracket pair.
void requireText(const std::string& text);

// The "(" matching the last ")" at or before pos; 0 when there is none (and
// when the match is at position 0).
std::size_t findOpeningBracket(const std::string& text, std::size_t pos);

// The rightmost op at or before pos outside every bracket pair, 0 when none.
// A sign that belongs to the exponent of a number (the "-" of 1e-05) is no
// operator.
std::size_t searchForOperator(const std::string& text, char op, std::size_t pos);

// Splits the text at the first operator, in the order above, that stands
// outside every bracket pair past position 0: op and the texts on either
// side. False when there is none.
bool splitAtOperator(const std::string& text, char& op, std::string& left, std::string& right);

// Whether test is true for some operand word of the text: a non-empty run of
// characters between operators and brackets.
template <typename Test> bool anyOperand(std::string_view text, Test test) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of("+-*/^()", start), text.size());
    if (end > start && test(text.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

// Strips, in place and repeatedly, a bracket pair enclosing the whole text.
std::string& removeBrackets(std::string& text);

// Whether the whole text is a decimal number (optional sign, digits with an
// optional point, optional exponent), after removeBrackets in place.
bool isConstant(std::string& text, double& value);

// Whether the whole text is an unsigned decimal number, read into value.
bool readNumber(const std::string& text, double& value);

// The functions the grammar knows, in the order they are tried.
enum class Function { None, Sqrt, Sin, Cos, Exp, Log };

// Which function the text applies, when it is exactly one of sqr, sqrt, sin,
// cos, exp or log followed by a bracket group that runs to its end; the
// argument (brackets included) starts at argumentStart.
Function functionCall(const std::string& text, std::size_t& argumentStart);

// Whether the word is one of sqr, sqrt, sin, cos, exp and log.
bool isFunctionName(std::string_view word);

// 0 unless the text begins with name; otherwise findOpeningBracket(text, npos).
std::size_t startsWithFunction(const std::string& name, const std::string& text);

// Appends the items of the list after key ("var:", "par:", "fun:"); every one
// of ", :;" ends an item.
void splitList(const std::string& key, const std::string& text, std::vector<std::string>& out);

} // namespace ode::map
