/*
 * Checks quadrature rules, difference formulas, gradients, vector helpers and function objects
 * against answers worked out by hand. Polynomial supplies integrands with closed forms and counts
 * its evaluations; CubicSum plays the same part for functions of a vector, without a count. The
 * count runs on across calls on one object, so a test that wants the cost of a single call sets it
 * to 0 first or uses a fresh object. Refusals are checked by exception type and, at the end, by
 * their exact texts.
 */
#include "numerics/Algorithms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace {

using namespace num::Algorithms;

// Counts its calls so that a rule's evaluation count can be checked.
class Polynomial : public num::Function {
public:
  // Coefficients run from the constant term upwards: {1, 3} is 1 + 3t.
  explicit Polynomial(std::vector<double> c) : coefs(std::move(c)) {}
  double operator()(double t) override {
    ++calls;
    double v = 0.0;
    // Horner's scheme from the highest power down: for {1, 3} at t = 2, v becomes 3, then 3 * 2 +
    // 1 = 7.
    for (auto it = coefs.rbegin(); it != coefs.rend(); ++it) v = v * t + *it;
    return v;
  }
  std::vector<double> coefs;
  int calls = 0;
};

// F(x) = sum (k+1) x_k^3, whose gradient is 3 (k+1) x_k^2.
class CubicSum : public num::FunctionRN {
public:
  double operator()(const std::vector<double>& x) override {
    double v = 0.0;
    // The weight k + 1 differs per coordinate, so a gradient that mixed two coordinates up would
    // show.
    for (std::size_t k = 0; k < x.size(); ++k) v += static_cast<double>(k + 1) * x[k] * x[k] * x[k];
    return v;
  }
};

TEST(Quadrature, SimpsonIsExactForCubicsAndEvaluatesEachNodeOnce) {
  Polynomial cubic({1.0, -2.0, 0.5, 3.0}); // 1 - 2t + t^2/2 + 3t^3
  const double exact = 2.0 - 4.0 + 8.0 / 6.0 + 3.0 * 16.0 / 4.0;
  EXPECT_NEAR(integrateSimpson(0.0, 2.0, 7, cubic), exact, 1e-13);
  EXPECT_EQ(cubic.calls, 7);
  // An even count acts like the odd one below it, because Simpson panels need an odd number of
  // nodes. This stands after the check of calls, which it would otherwise raise.
  EXPECT_DOUBLE_EQ(integrateSimpson(0.0, 2.0, 4, cubic), integrateSimpson(0.0, 2.0, 3, cubic));
}

TEST(Quadrature, RulesAgreeWithClosedFormsAndDegenerateCountsGiveZero) {
  num::FuncSin sine;
  EXPECT_NEAR(integrateMidpoint(0.0, std::numbers::pi, 2000, sine), 2.0, 1e-6);
  EXPECT_NEAR(integrateTrapezoid(0.0, std::numbers::pi, 2001, sine), 2.0, 1e-6);
  Polynomial line({1.0, 3.0});
  // The trapezoid count is of nodes, not panels: two nodes on [1, 2] give the mean of f(1) = 4 and
  // f(2) = 7 times the width 1.
  EXPECT_DOUBLE_EQ(integrateTrapezoid(1.0, 2.0, 2, line), (4.0 + 7.0) / 2.0);
  EXPECT_EQ(integrateMidpoint(0.0, 1.0, 0, line), 0.0);
  EXPECT_EQ(integrateTrapezoid(0.0, 1.0, 1, line), 0.0);
  // The rules above have already raised the count, so it restarts before the single Simpson call.
  line.calls = 0;
  EXPECT_EQ(integrateSimpson(0.0, 1.0, 2, line), 0.0);
  EXPECT_EQ(line.calls, 1);
  EXPECT_THROW(integration(0.0, 1.0, 5, 3, line), std::runtime_error);
}

// Down to the smallest int, a count too small for a panel gives 0 without
// an overflow in the rule's arithmetic; the trapezoid and Simpson rules
// still evaluate f(a) once, the midpoint rule never.
TEST(Quadrature, CountsDownToTheSmallestIntGiveZero) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  Polynomial line({1.0, 3.0});
  for (const int n : {kLowest, kLowest + 1, -2, -1, 0}) {
    line.calls = 0;
    EXPECT_EQ(integrateMidpoint(0.0, 1.0, n, line), 0.0) << n;
    EXPECT_EQ(line.calls, 0) << n;
  }
  // The list gains 1 here: a lone node spans no panel, so these two rules still return 0 for it.
  for (const int n : {kLowest, kLowest + 1, -2, -1, 0, 1}) {
    for (const int kind : {kTrapezoid, kSimpson}) {
      line.calls = 0;
      EXPECT_EQ(integration(0.0, 1.0, n, kind, line), 0.0) << n << " kind " << kind;
      EXPECT_EQ(line.calls, 1) << n << " kind " << kind;
    }
  }
}

TEST(Differences, RulesMatchTheirOrders) {
  Polynomial quartic({0.5, -1.0, 2.0, 0.25, -0.75});
  const double x = 0.7;
  const double exact = -1.0 + 4.0 * x + 0.75 * x * x - 3.0 * x * x * x;
  // The five-point rule's error starts with the fifth derivative, which is zero for a quartic, so
  // even the coarse step 0.1 leaves rounding alone. The other two rules need small steps and
  // looser bounds.
  EXPECT_NEAR(differentiation(x, 0.1, kFivePoint, quartic), exact, 1e-12);
  EXPECT_NEAR(differentiation(x, 1e-5, kCentral, quartic), exact, 1e-8);
  EXPECT_NEAR(differentiation(x, 1e-7, kForward, quartic), exact, 1e-5);
  EXPECT_THROW(differentiation(x, 0.1, 0, quartic), std::runtime_error);
}

TEST(Gradient, CentralGradientMatchesTheAnalyticOneAndResizesItsOutput) {
  CubicSum F;
  const std::vector<double> x{0.5, -1.0, 2.0};
  // Starts too long and filled with 9, so that both the shrinking to three entries and the
  // overwriting are seen.
  std::vector<double> grad(7, 9.0);
  gradient(F, x, grad, 1e-5, kCentral);
  ASSERT_EQ(grad.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_NEAR(grad[k], 3.0 * static_cast<double>(k + 1) * x[k] * x[k], 1e-8);
  std::vector<double> none(2, 1.0);
  gradient(F, {}, none, 1e-5, kCentral);
  EXPECT_TRUE(none.empty());
  std::vector<double> out;
  gradientStep(F, x, out, 0.5, 1e-5, kCentral);
  // A descent step: coordinate 1 is -1 and its derivative is 3 * 2 * 1 = 6, so a rate of 0.5 leads
  // to -4.
  EXPECT_NEAR(out[1], -1.0 - 0.5 * 6.0, 1e-8);
}

TEST(Gradient, PartialRefusesCoordinatesOutsideThePoint) {
  CubicSum F;
  num::FunctionRNPartial partial(&F);
  const std::vector<double> x{1.0, 2.0};
  EXPECT_THROW(partial.setArg(-1, x), std::runtime_error);
  EXPECT_THROW(partial.setArg(2, x), std::runtime_error);
  EXPECT_THROW(partial.setArg(0, {}), std::runtime_error);
  partial.setArg(1, x);
  // Coordinate 1 is replaced by the argument while coordinate 0 stays at 1: 1 + 2 * 27 = 55.
  EXPECT_DOUBLE_EQ(partial(3.0), 1.0 + 2.0 * 27.0);
}

TEST(VectorHelpers, DotNormAndResize) {
  EXPECT_DOUBLE_EQ(dotProduct({1, 2, 3}, {4, 5, 6}), 32.0);
  EXPECT_THROW(dotProduct({1, 2}, {1}), std::runtime_error);
  EXPECT_DOUBLE_EQ(norm({3, 4}), 5.0);
  std::vector<double> b{7, 8, 9};
  // The first argument lends its length alone; the second keeps its values and is padded with
  // zeros.
  resizeLike({1, 1, 1, 1, 1}, b);
  EXPECT_EQ(b, (std::vector<double>{7, 8, 9, 0, 0}));
}

TEST(VectorHelpers, PrintVectorReadsBackExactlyAndRestoresTheFormat) {
  const std::vector<double> v{0.1, -1.0 / 3.0, 6.02214076e23};
  std::ostringstream out;
  // A double survives the trip through text with 17 significant digits, so a precision of 18
  // allows the exact comparison below.
  printVector("conditions", v, out, 18);
  printVector("empty", {}, out, 18);
  EXPECT_EQ(out.str().rfind("conditions = [ ", 0), 0u);
  EXPECT_EQ(out.str().find("empty"), std::string::npos);
  EXPECT_FALSE(out.flags() & std::ios::scientific);
  std::istringstream in(out.str().substr(out.str().find('[') + 1));
  for (const double expected : v) {
    double value = 0.0;
    // Takes the character after each number, blanks skipped, so that the next read starts at a
    // number.
    char separator = 0;
    in >> value >> separator;
    EXPECT_EQ(value, expected);
  }
}

TEST(FunctionObjects, ReadyMadeFunctionsAndTheRealArgumentOfAVectorFunction) {
  num::FuncSqr sqr;
  num::FuncCube cube;
  EXPECT_EQ(sqr(-3.0), 9.0);
  EXPECT_EQ(cube(-2.0), -8.0);
  num::LinScaleFunction ramp;
  ramp.setCos();
  ramp.x0 = 0.0;
  ramp.x1 = 2.0;
  ramp.s = 0.5;
  ramp.A0 = 1.0;
  ramp.A1 = 3.0;
  EXPECT_DOUBLE_EQ(ramp(1.0), std::cos(0.5) * 2.0);
  // The amplitude goes on along the line through (0, 1) and (2, 3), which at 4 gives 5.
  EXPECT_DOUBLE_EQ(ramp(4.0), std::cos(2.0) * 5.0); // the ramp is not clamped
  ramp.setSin();
  EXPECT_DOUBLE_EQ(ramp(0.0), 0.0);
  CubicSum F;
  // The call goes through the base because CubicSum's own operator() hides the overload for a real
  // argument. That overload throws a plain int, which a handler for std::exception would miss.
  num::FunctionRN& asVector = F;
  EXPECT_THROW(asVector(1.0), int);
}

// The texts are the library's own; callers log them as they stand.
TEST(Errors, EachRefusalSaysWhichOperationRefused) {
  CubicSum F;
  num::FunctionRNPartial partial(&F);
  Polynomial line({1.0, 3.0});
  std::vector<double> out;
  // Each lambda puts its call off until the loop runs it inside the try block. The trailing
  // newline belongs to some texts and not to others, and the comparison is exact.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { partial.setArg(3, {1.0}); },
       "FunctionRNPartial::setArg() - wrong parameters for FunctionRNPartial::setArg\n"},
      {[&] { integration(0.0, 1.0, 5, 3, line); }, "Algorithms::integration() - not implemented\n"},
      {[&] { differentiation(0.0, 0.1, 0, line); },
       "Algorithms::differentiation() - not implemented\n"},
      {[] { dotProduct({1.0}, {}); }, "Algorithms::dotProduct() - vectors do not have same size"},
      {[&] { fourierSeriesFit({1.0}, {0.0}, 0, out); }, "Algorithms::fourierSeriesFit() M < 1"}};
  for (const auto& [refused, text] : cases) {
    try {
      refused();
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), text);
    }
  }
}

} // namespace
