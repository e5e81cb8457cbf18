/*
 * Turns formula text into a graph of nodes and keeps the Taylor coefficients that the graph's
 * leaves refer to. parseVariables must come first, since later steps resolve symbols against its
 * names and array. createNode then descends through compile, which splits the text at an operator
 * or function call; finish hands the children to attach, which re-enters compile, until names and
 * numbers end the descent. The node cache outlives a single createNode call, so later formulas can
 * pick up nodes of earlier ones.
 */
#include "numerics/ode/map/BasicFunction.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ode::map {

BasicFunction<double>::BasicFunction(const std::string& text, int order) {
  parseVariables(text, order);
}

BasicFunction<double>::~BasicFunction() { release(); }

void BasicFunction<double>::parseVariables(const std::string& text, int newOrder) {
  // Reading into a local vector leaves the members as they were if splitting throws. Variables
  // come first and parameters are appended, so an index below dimension means a variable and one
  // from dimension to nameCount - 1 a parameter.
  std::vector<std::string> read;
  splitList("var:", text, read);
  const int variables = static_cast<int>(read.size());
  if (text.find("par") != std::string::npos) splitList("par:", text, read);
  delete[] values;
  values = nullptr;
  names = std::move(read);
  // The member order counts coefficients, one more than the order asked for. Two variables and one
  // parameter at order 3 give order 4 and 12 zeroed entries, name i owning entries 4i to 4i + 3.
  order = newOrder + 1;
  dimension = variables;
  nameCount = static_cast<int>(names.size());
  valuesSize = nameCount * order;
  values = new double[valuesSize]();
}

void BasicFunction<double>::setOrder(int newOrder) {
  if (newOrder + 1 == order) return;
  if (newOrder < 0)
    throw std::out_of_range("BasicFunction error: invalid argument " + std::to_string(newOrder) +
                            " in method setOrder");
  const int count = newOrder + 1;
  // The new array exists before the old one is freed, so a failed allocation changes nothing.
  // Going from 3 to 5 coefficients, name 1 has its coefficient 0 moved from entry 3 to entry 5.
  // Variable nodes were built with addresses in the old array, so whoever holds graphs must pass
  // them the new one, as CnMap::setOrder does.
  double* fresh = new double[static_cast<std::size_t>(count) * nameCount]();
  for (int i = 0; i < nameCount; ++i) fresh[i * count] = values[i * order];
  delete[] values;
  values = fresh;
  order = count;
  valuesSize = count * nameCount;
}

int BasicFunction<double>::nameIndex(std::string_view text) const {
  const auto found = std::find(names.begin(), names.end(), text);
  return static_cast<int>(found - names.begin());
}

bool BasicFunction<double>::isVariable(std::string& text, int k) const {
  // The caller's string loses its brackets too, so "(x)" matches x and stays bare afterwards.
  removeBrackets(text);
  return nameIndex(text) == k;
}

int BasicFunction<double>::parameterIndex(std::string& text) const {
  removeBrackets(text);
  // The search starts past the variables, so a name that only a variable bears gives nameCount,
  // like an unknown one.
  for (int i = dimension; i < nameCount; ++i)
    if (names[i] == text) return i;
  return nameCount;
}

void BasicFunction<double>::release() {
  // Nodes are not freed here, because the cache does not own them; a derived class releases its
  // graphs itself. Nulling values allows a second call, which happens when undefinedSymbol has
  // released and the destructor follows.
  names.clear();
  delete[] values;
  values = nullptr;
  nodeCache.clear();
}

void BasicFunction<double>::createNode(std::string& text, Node<double>*& out) {
  // compile assigns out only on success, so this null is what the caller finds after an exception.
  out = nullptr;
  compile(text, out);
}

bool BasicFunction<double>::mentionsVariable(const std::string& text) const {
  // Variables hold the lowest indices, so one comparison excludes parameters as well as unknown
  // words, whose index is nameCount.
  return anyOperand(text, [this](std::string_view word) { return nameIndex(word) < dimension; });
}

// A power node follows only a constant exponent (its coefficient 0).
void BasicFunction<double>::refuseVariableExponent(const std::string& base,
                                                   const std::string& exponent) const {
  if (!mentionsVariable(exponent)) return;
  const std::string* formula = currentFormula();
  throw std::runtime_error("power with an exponent that depends on a variable: '" + base + "^" +
                           exponent + "' in the formula: " + (formula ? *formula : std::string()));
}

void BasicFunction<double>::undefinedSymbol(const std::string& text) {
  const std::string* formula = currentFormula();
  std::string message = "undefined symbol '" + text + "' in the formula: ";
  if (formula != nullptr) message += *formula;
  release();
  // The exception climbs through the pending finish calls, and each deletes its unfinished node.
  throw std::runtime_error(message);
}

void BasicFunction<double>::compile(std::string& text, Node<double>*& out) {
  requireText(text);
  // A leading plus and enclosing brackets go before the lookup, so "+(x*y)" finds the node kept
  // under "x*y".
  if (text[0] == '+') text.erase(0, 1);
  removeBrackets(text);
  if (const auto cached = nodeCache.find(text); cached != nodeCache.end()) {
    out = cached->second;
    return;
  }
  // Stripping can use up the text, as with a lone plus, so it is tested again before its first
  // character is read.
  requireText(text);
  // "-x" is compiled as "0-x", which gives the splitter a binary minus with both sides filled.
  if (text[0] == '-') text.insert(text.begin(), '0');
  char op = 0;
  std::string a;
  std::string b;
  if (splitAtOperator(text, op, a, b)) {
    out = compileOperator(text, op, a, b);
    return;
  }
  std::size_t argumentStart = 0;
  if (const Function f = functionCall(text, argumentStart); f != Function::None) {
    out = compileFunction(text, f, argumentStart);
    return;
  }
  // Leaves are not cached: a name or number compiled twice gives two nodes, but variable nodes of
  // one name are given the same row of values.
  if (const int i = nameIndex(text); i < nameCount) {
    out = new VarNode<double>(order, values + static_cast<std::size_t>(i) * order, i);
    return;
  }
  if (double value = 0.0; readNumber(text, value)) {
    out = new ConsNode<double>(order, value);
    return;
  }
  undefinedSymbol(text);
}

// Compiles a child into its slot and counts the reference. On failure the
// slot is left null.
void BasicFunction<double>::attach(std::string childText, Node<double>*& slot) {
  // In "x*y+x*y" the left side builds the product and the right side finds it in the cache, so
  // both slots hold one node, counted once for each.
  compile(childText, slot);
  ++slot->links;
}

// Compiles the children of a new operator or function node and caches it
// under key. If a child fails, the node and whatever only it held are freed;
// the cache is emptied with them, since it may point into what was freed.
Node<double>* BasicFunction<double>::finish(Node<double>* node, Node<double>*& out,
                                            const std::string& key, const std::string& leftText,
                                            const std::string* rightText) {
  out = node;
  try {
    attach(leftText, node->left);
    if (rightText != nullptr) attach(*rightText, node->right);
  } catch (...) {
    out = nullptr;
    nodeCache.clear();
    delete node;
    throw;
  }
  // Caching waits until the children stand, so a lookup cannot return a half-built node.
  nodeCache[key] = node;
  return node;
}

Node<double>* BasicFunction<double>::compileOperator(const std::string& text, char op,
                                                     std::string& a, std::string& b) {
  Node<double>* out = nullptr;
  const int o = order;
  if (op == '+') return finish(new SumNode<double>(o, nullptr, nullptr), out, text, a, &b);
  if (op == '-') return finish(new DifNode<double>(o, nullptr, nullptr), out, text, a, &b);
  if (op == '^') {
    // The check precedes the allocation, so a refusal leaves no node to free.
    refuseVariableExponent(a, b);
    if (b == "2") return finish(new SqrNode<double>(o, nullptr), out, text, a, nullptr);
    return finish(new PowNode<double>(o, nullptr, nullptr), out, text, a, &b);
  }
  double av = 0.0;
  double bv = 0.0;
  const bool aLiteral = isConstant(a, av);
  const bool bLiteral = isConstant(b, bv);
  // parameterIndex also strips the brackets of a and b, so the children below start from bare
  // text.
  const bool aParameter = parameterIndex(a) < nameCount;
  const bool bParameter = parameterIndex(b) < nameCount;
  if (op == '*') {
    // The narrower cases must come first, since the later ones would match them too: 2*3 folds to
    // the constant 6, 2*p with a parameter p takes the literal and parameter node, and 2*x falls
    // to the plain literal factor.
    if (aLiteral && bLiteral) return new ConsNode<double>(o, av * bv);
    if (aLiteral && bParameter)
      return finish(new MulConsParamNode<double>(o, nullptr, av), out, text, b, nullptr);
    if (aLiteral) return finish(new MulConsNode<double>(o, nullptr, av), out, text, b, nullptr);
    if (bLiteral && aParameter)
      return finish(new MulConsParamNode<double>(o, nullptr, bv), out, text, a, nullptr);
    if (bLiteral) return finish(new MulConsNode<double>(o, nullptr, bv), out, text, a, nullptr);
    if (aParameter && bParameter)
      return finish(new MulParamParamNode<double>(o, nullptr, nullptr), out, text, a, &b);
    // The parameter becomes the right child whichever side it was written on: p*x and x*p both get
    // x on the left and p on the right.
    if (aParameter) return finish(new MulParamNode<double>(o, nullptr, nullptr), out, text, b, &a);
    if (bParameter) return finish(new MulParamNode<double>(o, nullptr, nullptr), out, text, a, &b);
    return finish(new MulNode<double>(o, nullptr, nullptr), out, text, a, &b);
  }
  // Division is what remains. 1/4 folds to 0.25, and a literal divisor turns into a factor, so x/4
  // becomes 0.25 times x. With a divisor such as 3 the reciprocal is rounded, so the last digit
  // may differ from a direct division.
  if (aLiteral && bLiteral) return new ConsNode<double>(o, av / bv);
  if (bLiteral && aParameter)
    return finish(new MulConsParamNode<double>(o, nullptr, 1.0 / bv), out, text, a, nullptr);
  if (bLiteral) return finish(new MulConsNode<double>(o, nullptr, 1.0 / bv), out, text, a, nullptr);
  if (aLiteral && bParameter)
    return finish(new DivConsByParamNode<double>(o, nullptr, av), out, text, b, nullptr);
  return finish(new DivNode<double>(o, nullptr, nullptr), out, text, a, &b);
}

// Sine and cosine keep the companion series in a constant child of their own.
Node<double>* BasicFunction<double>::compileFunction(const std::string& text, Function function,
                                                     std::size_t argumentStart) {
  const std::string argument = text.substr(argumentStart);
  // Numbers are not cached, so compiling this text gives every sine or cosine node a separate
  // constant; a shared one would mix the companion series of different arguments.
  const std::string one = "1";
  Node<double>* out = nullptr;
  const int o = order;
  switch (function) {
  case Function::Sin:
    return finish(new SinNode<double>(o, nullptr, nullptr), out, text, argument, &one);
  case Function::Cos:
    return finish(new CosNode<double>(o, nullptr, nullptr), out, text, argument, &one);
  case Function::Exp: return finish(new ExpNode<double>(o, nullptr), out, text, argument, nullptr);
  case Function::Log: return finish(new LogNode<double>(o, nullptr), out, text, argument, nullptr);
  default: return finish(new SqrtNode<double>(o, nullptr), out, text, argument, nullptr);
  }
}

} // namespace ode::map
