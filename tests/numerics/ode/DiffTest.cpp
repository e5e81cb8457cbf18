#include "numerics/ode/map/BasicFunction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct Function : ode::map::BasicFunction<double> {
  explicit Function(const std::string& text) : BasicFunction(text, 0), formula(text) {}
  const std::string* currentFormula() const override { return &formula; }
  std::string formula;
};

std::string dx(std::string text) {
  Function f("var:x,y,z;par:p;fun:x;");
  return f.diff(text, 0);
}

TEST(Diff, RulesByVariableX) {
  const std::pair<const char*, const char*> table[] = {
      {"x", "1"},
      {"y", "0"},
      {"3", "0"},
      {"p", "0"},
      {"x+y", "1"},
      {"x+x", "1+1"},
      {"y+z", ""},
      {"x-y", "1"},
      {"y-x", "0-(1)"},
      {"-x", "0-(1)"},
      {"+x", "1"},
      {"x*y", "y"},
      {"y*x", "(y)"},
      {"3*x", "(3)"},
      {"x*3", "3"},
      {"x*x", "x+(x)"},
      {"x*y*z", "(y)*z"},
      {"p*x", "(p)"},
      {"x/y", "(1)/y"},
      {"y/x", "(0-y)/(x)^2"},
      {"3/x", "(0-3)/(x)^2"},
      {"x/3", "(1)/3"},
      {"x/y/z", "((1)/y)/z"},
      {"sin(x)/x", "(x*(cos(x))-(sin(x)))/(x)^2"},
      {"x/x", "(x-(x))/(x)^2"},
      {"x^0", "0"},
      {"x^1", "1"},
      {"x^2", "x*2"},
      {"x^(2)", "x*2"},
      {"x^2.0", "x*2"},
      {"x^3", "(3)*(x)^(2)"},
      {"x^0.5", "(0.5)*(x)^(-0.5)"},
      {"(x+y)^2.5", "(1)*(2.5)*(x+y)^(1.5)"},
      {"sqrt(x)", "0.5*(1)/sqrt(x)"},
      {"log(x)", "(1)/(x)"},
      {"exp(x)", "exp(x)"},
      {"exp(2*x)", "exp(2*x)*((2))"},
      {"sin(x)", "cos(x)"},
      {"sin(x*y)", "cos(x*y)*(y)"},
      {"cos(x)", "(-sin(x))"},
      {"log(x*y)", "(y)/(x*y)"},
      {"(x)", "1"},
      {"((x))", "1"},
  };
  for (const auto& [text, derivative] : table) EXPECT_EQ(dx(text), derivative) << text;
}

// e - 1 is written with the shortest digits that read back as exactly e - 1.
TEST(Diff, LoweredExponentKeepsEveryDigit) {
  EXPECT_EQ(dx("x^1.0000001"), "(1.0000001)*(x)^(1.0000000005838672e-07)");
  EXPECT_EQ(dx("x^1.6172838999999998855"), "(1.6172838999999998855)*(x)^(0.6172838999999999)");
  EXPECT_EQ(dx("x^1.5"), "(1.5)*(x)^(0.5)");
}

// A constant exponent that is no literal keeps its own text, lowered by 1.
TEST(Diff, ConstantExponentsThatAreNoLiteral) {
  EXPECT_EQ(dx("x^p"), "(p)*(x)^((p)-1)");
  EXPECT_EQ(dx("x^(1/2)"), "(1/2)*(x)^((1/2)-1)");
  EXPECT_EQ(dx("(2*x)^p"), "((2))*(p)*(2*x)^((p)-1)");
}

TEST(Diff, ExponentThatDependsOnAVariableIsRefused) {
  for (const char* text : {"2^x", "x^y", "y^x", "y*2^x", "sin(x)^(2*z)"})
    EXPECT_THROW(dx(text), std::runtime_error);
}

TEST(Diff, PairTermOfTheNBodyField) {
  Function f("var:x1,y1,x2,y2;fun:x1;");
  const std::string term = "(x1-x2)/(((x1-x2)^2+(y1-y2)^2)^1.5)";
  std::string copy = term;
  EXPECT_EQ(f.diff(copy, 0),
            "((((x1-x2)^2+(y1-y2)^2)^1.5)*(1)-(((x1-x2)*2*(1))*(1.5)*((x1-x2)^2+(y1-y2)^2)^(0.5))"
            "*(x1-x2))/(((x1-x2)^2+(y1-y2)^2)^1.5)^2");
  copy = term;
  EXPECT_EQ(f.diff(copy, 1), "(0-(((y1-y2)*2*(1))*(1.5)*((x1-x2)^2+(y1-y2)^2)^(0.5))*(x1-x2))/"
                             "(((x1-x2)^2+(y1-y2)^2)^1.5)^2");
  copy = "-1*(" + term + ")";
  EXPECT_EQ(f.diff(copy, 3).rfind("0-((1)*(", 0), 0u);
}

// A side with nothing there fails as it does in the parser, also where the
// other side does not mention the variable.
TEST(Diff, EmptyOperandsFail) {
  Function f("var:x,y;fun:x;");
  for (const char* text : {"x+", "y+", "x*()", "y/()", "sin()", "-"}) {
    std::string forDiff = text;
    std::string forDependsOn = text;
    EXPECT_THROW(f.diff(forDiff, 0), std::out_of_range) << text;
    EXPECT_THROW(f.dependsOn(forDependsOn, 0), std::out_of_range) << text;
  }
}

// For a name that no function bears, diff asks the one-pass scan instead of
// the walk; the two agree.
TEST(DependsOn, NamesOperandsAndFunctions) {
  Function f("var:x,y;par:p;fun:x;");
  const std::pair<const char*, bool> table[] = {{"x", true},        {"-x", true},  {"y*3", false},
                                                {"sin(y+x)", true}, {"x^2", true}, {"p", false},
                                                {"(y)/p", false}};
  for (const auto& [text, depends] : table) {
    std::string t = text;
    EXPECT_EQ(f.mentions(t, 0), depends) << text;
    EXPECT_EQ(f.dependsOn(t, 0), depends) << text;
  }
}

// A variable may bear a function's name: where the name opens a call it is
// the function, and the variable is only where it stands as an operand.
TEST(Diff, VariableNamedLikeAFunction) {
  for (const std::string name : {"sin", "cos", "exp", "log", "sqrt", "sqr"}) {
    Function f("var:" + name + ",y;fun:" + name + ";");
    std::string call = name + "(y)";
    EXPECT_FALSE(f.dependsOn(call, 0)) << name;
    std::string product = name + "(y)*" + name;
    EXPECT_EQ(f.diff(product, 0), "(" + name + "(y))") << name;
  }
}

} // namespace
