/*
 * Checks how formula text becomes a graph of nodes, from the bottom up: first the free functions
 * that find brackets, operators, numbers and lists, then the storage for named values, then the
 * parser itself. Parser tests compile an expression with createNode on a small concrete function
 * and inspect the root's kind, children and link count. Nodes are reference counted, so a test
 * holds a root by adding a link and gives it back through release. Expected error texts are
 * compared literally, spelling included.
 */
#include "numerics/ode/map/BasicFunction.h"
#include "numerics/ode/map/FormulaText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using ode::map::Node;
using ode::map::NodeKind;

// The base is built from the constructor's argument before `formula` exists, so this override can
// be reached only once base construction is over.
struct Function : ode::map::BasicFunction<double> {
  explicit Function(const std::string& text) : BasicFunction(text, 0), formula(text) {}
  const std::string* currentFormula() const override { return &formula; }
  std::string formula;
};

// A compiled root, counted and released like the map's.
struct Compiled {
  // Takes the text by value, which gives createNode a string of its own. If createNode throws, the
  // object never comes into being and its destructor does not run. Declare a Compiled after its
  // Function: locals die in reverse order, so the root is released first.
  Compiled(Function& f, std::string text) {
    f.createNode(text, node);
    ++node->links;
  }
  ~Compiled() { ode::map::release(node); }
  Node<double>* node = nullptr;
};

// Indices run through variables and then parameters: x, y, z are 0 to 2, p and q are 3 and 4.
const std::string xyz = "var:x,y,z;par:p,q;fun:x;";

// Returns the exception's text, or an empty string when the expression compiles. On failure the
// output pointer must still be null, so the caller has nothing to release.
std::string messageOf(Function& f, std::string text) {
  Node<double>* out = nullptr;
  try {
    f.createNode(text, out);
  } catch (const std::exception& e) {
    EXPECT_EQ(out, nullptr);
    return e.what();
  }
  // The comma expression is a single argument: it adds the link that release then drops.
  ode::map::release((++out->links, out));
  return "";
}

TEST(FormulaText, BracketsAndOperators) {
  // The bracket found is the partner of the last closing one: index 2, not the inner bracket at 5.
  EXPECT_EQ(ode::map::findOpeningBracket("a+(b*(c))", std::string::npos), 2u);
  EXPECT_EQ(ode::map::findOpeningBracket("(x)", std::string::npos), 0u);
  // The minus at index 4 lies inside brackets and is passed over.
  EXPECT_EQ(ode::map::searchForOperator("a-(b-c)", '-', std::string::npos), 1u);
  // Here 0 is the position of a leading sign, but a search that finds nothing also gives 0, as for
  // 1e-05 in the next test.
  EXPECT_EQ(ode::map::searchForOperator("-a", '-', std::string::npos), 0u);
  std::string nested = "((x))";
  EXPECT_EQ(ode::map::removeBrackets(nested), "x");
  // The first and last characters are brackets but not a pair, so nothing may be stripped.
  std::string two = "(a)+(b)";
  EXPECT_EQ(ode::map::removeBrackets(two), "(a)+(b)");
  std::string empty;
  EXPECT_THROW(ode::map::removeBrackets(empty), std::out_of_range);
  // A match yields the length of the name, a mismatch 0.
  EXPECT_EQ(ode::map::startsWithFunction("sin", "sin(x)"), 3u);
  EXPECT_EQ(ode::map::startsWithFunction("cos", "sin(x)"), 0u);
}

// The sign of an exponent is part of its number, not an operator; the tail of
// a name such as x1e is no number.
TEST(FormulaText, SignedExponentIsOneNumber) {
  EXPECT_EQ(ode::map::searchForOperator("1e-05", '-', std::string::npos), 0u);
  EXPECT_EQ(ode::map::searchForOperator("0-2.5E+3", '+', std::string::npos), 0u);
  EXPECT_EQ(ode::map::searchForOperator("0-2.5E+3", '-', std::string::npos), 1u);
  EXPECT_EQ(ode::map::searchForOperator("x1e-5", '-', std::string::npos), 3u);
  double v = 0;
  std::string text = "(1e-05)";
  EXPECT_TRUE(ode::map::isConstant(text, v));
  EXPECT_EQ(v, 1e-05);
}

TEST(FormulaText, Literals) {
  struct Case {
    std::string text;
    bool literal;
    double value;
  };
  const Case cases[] = {{"-3", true, -3},    {"2.5", true, 2.5}, {"+.5", true, 0.5},
                        {"1e5", true, 1e5},  {"1-2", false, 0},  {"x", false, 0},
                        {"1.2.3", false, 0}, {"2x", false, 0},   {".", false, 0},
                        {"-", false, 0}};
  for (const Case& c : cases) {
    std::string text = c.text;
    // No literal in the table equals -1, so a value left unwritten would show up.
    double v = -1;
    EXPECT_EQ(ode::map::isConstant(text, v), c.literal) << c.text;
    if (c.literal) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(FormulaText, Lists) {
  std::vector<std::string> out;
  // Comma and space each separate, so the two together leave an empty entry between x and y.
  ode::map::splitList("var:", "var:x, y;", out);
  EXPECT_EQ(out, (std::vector<std::string>{"x", "", "y"}));
  try {
    ode::map::splitList("var:", "var:x", out);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Connot find delimiter ';' in var:x");
  }
}

TEST(BasicFunction, NamesAndStorage) {
  Function f("var:x,y;fun:x;");
  EXPECT_EQ(f.names, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(f.dimension, 2);
  EXPECT_EQ(f.nameCount, 2);
  EXPECT_EQ(f.valuesSize, 2);
  EXPECT_EQ(f.values[1], 0.0);
  Function p(xyz);
  EXPECT_EQ(p.dimension, 3);
  EXPECT_EQ(p.nameCount, 5);
  // x is a variable, not a parameter, and the answer is 5, the count of all names. For a real
  // parameter such as q the index counts from the first variable, hence 4 and not 1.
  std::string name = "x";
  EXPECT_EQ(p.parameterIndex(name), 5);
  name = "q";
  EXPECT_EQ(p.parameterIndex(name), 4);
  // isVariable also rewrites its argument, leaving the name without brackets.
  name = "(x)";
  EXPECT_TRUE(p.isVariable(name, 0));
  EXPECT_EQ(name, "x");
}

TEST(BasicFunction, MissingParameterList) {
  try {
    // A formula with no parameter list is accepted in the test above; here the letters "par" occur
    // inside a name, and the constructor throws for want of 'par:'.
    Function f("var:spar;fun:spar;");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Connot find 'par:' in var:spar;fun:spar;");
  }
}

TEST(BasicFunction, SetOrderKeepsTheValues) {
  Function f("var:x,y;fun:x;");
  f.values[1] = 7;
  // Order 3 means four coefficients per name, so two names need 8 values. The coefficient 0 of y
  // moves from index 1 to index 4, and the new higher ones are zero.
  f.setOrder(3);
  EXPECT_EQ(f.order, 4);
  EXPECT_EQ(f.valuesSize, 8);
  EXPECT_EQ(f.values[4], 7);
  EXPECT_EQ(f.values[5], 0);
  const double* array = f.values;
  // Asking for the current order again must not move the array.
  f.setOrder(3);
  EXPECT_EQ(f.values, array);
  try {
    f.setOrder(-1);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "BasicFunction error: invalid argument -1 in method setOrder");
  }
}

TEST(Parser, ChainsGroupFromTheLeft) {
  Function f("var:a,b,c;fun:a;");
  Compiled dif(f, "a-b-c");
  EXPECT_EQ(dif.node->kind(), NodeKind::Dif);
  EXPECT_EQ(dif.node->left->kind(), NodeKind::Dif);
  // b and c are parameters here because an exponent may not depend on a variable.
  Function g("var:a;par:b,c;fun:a;");
  Compiled pow(g, "a^b^c");
  EXPECT_EQ(pow.node->kind(), NodeKind::Pow);
  EXPECT_EQ(pow.node->left->kind(), NodeKind::Pow);
  // The power binds tighter than the sign: the tree is a constant minus the square of a, not the
  // square of -a.
  Compiled neg(f, "-a^2");
  EXPECT_EQ(neg.node->kind(), NodeKind::Dif);
  EXPECT_EQ(neg.node->left->kind(), NodeKind::Cons);
  EXPECT_EQ(neg.node->right->kind(), NodeKind::Sqr);
}

TEST(Parser, LiteralsAndParametersChooseTheNode) {
  Function f(xyz);
  struct Case {
    std::string text;
    NodeKind kind;
  };
  // Two literals fold into one constant, and a parameter or literal factor picks a special kind on
  // either side of the product. Only the bare exponent 2 gives Sqr; (2) and 2.0 stay Pow.
  const Case cases[] = {{"2*(-3)", NodeKind::Cons},
                        {"2*p", NodeKind::MulConsParam},
                        {"2*x", NodeKind::MulCons},
                        {"x*2", NodeKind::MulCons},
                        {"p*q", NodeKind::MulParamParam},
                        {"p*x", NodeKind::MulParam},
                        {"x*p", NodeKind::MulParam},
                        {"x*y", NodeKind::Mul},
                        {"6/3", NodeKind::Cons},
                        {"p/2", NodeKind::MulConsParam},
                        {"x/2", NodeKind::MulCons},
                        {"2/p", NodeKind::DivConsByParam},
                        {"x/y", NodeKind::Div},
                        {"x^2", NodeKind::Sqr},
                        {"x^(2)", NodeKind::Pow},
                        {"x^2.0", NodeKind::Pow},
                        {"sqrt(x)", NodeKind::Sqrt},
                        {"sqr(x)", NodeKind::Sqrt},
                        {"sin(x)", NodeKind::Sin},
                        {"cos(x)", NodeKind::Cos},
                        {"exp(x)", NodeKind::Exp},
                        {"log(x)", NodeKind::Log},
                        {"0", NodeKind::Cons},
                        {"0.0", NodeKind::Cons},
                        {"1e-5", NodeKind::Cons},
                        {"x", NodeKind::Var}};
  for (const Case& c : cases) {
    Function fresh(xyz); // released roots must not stay in a cache
    Compiled n(fresh, c.text);
    EXPECT_EQ(n.node->kind(), c.kind) << c.text;
  }
  Compiled six(f, "2*(-3)");
  EXPECT_EQ(six.node->coefficients[0], -6);
  // The parameter ends up as the right child although it is written first; index 3 is p.
  Compiled mp(f, "p*x");
  EXPECT_EQ(mp.node->right->kind(), NodeKind::Var);
  EXPECT_EQ(static_cast<ode::map::VarNode<double>*>(mp.node->right)->index, 3);
  Compiled small(f, "1e-5");
  EXPECT_EQ(small.node->coefficients[0], 1e-5);
}

TEST(Parser, SharedSubexpressionsAreOneNode) {
  Function f(xyz);
  // The repeated sin(x) resolves to the node already built, which then carries one link for each
  // side of the sum.
  Compiled twice(f, "sin(x)+sin(x)");
  EXPECT_EQ(twice.node->left, twice.node->right);
  EXPECT_EQ(twice.node->left->links, 2);
  Compiled product(f, "x*y");
  // Sharing reaches across separate createNode calls on one function: the product has one link
  // from its own Compiled and one from the sine.
  Compiled sine(f, "sin(x*y)");
  EXPECT_EQ(sine.node->left, product.node);
  EXPECT_EQ(product.node->links, 2);
  // Variables are the exception: each mention gets its own node, but both point at the same
  // coefficients.
  Compiled square(f, "x*x");
  EXPECT_NE(square.node->left, square.node->right);
  EXPECT_EQ(square.node->left->coefficients, square.node->right->coefficients);
}

TEST(Parser, ErrorsLeaveNothingBehind) {
  Function f(xyz);
  // This message quotes the expression, whereas the next one quotes the unresolved symbol and the
  // function's whole text.
  EXPECT_EQ(messageOf(f, "x)"), "Parse error in the formula x)");
  Function g(xyz);
  EXPECT_EQ(messageOf(g, "(x"), "undefined symbol '(x' in the formula: " + xyz);
  Function h(xyz);
  Node<double>* out = nullptr;
  std::string text = "x+";
  EXPECT_THROW(h.createNode(text, out), std::out_of_range);
  Function i(xyz);
  // A negative factor needs brackets: 2*(-3) folds to -6, while 2*-3 throws.
  text = "2*-3";
  EXPECT_THROW(i.createNode(text, out), std::out_of_range);
  Function j(xyz);
  text = "()";
  EXPECT_THROW(j.createNode(text, out), std::out_of_range);
}

// Only a whole decimal number is a number (no special values), and only the
// exact names are functions.
TEST(Parser, PartialNumbersAndLookalikeFunctionsAreUndefined) {
  for (const std::string text :
       {"2x", "1.2.3", "sinh(x)", "log10(x)", "sinx(x)", "1e-5x", "nan", "inf"}) {
    Function f(xyz);
    const std::string message = messageOf(f, text);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. For
    // 1e-5x it shows the text was not split at the minus.
    EXPECT_EQ(message.rfind("undefined symbol '" + text + "'", 0), 0u) << text << ": " << message;
  }
}

// A power node follows only a constant exponent.
TEST(Parser, ExponentThatDependsOnAVariableIsRefused) {
  // The base makes no difference, and the variable is found at any depth of the exponent.
  for (const std::string text : {"2^x", "x^y", "x^(1+y)", "sin(x)^(2*z)"}) {
    Function f(xyz);
    const std::string message = messageOf(f, text);
    EXPECT_NE(message.find("power with an exponent that depends on a variable"), std::string::npos)
        << text << ": " << message;
  }
  Function f(xyz);
  Compiled constant(f, "x^p");
  EXPECT_EQ(constant.node->kind(), NodeKind::Pow);
}

TEST(Parser, SignedExponentsReadAsOneNumber) {
  Function f("var:x;fun:x;");
  // The leading minus becomes a difference, while the one in the exponent stays in the number. The
  // long decimal rounds to the same double as 1e-05.
  Compiled scaled(f, "-1.0000000000000000818e-05*(x)");
  // ASSERT rather than EXPECT, since the cast below is valid only for a MulCons node.
  ASSERT_EQ(scaled.node->kind(), NodeKind::Dif);
  ASSERT_EQ(scaled.node->right->kind(), NodeKind::MulCons);
  EXPECT_EQ(static_cast<ode::map::MulConsNode<double>*>(scaled.node->right)->constant, 1e-05);
}

} // namespace
