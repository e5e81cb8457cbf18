#pragma once
// A function given by formula text: reads the "var:" and "par:" name lists,
// owns the Taylor coefficients of the names, compiles formula text into a
// shared expression graph (createNode) and differentiates formula text by one
// variable (diff).
//
// Compiled operator and function nodes are remembered by their text, so the
// same text met again, anywhere, yields the same node. The cache holds plain
// pointers; the nodes' owners hold the counts.

#include "numerics/ode/map/FormulaText.h"
#include "numerics/ode/map/Node.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ode::map {

template <typename Scalar> class BasicFunction;

template <> class BasicFunction<double> {
public:
  BasicFunction(const std::string& text, int order);
  BasicFunction(const BasicFunction&) = delete;
  BasicFunction& operator=(const BasicFunction&) = delete;
  virtual ~BasicFunction();

  // The formula being compiled; completes the message of an undefined symbol.
  virtual const std::string* currentFormula() const = 0;

  void parseVariables(const std::string& text, int order);
  // Compiles text (normalised in place) into out. out's count is not raised:
  // whoever keeps the node does that. On failure out is null and nothing that
  // this call built is left behind.
  void createNode(std::string& text, Node<double>*& out);
  // order + 1 coefficients per name; only coefficient 0 of each name is kept.
  void setOrder(int order);
  bool isVariable(std::string& text, int k) const;
  int parameterIndex(std::string& text) const;
  void release();

  bool dependsOn(std::string& text, int k) const;
  // Text of the partial derivative by variable k; the empty text is zero.
  std::string diff(std::string& text, int k) const;
  // Whether variable k's name occurs in the text as an operand.
  bool mentions(const std::string& text, int k) const;

  std::vector<std::string> names;
  double* values = nullptr;
  int nameCount = 0;
  int dimension = 0;
  int order = 0;
  int valuesSize = 0;
  std::map<std::string, Node<double>*> nodeCache;

private:
  void compile(std::string& text, Node<double>*& out);
  // a and b are the sides of text at op, normalised in place by the tests.
  Node<double>* compileOperator(const std::string& text, char op, std::string& a, std::string& b);
  Node<double>* compileFunction(const std::string& text, Function function,
                                std::size_t argumentStart);
  void attach(std::string childText, Node<double>*& slot);
  Node<double>* finish(Node<double>* node, Node<double>*& out, const std::string& key,
                       const std::string& leftText, const std::string* rightText);
  // The index of the first name equal to the text; nameCount for none.
  int nameIndex(std::string_view text) const;
  // Whether some variable's name occurs in the text as an operand.
  bool mentionsVariable(const std::string& text) const;
  void refuseVariableExponent(const std::string& base, const std::string& exponent) const;
  [[noreturn]] void undefinedSymbol(const std::string& text);

  // dependsOn of a copy of the operand, in one pass where the variable's name
  // is no function's. An empty operand throws std::out_of_range.
  bool operandDependsOn(std::string operand, int k) const;
  // The derivative of an operand, whose enclosing brackets go first, in place.
  std::string diffOperand(std::string& operand, int k) const;
  std::string diffSum(std::string& u, std::string& v, int k) const;
  std::string diffDifference(std::string& u, std::string& v, int k) const;
  std::string diffProduct(std::string& u, std::string& v, int k) const;
  std::string diffQuotient(std::string& u, std::string& v, int k) const;
  std::string diffPower(std::string& u, std::string& v, int k) const;
  std::string diffFunction(const std::string& text, Function function, std::size_t argumentStart,
                           int k) const;
};

} // namespace ode::map
