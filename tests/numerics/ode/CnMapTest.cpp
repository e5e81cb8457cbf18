/*
 * Builds maps from formula text and checks what they compile, evaluate and refuse. A test hands an
 * argument vector and a container of constant nodes to computeDerivatives, once for each
 * coefficient index k from 0 up, and reads the result at coefficients[k] of the entries. Error
 * texts are compared word for word, so rewording a message breaks a test.
 */
#include "numerics/ode/map/CnMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using ode::map::DCnMap;
using ode::vectalg::DVector;

DVector vec(std::initializer_list<double> values) {
  return DVector(static_cast<int>(values.size()), values.begin());
}

// Holder nodes for the output of computeDerivatives.
struct Outputs {
  // A rank 1 container has d * (d + 1) slots, for the values and the first derivatives. The loop
  // takes each slot by reference to put a new node there, and the raised count makes this struct a
  // holder, which the destructor gives up through release.
  Outputs(int d, int count) : series(d, 1) {
    for (auto*& entry : series) {
      entry = new ode::map::ConsNode<double>(count, 0.0);
      ++entry->links;
    }
  }
  ~Outputs() {
    for (auto* entry : series) ode::map::release(entry);
  }
  ode::map::SeriesContainer series;
};

const std::string threeFormulas = "var:x,y,z;fun:y*z,x+1,x*y*z;";

TEST(CnMap, CompilesEveryComponentAndDerivative) {
  DCnMap map(threeFormulas, 0);
  EXPECT_EQ(map.imageDimension(), 3);
  EXPECT_EQ(map.getTrees().end() - map.getTrees().begin(), 12);
  EXPECT_EQ(*map.currentFormula(), "x*y*z");
  EXPECT_EQ(map.getFormulas()(1, 1), "0"); // d(x+1)/dy is empty text, compiled as 0
  EXPECT_EQ(map.getFormulas()(0, 1), "z");
  // The product rule brackets the factor left of the variable and leaves the one right of it bare,
  // hence z above and (y) here.
  EXPECT_EQ(map.getFormulas()(0, 2), "(y)");
  ode::map::CnContainer<bool> mask(3, 1);
  map.getMask(mask);
  // True marks an entry that is constantly zero: d(y*z)/dx is masked, while d(y*z)/dy, which is z,
  // is not.
  EXPECT_TRUE(mask(1, 1));
  EXPECT_FALSE(mask(1, 0)); // d(x+1)/dx is the literal 1: constant, not zero
  EXPECT_TRUE(mask(0, 0));
  EXPECT_FALSE(mask(0, 1));
  ode::map::CnContainer<bool> rankTwo(3, 2);
  try {
    map.getMask(rankTwo);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "CnMap::getMask - incompatible dimension or rank");
  }
}

TEST(CnMap, OrderAndItsLimit) {
  DCnMap map(threeFormulas, 0);
  // The constructor and setOrder take the highest coefficient index, while getOrder returns the
  // number of coefficients: 0 gives 1, and 7 gives 8 with k valid from 0 to 7.
  EXPECT_EQ(map.getOrder(), 1);
  map.setOrder(7);
  EXPECT_EQ(map.getOrder(), 8);
  for (const auto* tree : map.getTrees()) EXPECT_EQ(tree->order, 8);
  Outputs out(3, 8);
  const DVector x = vec({1, 2, 3});
  for (int k = 0; k < 8; ++k) map.computeDerivatives(x, out.series, k, 0, 1);
  try {
    map.computeDerivatives(x, out.series, 8, 0, 1);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "CnMap::computeDerivatives - requested order=8 is to large!\nObject CnMap has "
                 "order=8\n");
  }
  EXPECT_THROW(map.setOrder(-1), std::out_of_range);
  EXPECT_EQ(map.getOrder(), 8);
}

TEST(CnMap, IncompatibleOutputs) {
  DCnMap map(threeFormulas, 3);
  Outputs wrongDimension(2, 4);
  Outputs out(3, 4);
  const DVector x = vec({1, 2, 3});
  const char* text =
      "CnMap::computeDerivatives - Incompatible dimension or order of SeriesContainer and CnMap";
  const auto expectRefused = [&](ode::map::SeriesContainer& series, int minLevel, int maxLevel) {
    try {
      map.computeDerivatives(x, series, 0, minLevel, maxLevel);
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), text);
    }
  };
  expectRefused(wrongDimension.series, 0, 1);
  expectRefused(out.series, 1, 0);
  // Level 2 lies beyond the first derivatives, the highest level a rank 1 container holds.
  expectRefused(out.series, 0, 2);
}

TEST(CnMap, ValuesAloneOrWithDerivatives) {
  DCnMap map(threeFormulas, 0);
  Outputs out(3, 1);
  map.computeDerivatives(vec({1, 2, 3}), out.series, 0, 0, 0);
  // With x = (1, 2, 3), y*z and x*y*z are both 6; the derivative slot keeps the 0.0 its node was
  // built with.
  EXPECT_EQ(out.series(0)->coefficients[0], 6);
  EXPECT_EQ(out.series(2)->coefficients[0], 6);
  EXPECT_EQ(out.series(2, 0)->coefficients[0], 0); // not written
  map.computeDerivatives(vec({1, 2, 3}), out.series, 0, 0, 1);
  EXPECT_EQ(out.series(2, 0)->coefficients[0], 6);
  EXPECT_EQ(out.series(0, 2)->coefficients[0], 2);
  EXPECT_EQ(out.series(1, 0)->coefficients[0], 1);
}

// The flat walk is held to the nodes' own recursive evaluation, on a formula
// that uses every kind of node, along a series argument.
TEST(CnMap, FlatWalkAgreesWithTheNodesOwnEvaluation) {
  const std::string text =
      "var:x,y,z;par:p,q;fun:sin(x*y)+cos(z)/(1+x^2),exp(-y)*log(2+z)-sqrt(3+x*x)+(x+y)^2.5,"
      "p*x+2*q+p*q-x*1+(1/2)*z^3+y*(0-(1))+z^p+sin(2)*x;";
  DCnMap fast(text, 6);
  DCnMap plain(text, 6);
  plain.setFastEvaluation(false);
  const int d = 3;
  Outputs a(d, 7);
  Outputs b(d, 7);
  for (int k = 0; k < 7; ++k) {
    // Call k supplies coefficient k of the argument. At k = 0 it is (0.3, -0.2, 0.7), so 2+z is
    // 2.7 and x+y is 0.1, which keeps the logarithm and the power 2.5 defined.
    const DVector x = vec({0.3 / (k + 1), -0.2 + 0.1 * k, 0.7 / (k * k + 1)});
    fast.computeDerivatives(x, a.series, k, 0, 1);
    plain.computeDerivatives(x, b.series, k, 0, 1);
    for (int e = 0; e < d * (d + 1); ++e) {
      const double u = a.series.begin()[e]->coefficients[k];
      const double v = b.series.begin()[e]->coefficients[k];
      EXPECT_NEAR(u, v, 1e-14 * (1 + std::fabs(v))) << "entry " << e << " k " << k;
    }
  }
}

TEST(CnMap, FailedConstructionLeavesNothingBehind) {
  // In several texts a sound part precedes the bad one, such as x*y before sinh(x), so
  // construction can fail with nodes already built. The text with x,x has two components for one
  // variable.
  const char* texts[] = {"var:x,y;fun:x*y,sinh(x);", "var:x,y;fun:x*y,x^y;",
                         "var:x,y;fun:(x*y,y;",      "var:x,y;fun:x*y,y);",
                         "var:x,y;fun:x*y,,y;",      "var:x,y;fun:x*y,2*-3;",
                         "var:x;fun:x,x;",           "var:x,y;fun:sin(x)+sinh(y),y;"};
  for (const char* text : texts) EXPECT_ANY_THROW(DCnMap(text, 0)) << text;
}

TEST(CnMap, UndefinedSymbolQuotesTheComponent) {
  try {
    DCnMap map("var:x,y;fun:y,x*2x;", 0);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "undefined symbol '2x' in the formula: x*2x");
  }
}

} // namespace
