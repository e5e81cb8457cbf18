/*
 * Checks the equations that work on a reduced form of the initial conditions: four values per
 * body, 4N in all, shrink to 4N - 6 unknowns and expand again. init sets the sizes first, then
 * encodeConditions stores the values it leaves out in the object, and decoding and evaluation rely
 * on them afterwards. The tests cover that packing, the refusals, the derivative and the
 * remembered last value.
 */
#include "engine/ConditionsEquations.h"
#include "engine/EngineLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using Vector = ConditionsEquations::Vector;
using Matrix = ConditionsEquations::Matrix;

Vector vec(std::initializer_list<double> values) {
  Vector v(static_cast<int>(values.size()));
  int i = 0;
  for (const double x : values) v[i++] = x;
  return v;
}

// Three bodies near the Lagrange triangle, their sums zero.
Vector triangle() {
  return vec({1.0, 0.05, -0.02, 0.62, -0.5, 0.87, -0.55, -0.29, -0.5, -0.92, 0.57, -0.33});
}

TEST(Conditions, EncodingDropsTheFixedValuesAndTheLastBody) {
  ConditionsEquations eq;
  eq.init(3, 4, 50);
  const Vector x = triangle();
  // Twelve values become six: body 1 gives up its second and third, the last body all four.
  const Vector u = eq.encodeConditions(x, true);
  ASSERT_EQ(u.dimension(), 6);
  EXPECT_EQ(u[0], x[0]);
  EXPECT_EQ(u[1], x[3]);
  EXPECT_EQ(eq.fixedY1, x[1]);
  EXPECT_EQ(eq.fixedVx1, x[2]);
  const Vector back = eq.decodeConditions(u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(back[i], x[i]);
  // The sums over the bodies are zero, so the last body is minus the others: for j = 0, -(1.0 -
  // 0.5) = -0.5.
  for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(back[8 + j], -(x[j] + x[4 + j]));
  ConditionsEquations two;
  two.init(2, 4, 50);
  two.fixedY1 = 0.25;
  two.fixedVx1 = -0.5;
  // With two bodies 4N - 6 = 2 unknowns remain, and body 2 mirrors (1.5, 0.25, -0.5, 0.75).
  const Vector body2 = two.decodeConditions(vec({1.5, 0.75}));
  EXPECT_EQ(body2[4], -1.5);
  EXPECT_EQ(body2[5], -0.25);
  EXPECT_EQ(body2[6], 0.5);
  EXPECT_EQ(body2[7], -0.75);
}

TEST(Conditions, RefusesVectorsOfTheWrongLength) {
  ConditionsEquations eq;
  // Six values would fit three bodies, but init has not run yet.
  EXPECT_THROW(eq.decodeConditions(Vector(6)), std::runtime_error);
  eq.init(3, 4, 50);
  EXPECT_THROW(eq(Vector(7)), std::runtime_error);
  EXPECT_THROW(eq.derivative(Vector(5)), std::runtime_error);
  EXPECT_THROW(eq.encodeConditions(Vector(8), true), std::runtime_error);
  EXPECT_THROW(eq.init(engine_limits::kMaxIntegrateBodies + 1, 4, 50), std::runtime_error);
  EXPECT_THROW(eq.init(3, 4, engine_limits::kMaxTimeSteps + 1), std::runtime_error);
  // Both refused calls must leave the earlier setup in place.
  EXPECT_EQ(eq.N, 3);
}

TEST(Conditions, JacobianAgreesWithFiniteDifferences) {
  ConditionsEquations eq;
  eq.init(3, 4, 200);
  eq.setForce(1.3);
  const Vector u = eq.encodeConditions(triangle(), true);
  const Matrix J = eq.derivative(u);
  // Small enough for the central difference's h squared error, large enough to keep rounding well
  // below the tolerance.
  const double h = 1e-6;
  for (int c = 0; c < u.dimension(); ++c) {
    Vector up = u, down = u;
    up[c] += h;
    down[c] -= h;
    const Vector Fu = eq(up);
    const Vector Fd = eq(down);
    for (int r = 0; r < u.dimension(); ++r)
      EXPECT_NEAR(J[r][c], (Fu[r] - Fd[r]) / (2 * h), 1e-6) << r << "," << c;
  }
}

TEST(Conditions, ConstantFactorsComposeToTheIdentity) {
  const int N = 4;
  Matrix D(4 * N, 4 * N - 6), E(4 * N - 6, 4 * N);
  ConditionsEquations::decodeDerivative(D, N);
  ConditionsEquations::encodeDerivative(E, N);
  // For N = 4 this is 10x16 times 16x10. Only this order can give the identity, as the 16x16
  // product has rank 10 at most.
  const Matrix ED = E * D;
  for (int r = 0; r < 4 * N - 6; ++r)
    for (int c = 0; c < 4 * N - 6; ++c) EXPECT_EQ(ED[r][c], r == c ? 1.0 : 0.0);
}

// F remembers its last answer only for the same equations.
TEST(Conditions, TheLastValueNeverAnswersForOtherEquations) {
  ConditionsEquations eq;
  eq.init(3, 4, 100);
  const Vector u = eq.encodeConditions(triangle(), true);
  const Vector first = eq(u);
  EXPECT_EQ(eq(u)[0], first[0]);
  eq.setForce(2.0);
  const Vector stronger = eq(u);
  EXPECT_NE(stronger[0], first[0]);
  eq.setForce(1.0);
  EXPECT_EQ(eq(u)[0], first[0]);
  eq.init(3, 4, 120);
  EXPECT_NE(eq(u)[0], first[0]);
  // Back to 100 steps, so the shifted fixedY1 is the only difference from the first evaluation.
  eq.init(3, 4, 100);
  eq.fixedY1 += 0.01;
  EXPECT_NE(eq(u)[0], first[0]);
  ConditionsEquations other;
  other.init(3, 4, 100);
  // This object never encoded anything, so its fixed values are set by hand, with the shift taken
  // off again.
  other.fixedY1 = eq.fixedY1 - 0.01;
  other.fixedVx1 = eq.fixedVx1;
  EXPECT_EQ(other(u)[0], first[0]);
}

} // namespace
