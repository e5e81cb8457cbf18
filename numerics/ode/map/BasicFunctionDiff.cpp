// Symbolic differentiation of formula text: the rules of calculus applied to
// the parser's grammar, writing the derivative as text that repeats the
// operands verbatim, so that its compiled graph shares their nodes.

#include "numerics/ode/map/BasicFunction.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ode::map {

namespace {

constexpr std::size_t npos = std::string::npos;
constexpr char operators[] = {'+', '-', '*', '/', '^'};

void requireText(const std::string& text) {
  if (text.empty()) throw std::out_of_range("BasicFunction: empty formula text");
}

// Concatenation by appending: g++ 12 at -O3 warns, wrongly, about
// "text" + std::string temporaries (-Wrestrict).
template <typename... Parts> std::string join(const Parts&... parts) {
  std::string out;
  (out += ... += parts);
  return out;
}

// The shortest digits that read back as exactly x.
std::string shortest(double x) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

} // namespace

bool BasicFunction<double>::dependsOn(std::string& text, int k) const {
  removeBrackets(text);
  requireText(text);
  if (!mentions(text, k)) return false; // no leaf can be the variable
  if (text[0] == '-' || text[0] == '+') text.erase(0, 1);
  removeBrackets(text);
  for (const char op : operators) {
    const std::size_t p = searchForOperator(text, op, npos);
    if (p == 0) continue;
    std::string u = text.substr(0, p);
    std::string v = text.substr(p + 1);
    if (op == '^') {
      refuseVariableExponent(u, v);
      return dependsOn(u, k);
    }
    return dependsOn(v, k) || dependsOn(u, k);
  }
  std::size_t argumentStart = 0;
  if (functionCall(text, argumentStart) != Function::None) {
    std::string argument = text.substr(argumentStart);
    return dependsOn(argument, k);
  }
  return nameIndex(text) == k;
}

std::string BasicFunction<double>::diff(std::string& text, int k) const {
  removeBrackets(text);
  requireText(text);
  if (text[0] == '+') text.erase(0, 1);
  removeBrackets(text);
  if (text[0] == '-') {
    text = join("0", text);
    return diff(text, k);
  }
  removeBrackets(text);
  for (const char op : operators) {
    const std::size_t p = searchForOperator(text, op, npos);
    if (p == 0) continue;
    std::string u = text.substr(0, p);
    std::string v = text.substr(p + 1);
    switch (op) {
    case '+': return diffSum(u, v, k);
    case '-': return diffDifference(u, v, k);
    case '*': return diffProduct(u, v, k);
    case '/': return diffQuotient(u, v, k);
    default: return diffPower(u, v, k);
    }
  }
  std::size_t argumentStart = 0;
  if (const Function f = functionCall(text, argumentStart); f != Function::None)
    return diffFunction(text, f, argumentStart, k);
  return nameIndex(text) == k ? "1" : "0";
}

// Whether variable k's name occurs in the text as a whole word.
bool BasicFunction<double>::mentions(const std::string& text, int k) const {
  const std::string_view all(text);
  const std::string& name = names[k];
  for (std::size_t start = 0; start <= all.size();) {
    const std::size_t end = std::min(all.find_first_of("+-*/^()", start), all.size());
    if (all.substr(start, end - start) == name && nameIndex(name) == k) return true;
    start = end + 1;
  }
  return false;
}

namespace {

// The derivative of an operand: its brackets go first, in place.
template <typename Self> std::string derivative(const Self& self, std::string& operand, int k) {
  removeBrackets(operand);
  std::string copy = operand;
  return self.diff(copy, k);
}

// Whether an operand depends on variable k, as the rules below ask it: its
// name occurs in it as an operand. For every text the parser accepts (no
// exponent mentions a variable) this is dependsOn, unless a variable bears a
// function's name; it costs one pass over the text instead of a walk that
// splits the text again at every level.
template <typename Self> bool depends(const Self& self, const std::string& text, int k) {
  return self.mentions(text, k);
}

} // namespace

std::string BasicFunction<double>::diffSum(std::string& u, std::string& v, int k) const {
  const bool f = depends(*this, u, k);
  const bool g = depends(*this, v, k);
  std::string b;
  if (f) b = derivative(*this, u, k);
  if (f && g) b += "+";
  if (g) b += derivative(*this, v, k);
  return b;
}

std::string BasicFunction<double>::diffDifference(std::string& u, std::string& v, int k) const {
  const bool f = depends(*this, u, k);
  const bool g = depends(*this, v, k);
  std::string b;
  if (f) b += derivative(*this, u, k);
  if (f && g) b += join("-(", derivative(*this, v, k), ")");
  if (g && !f) b += join("0-(", derivative(*this, v, k), ")");
  return b;
}

// (du)*v+(u)*(dv), without the factor 1 that a variable's derivative is.
std::string BasicFunction<double>::diffProduct(std::string& u, std::string& v, int k) const {
  const bool f = depends(*this, u, k);
  const bool g = depends(*this, v, k);
  std::string b;
  if (f) {
    if (!isVariable(u, k)) b += join("(", derivative(*this, u, k), ")*");
    b += v;
  }
  if (f && g) b += "+";
  if (g) {
    b += join("(", u, ")");
    if (!isVariable(v, k)) b += join("*(", derivative(*this, v, k), ")");
  }
  return b;
}

std::string BasicFunction<double>::diffQuotient(std::string& u, std::string& v, int k) const {
  const bool f = depends(*this, u, k);
  const bool g = depends(*this, v, k);
  std::string b;
  if (f && !g) return join("(", derivative(*this, u, k), ")/", v);
  if (g && !f) {
    b = "(0-";
    if (!isVariable(v, k)) b += join("(", derivative(*this, v, k), ")*");
    return join(b, u, ")/(", v, ")^2");
  }
  if (f && g) {
    b = join("(", v);
    if (!isVariable(u, k)) b += join("*(", derivative(*this, u, k), ")");
    b += "-";
    if (!isVariable(v, k)) b += join("(", derivative(*this, v, k), ")*");
    return join(b, "(", u, "))/(", v, ")^2");
  }
  return b;
}

// u^v for an exponent v constant in time. A literal e gives e·u^(e-1), with
// e - 1 in the shortest digits that read back exactly; any other constant
// exponent is written as (v)-1 and left to the parser.
std::string BasicFunction<double>::diffPower(std::string& u, std::string& v, int k) const {
  refuseVariableExponent(u, v);
  if (!depends(*this, u, k)) return "";
  removeBrackets(v);
  std::string exponent = v;
  double e = 0.0;
  const bool literal = isConstant(exponent, e);
  if (literal && e == 0.0) return "0";
  if (literal && e == 1.0) return derivative(*this, u, k);
  std::string b;
  if (literal && e == 2.0) {
    b = join(u, "*2");
    if (!isVariable(u, k)) b += join("*(", derivative(*this, u, k), ")");
    return b;
  }
  if (!isVariable(u, k)) b += join("(", derivative(*this, u, k), ")*");
  const std::string lowered = literal ? shortest(e - 1.0) : join("(", v, ")-1");
  return join(b, "(", v, ")*(", u, ")^(", lowered, ")");
}

std::string BasicFunction<double>::diffFunction(const std::string& text, Function function,
                                                std::size_t argumentStart, int k) const {
  std::string a = text.substr(argumentStart);
  if (!depends(*this, a, k)) return "";
  std::string b;
  switch (function) {
  case Function::Sqrt: return join("0.5*(", derivative(*this, a, k), ")/", text);
  case Function::Sin: b = join("cos", a); break;
  case Function::Cos: b = join("(-sin", a, ")"); break;
  case Function::Exp: b = text; break;
  case Function::Log: {
    removeBrackets(a);
    std::string copy = a;
    return join("(", diff(copy, k), ")/(", a, ")");
  }
  case Function::None: break;
  }
  if (!isVariable(a, k)) b += join("*(", derivative(*this, a, k), ")");
  return b;
}

} // namespace ode::map
