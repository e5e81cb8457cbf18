#include "numerics/ode/dynsys/BasicCnTaylor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using ode::dynsys::DCnTaylor;
using ode::map::DCnMap;
using ode::vectalg::DMatrix;
using ode::vectalg::DVector;

DVector vec(std::initializer_list<double> values) {
  return DVector(static_cast<int>(values.size()), values.begin());
}

const std::string oscillator = "var:x,y;fun:y,-x;";
// Two bodies of the n-body field, written by hand in the parser's grammar.
const std::string kepler =
    "var:x1,y1,vx1,vy1,x2,y2,vx2,vy2;fun:vx1,vy1,-1*((x1-x2)/(((x1-x2)^2+(y1-y2)^2)^1.5)),"
    "-1*((y1-y2)/(((x1-x2)^2+(y1-y2)^2)^1.5)),vx2,vy2,-1*((x2-x1)/(((x2-x1)^2+(y2-y1)^2)^1.5)),"
    "-1*((y2-y1)/(((x2-x1)^2+(y2-y1)^2)^1.5));";
// The two bodies on one circle of radius 1: period 4π.
DVector circle() { return vec({1, 0, 0, 0.5, -1, 0, 0, -0.5}); }

TEST(BasicCnTaylor, OrderZeroIsAnEulerStep) {
  DCnMap map(oscillator, 0);
  DCnTaylor taylor(&map, 0, 0.1);
  EXPECT_EQ(map.getOrder(), 1);
  const DVector r = taylor(vec({1, 2}));
  EXPECT_DOUBLE_EQ(r[0], 1.2);
  EXPECT_DOUBLE_EQ(r[1], 1.9);
  EXPECT_EQ(taylor.dimension(), 2);
  EXPECT_EQ(taylor.rank(), 1);
}

TEST(BasicCnTaylor, OrderOneOfTheOscillatorInClosedForm) {
  for (const auto evaluation : {DCnTaylor::Evaluation::Fast, DCnTaylor::Evaluation::Graph}) {
    DCnMap map(oscillator, 0);
    const double h = 0.1;
    DCnTaylor taylor(&map, 1, h, evaluation);
    DMatrix D(2, 2);
    const DVector r = taylor(vec({1, 2}), D);
    EXPECT_DOUBLE_EQ(r[0], 1 + h * 2 - h * h / 2);
    EXPECT_DOUBLE_EQ(r[1], 2 - h * 1 - h * h * 2 / 2);
    // I + hJ + h²J²/2 with J = [[0, 1], [-1, 0]], J² = -I.
    EXPECT_DOUBLE_EQ(D(1, 1), 1 - h * h / 2);
    EXPECT_DOUBLE_EQ(D(1, 2), h);
    EXPECT_DOUBLE_EQ(D(2, 1), -h);
    EXPECT_DOUBLE_EQ(D(2, 2), 1 - h * h / 2);
  }
}

TEST(BasicCnTaylor, ConstantComponentHasAnIdentityRow) {
  for (const auto evaluation : {DCnTaylor::Evaluation::Fast, DCnTaylor::Evaluation::Graph}) {
    DCnMap map("var:x,y;fun:3,x*y;", 0);
    DCnTaylor taylor(&map, 4, 0.25, evaluation);
    DMatrix D(2, 2);
    taylor(vec({1, 2}), D);
    EXPECT_EQ(D(1, 1), 1.0);
    EXPECT_EQ(D(1, 2), 0.0);
  }
}

TEST(BasicCnTaylor, DerivativeStepsDoNotCarryState) {
  DCnMap map(kepler, 0);
  DCnTaylor taylor(&map, 6, 0.05);
  EXPECT_EQ(map.getOrder(), 8);
  DMatrix first(8, 8);
  DMatrix second(8, 8);
  const DVector a = taylor(circle(), first);
  taylor(a);
  const DVector b = taylor(circle(), second);
  for (int e = 0; e < 64; ++e) EXPECT_EQ(first.begin()[e], second.begin()[e]);
  EXPECT_EQ(a[0], b[0]);
}

// On a Fast integrator the building blocks build the graphs on first use and
// give what they give on a Graph integrator; its own step stays as it was.
// Started from V(0) = M, the series of V sums to D·M, D the step's derivative.
TEST(BasicCnTaylor, BuildingBlocksOfAFastIntegratorAgreeWithTheGraphs) {
  const int p = 6;
  const int N = p + 1;
  const double h = 0.05;
  DCnMap fastMap(kepler, 0);
  DCnMap graphMap(kepler, 0);
  graphMap.setFastEvaluation(false);
  DCnTaylor fast(&fastMap, p, h);
  DCnTaylor graph(&graphMap, p, h, DCnTaylor::Evaluation::Graph);
  const int d = fast.dimension();
  DVector x = circle();
  x[3] = 0.6;
  DMatrix M(d, d);
  for (int i = 0; i < d; ++i)
    for (int j = 0; j < d; ++j) M[i][j] = (i == j ? 1.0 : 0.0) + 0.1 * (i - 2 * j) / d;
  DMatrix before(d, d);
  const DVector stepBefore = fast(x, before);
  for (DCnTaylor* taylor : {&fast, &graph}) {
    taylor->setInitialDerivative(x, M);
    taylor->computeCoefficients(x, 1, N);
    taylor->computeVariationalCoefficients(1, N);
  }
  const auto near = [](double a, double b) {
    return std::fabs(a - b) <= 1e-14 * (1 + std::fabs(b));
  };
  const auto& fastSeries = fast.getSolutionSeries();
  const auto& graphSeries = graph.getSolutionSeries();
  const auto& fastField = fast.getFieldSeries();
  const auto& graphField = graph.getFieldSeries();
  for (int e = 0; e < d * (d + 1); ++e)
    for (int c = 0; c <= N; ++c) {
      EXPECT_PRED2(near, fastSeries.begin()[e]->coefficients[c],
                   graphSeries.begin()[e]->coefficients[c])
          << "entry " << e << ", coefficient " << c;
      if (c < N) {
        EXPECT_PRED2(near, fastField.begin()[e]->coefficients[c],
                     graphField.begin()[e]->coefficients[c])
            << "entry " << e << ", coefficient " << c;
      }
    }
  const DMatrix DM = before * M;
  for (int i = 0; i < d; ++i)
    for (int j = 0; j < d; ++j) {
      double v = 0;
      for (int c = N; c >= 0; --c) v = v * h + fastSeries(i, j)->coefficients[c];
      EXPECT_NEAR(v, DM[i][j], 1e-14) << i << "," << j;
    }
  DMatrix after(d, d);
  DMatrix byGraph(d, d);
  const DVector stepAfter = fast(x, after);
  const DVector stepByGraph = graph(x, byGraph);
  for (int i = 0; i < d; ++i) {
    EXPECT_EQ(stepAfter[i], stepBefore[i]);
    EXPECT_PRED2(near, stepAfter[i], stepByGraph[i]);
  }
  for (int e = 0; e < d * d; ++e) {
    EXPECT_EQ(after.begin()[e], before.begin()[e]);
    EXPECT_PRED2(near, after.begin()[e], byGraph.begin()[e]);
  }
}

// A second integrator of lower order over the same map lowers its
// coefficient count; a step of the first then reports the map's error before
// it writes anything, in both evaluations and both steps.
TEST(BasicCnTaylor, StepBeyondTheMapsOrderIsRefused) {
  for (const auto evaluation : {DCnTaylor::Evaluation::Fast, DCnTaylor::Evaluation::Graph}) {
    for (const bool withDerivative : {false, true}) {
      DCnMap map(kepler, 0);
      DCnTaylor high(&map, 6, 0.05, evaluation);
      DCnTaylor low(&map, 2, 0.05, evaluation);
      const DVector lowStep = low(circle());
      DMatrix D(8, 8);
      std::fill(D.begin(), D.end(), 7.0);
      try {
        if (withDerivative)
          high(circle(), D);
        else
          high(circle());
        ADD_FAILURE() << "no error";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "CnMap::computeDerivatives - requested order=4 is to large!\n"
                               "Object CnMap has order=4\n");
      }
      EXPECT_TRUE(std::all_of(D.begin(), D.end(), [](double v) { return v == 7.0; }));
      const DVector again = low(circle());
      for (int i = 0; i < 8; ++i) EXPECT_EQ(again[i], lowStep[i]);
    }
  }
}

// The fast path (flat walk of the map, dense row sums) is held to the plain
// definition (the nodes' own evaluation, the graph of product and sum nodes).
TEST(BasicCnTaylor, FastEvaluationAgreesWithTheGraphs) {
  for (const std::string& text :
       {kepler, std::string("var:x,y,z;fun:sin(y)*z,exp(-x)+cos(z),x*y/(1+z^2);")}) {
    DCnMap fastMap(text, 0);
    DCnMap graphMap(text, 0);
    graphMap.setFastEvaluation(false);
    DCnTaylor fast(&fastMap, 6, 0.07);
    DCnTaylor graph(&graphMap, 6, 0.07, DCnTaylor::Evaluation::Graph);
    const int d = fast.dimension();
    DVector x(d);
    for (int i = 0; i < d; ++i) x[i] = text == kepler ? circle()[i] : 0.2 * (i + 1);
    DMatrix A(d, d);
    DMatrix B(d, d);
    for (int step = 0; step < 20; ++step) {
      const DVector u = fast(x, A);
      const DVector v = graph(x, B);
      const DVector plain = fast(x);
      for (int i = 0; i < d; ++i) {
        EXPECT_NEAR(u[i], v[i], 1e-15 * (1 + std::fabs(v[i])));
        EXPECT_EQ(plain[i], u[i]);
      }
      for (int e = 0; e < d * d; ++e)
        EXPECT_NEAR(A.begin()[e], B.begin()[e], 1e-14 * (1 + std::fabs(B.begin()[e])));
      x = u;
    }
  }
}

// The derivative of `steps` steps from start, the product of the steps' own
// derivatives.
DMatrix flowDerivative(DCnTaylor& taylor, const DVector& start, int steps) {
  const int d = taylor.dimension();
  DMatrix M = DMatrix::Identity(d);
  DMatrix D(d, d);
  DVector x = start;
  for (int s = 0; s < steps; ++s) {
    x = taylor(x, D);
    M = D * M;
  }
  return M;
}

// The same by central differences of the plain step, of spacing 2e-6.
DMatrix flowDifferences(DCnTaylor& taylor, const DVector& start, int steps) {
  constexpr double delta = 1e-6;
  const int d = taylor.dimension();
  DMatrix M(d, d);
  for (int j = 0; j < d; ++j) {
    DVector plus = start;
    DVector minus = start;
    plus[j] += delta;
    minus[j] -= delta;
    for (int s = 0; s < steps; ++s) {
      plus = taylor(plus);
      minus = taylor(minus);
    }
    for (int i = 0; i < d; ++i) M[i][j] = (plus[i] - minus[i]) / (2 * delta);
  }
  return M;
}

// Columns of D against central differences of the plain step over 50 steps.
TEST(BasicCnTaylor, DerivativeAgreesWithFiniteDifferences) {
  DCnMap map(kepler, 0);
  DCnTaylor taylor(&map, 6, 0.05);
  const int steps = 50;
  DVector start = circle();
  start[3] = 0.6; // an eccentric orbit
  const DMatrix M = flowDerivative(taylor, start, steps);
  const DMatrix differences = flowDifferences(taylor, start, steps);
  for (int i = 0; i < taylor.dimension(); ++i)
    for (int j = 0; j < taylor.dimension(); ++j)
      EXPECT_NEAR(M[i][j], differences[i][j], 1e-7) << i << "," << j;
}

// Over a fixed time, order p leaves a global error of order h^(p+1): halving
// the step divides it by 2^(p+1). Reference: order 12 at a small step.
TEST(BasicCnTaylor, HalvingTheStepShrinksTheErrorAsTheOrderPredicts) {
  const double time = 2.0;
  DVector start = circle();
  start[3] = 0.6; // an eccentric orbit, no symmetry to cancel errors
  start[7] = -0.6;
  const auto integrate = [&](int p, int steps) {
    DCnMap map(kepler, 0);
    DCnTaylor taylor(&map, p, time / steps);
    DVector x = start;
    for (int s = 0; s < steps; ++s) x = taylor(x);
    return x;
  };
  const DVector reference = integrate(12, 400);
  for (int p = 1; p <= 5; ++p) {
    const int steps = p <= 2 ? 200 : 25;
    double errors[2];
    for (int refinement = 0; refinement < 2; ++refinement) {
      const DVector x = integrate(p, steps << refinement);
      errors[refinement] = std::hypot(x[0] - reference[0], x[1] - reference[1]);
    }
    const double observed = std::log2(errors[0] / errors[1]);
    EXPECT_NEAR(observed, p + 1, 0.3)
        << "p = " << p << ", errors " << errors[0] << ", " << errors[1];
  }
}

// A variable may bear a function's name: u' = F(y)·u, y' = F(y) over the
// variables F and y. Its derivative graphs must come from where the variable
// stands, not from where its name occurs; the step's derivative is held to
// central differences of the plain step.
TEST(BasicCnTaylor, VariablesNamedLikeFunctions) {
  for (const std::string f : {"sin", "cos", "exp", "log", "sqrt", "sqr"}) {
    DCnMap map("var:" + f + ",y;fun:" + f + "(y)*" + f + "," + f + "(y);", 0);
    DCnTaylor taylor(&map, 6, 0.02);
    const DVector start = vec({0.8, 1.3});
    const int steps = 5;
    const DMatrix M = flowDerivative(taylor, start, steps);
    const DMatrix differences = flowDifferences(taylor, start, steps);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        EXPECT_NEAR(M[i][j], differences[i][j], 1e-8) << f << " " << i << "," << j;
  }
}

} // namespace
