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
  if (text[0] == '-' || text[0] == '+') text.erase(0, 1);
  removeBrackets(text);
  char op = 0;
  std::string u;
  std::string v;
  if (splitAtOperator(text, op, u, v)) {
    if (op != '^') return dependsOn(v, k) || dependsOn(u, k);
    refuseVariableExponent(u, v);
    return dependsOn(u, k);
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
  char op = 0;
  std::string u;
  std::string v;
  if (splitAtOperator(text, op, u, v)) {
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

bool BasicFunction<double>::mentions(const std::string& text, int k) const {
  const std::string& name = names[k];
  if (nameIndex(name) != k) return false; // an earlier equal name takes every occurrence
  return anyOperand(text, [&name](std::string_view word) { return word == name; });
}

// dependsOn walks the operand as the parser splits it, again at every level.
// A variable whose name no function bears occurs in a text the parser accepts
// only as a leaf (no exponent names a variable), so there one pass over the
// operand words gives the same answer. A function's name also stands before
// the argument of a call: that text takes the walk.
bool BasicFunction<double>::operandDependsOn(std::string operand, int k) const {
  if (isFunctionName(names[k])) return dependsOn(operand, k);
  removeBrackets(operand);
  return mentions(operand, k);
}

std::string BasicFunction<double>::diffOperand(std::string& operand, int k) const {
  removeBrackets(operand);
  std::string copy = operand;
  return diff(copy, k);
}

std::string BasicFunction<double>::diffSum(std::string& u, std::string& v, int k) const {
  const bool f = operandDependsOn(u, k);
  const bool g = operandDependsOn(v, k);
  std::string b;
  if (f) b = diffOperand(u, k);
  if (f && g) b += "+";
  if (g) b += diffOperand(v, k);
  return b;
}

std::string BasicFunction<double>::diffDifference(std::string& u, std::string& v, int k) const {
  const bool f = operandDependsOn(u, k);
  const bool g = operandDependsOn(v, k);
  std::string b;
  if (f) b += diffOperand(u, k);
  if (f && g) b += join("-(", diffOperand(v, k), ")");
  if (g && !f) b += join("0-(", diffOperand(v, k), ")");
  return b;
}

// (du)*v+(u)*(dv), without the factor 1 that a variable's derivative is.
std::string BasicFunction<double>::diffProduct(std::string& u, std::string& v, int k) const {
  const bool f = operandDependsOn(u, k);
  const bool g = operandDependsOn(v, k);
  std::string b;
  if (f) {
    if (!isVariable(u, k)) b += join("(", diffOperand(u, k), ")*");
    b += v;
  }
  if (f && g) b += "+";
  if (g) {
    b += join("(", u, ")");
    if (!isVariable(v, k)) b += join("*(", diffOperand(v, k), ")");
  }
  return b;
}

std::string BasicFunction<double>::diffQuotient(std::string& u, std::string& v, int k) const {
  const bool f = operandDependsOn(u, k);
  const bool g = operandDependsOn(v, k);
  std::string b;
  if (f && !g) return join("(", diffOperand(u, k), ")/", v);
  if (g && !f) {
    b = "(0-";
    if (!isVariable(v, k)) b += join("(", diffOperand(v, k), ")*");
    return join(b, u, ")/(", v, ")^2");
  }
  if (f && g) {
    b = join("(", v);
    if (!isVariable(u, k)) b += join("*(", diffOperand(u, k), ")");
    b += "-";
    if (!isVariable(v, k)) b += join("(", diffOperand(v, k), ")*");
    return join(b, "(", u, "))/(", v, ")^2");
  }
  return b;
}

// u^v for an exponent v constant in time. A literal e gives e·u^(e-1), with
// e - 1 in the shortest digits that read back exactly; any other constant
// exponent is written as (v)-1 and left to the parser.
std::string BasicFunction<double>::diffPower(std::string& u, std::string& v, int k) const {
  refuseVariableExponent(u, v);
  if (!operandDependsOn(u, k)) return "";
  removeBrackets(v);
  std::string exponent = v;
  double e = 0.0;
  const bool literal = isConstant(exponent, e);
  if (literal && e == 0.0) return "0";
  if (literal && e == 1.0) return diffOperand(u, k);
  std::string b;
  if (literal && e == 2.0) {
    b = join(u, "*2");
    if (!isVariable(u, k)) b += join("*(", diffOperand(u, k), ")");
    return b;
  }
  if (!isVariable(u, k)) b += join("(", diffOperand(u, k), ")*");
  const std::string lowered = literal ? shortest(e - 1.0) : join("(", v, ")-1");
  return join(b, "(", v, ")*(", u, ")^(", lowered, ")");
}

std::string BasicFunction<double>::diffFunction(const std::string& text, Function function,
                                                std::size_t argumentStart, int k) const {
  std::string a = text.substr(argumentStart);
  if (!operandDependsOn(a, k)) return "";
  std::string b;
  switch (function) {
  case Function::Sqrt: return join("0.5*(", diffOperand(a, k), ")/", text);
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
  if (!isVariable(a, k)) b += join("*(", diffOperand(a, k), ")");
  return b;
}

} // namespace ode::map
