#include "numerics/ode/Gauss.h"
#include "numerics/ode/vectalg/Matrix.h"
#include "numerics/ode/vectalg/Vector.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

using ode::vectalg::DMatrix;
using ode::vectalg::DVector;

DVector vec(std::initializer_list<double> values) {
  return DVector(static_cast<int>(values.size()), values.begin());
}

DMatrix mat(int rows, int cols, std::initializer_list<double> values) {
  DMatrix m(rows, cols);
  std::copy(values.begin(), values.end(), m.begin());
  return m;
}

TEST(Vector, DefaultIsEmptyAndAssignmentTakesTheSourceDimension) {
  DVector v;
  EXPECT_EQ(v.dimension(), 0);
  v = vec({1, 2, 3});
  ASSERT_EQ(v.dimension(), 3);
  EXPECT_EQ(v[2], 3);
}

TEST(Vector, ResizeToOwnDimensionZeroesEveryEntry) {
  DVector v = vec({1, 2});
  v.resize(2);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[1], 0);
}

TEST(Vector, DifferenceAndItsDimensionCheck) {
  const DVector d = vec({1, 2, 3}) - vec({1, 1, 1});
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[2], 2);
  try {
    (void)(vec({1, 2, 3}) - vec({1, 1}));
    FAIL();
  } catch (const std::range_error& e) {
    EXPECT_STREQ(e.what(), "ode::vectalg::subtractObjects: Incompatible dimensions");
  }
}

TEST(Vector, WrittenInBraces) {
  std::ostringstream out;
  out << vec({1, 2.5});
  EXPECT_EQ(out.str(), "{1,2.5}");
  std::ostringstream empty;
  empty << DVector();
  EXPECT_EQ(empty.str(), "{}");
}

TEST(Vector, IntVectorFromValues) {
  const int values[] = {4, 5};
  const ode::vectalg::Vector<int> v(2, values);
  EXPECT_EQ(v[1], 5);
}

TEST(Matrix, AssignmentKeepsArrayOfEqualCountAndTakesTheShape) {
  DMatrix target(3, 2);
  const double* array = target.begin();
  target = mat(2, 3, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(target.begin(), array);
  EXPECT_EQ(target.numberOfRows(), 2);
  EXPECT_EQ(target.numberOfColumns(), 3);
  EXPECT_EQ(target(2, 1), 4);
}

// A move between different counts hands the storage over; the source keeps a
// shape that matches what it now holds.
TEST(Matrix, MoveBetweenCountsKeepsBothShapesWhole) {
  DMatrix target(2, 2);
  DMatrix source = mat(1, 3, {7, 8, 9});
  target = std::move(source);
  EXPECT_EQ(target.numberOfRows(), 1);
  EXPECT_EQ(target.numberOfColumns(), 3);
  EXPECT_EQ(target(1, 3), 9);
  // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move): what the test reads
  EXPECT_EQ(source.numberOfRows() * source.numberOfColumns(), source.dimension());
  // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

TEST(Matrix, ProductShapeValuesAndDimensionCheck) {
  const DMatrix a = mat(2, 3, {1, 2, 3, 4, 5, 6});
  const DMatrix b = mat(3, 4, {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1});
  const DMatrix c = a * b;
  ASSERT_EQ(c.numberOfRows(), 2);
  ASSERT_EQ(c.numberOfColumns(), 4);
  const double expected[] = {1, 2, 3, 6, 4, 5, 6, 15};
  for (int e = 0; e < 8; ++e) EXPECT_EQ(c.begin()[e], expected[e]) << e;
  try {
    (void)(a * a);
    FAIL();
  } catch (const std::range_error& e) {
    EXPECT_STREQ(e.what(), "operator ode::vectalg::matrixByMatrix: incompatible matrix dimensions");
  }
}

TEST(Matrix, IdentityNegationAndIndexing) {
  DMatrix m = mat(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(m(1, 1), m[0][0]);
  EXPECT_EQ(m(3, 2), m[2][1]);
  EXPECT_EQ(m(3, 2), 8);
  const DMatrix n = -m;
  EXPECT_EQ(n[1][2], -6);
  m.setToIdentity();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(m(i, j), i == j ? 1.0 : 0.0);
  DMatrix wide(2, 3);
  EXPECT_THROW(wide.setToIdentity(), std::range_error);
  EXPECT_EQ(DMatrix::Identity(2)(2, 2), 1.0);
  ode::vectalg::clear(m);
  EXPECT_EQ(m(1, 1), 0.0);
}

TEST(Gauss, PivotSearchAvoidsAZeroPivot) {
  const DVector x = ode::gauss(mat(2, 2, {0, 1, 1, 0}), vec({2, 3}));
  EXPECT_EQ(x[0], 3);
  EXPECT_EQ(x[1], 2);
}

TEST(Gauss, LeavesTheCallersObjectsUnchanged) {
  const DMatrix a = mat(2, 2, {2, 1, 1, 3});
  const DVector b = vec({3, 5});
  const DVector x = ode::gauss(a, b);
  EXPECT_NEAR(x[0], 0.8, 1e-15);
  EXPECT_NEAR(x[1], 1.4, 1e-15);
  EXPECT_EQ(a(1, 1), 2);
  EXPECT_EQ(b[1], 5);
}

TEST(Gauss, SingularMatricesAtEitherPlace) {
  for (const DMatrix& a : {mat(2, 2, {1, 2, 2, 4}), mat(2, 2, {0, 1, 0, 1}), mat(1, 1, {0})}) {
    try {
      (void)ode::gauss(a, DVector(a.numberOfRows()));
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Gauss elimination: singular matrix\n");
    }
  }
  EXPECT_EQ(ode::gauss(mat(1, 1, {4}), vec({2}))[0], 0.5);
}

TEST(Gauss, NonSquareSystems) {
  for (const auto& [a, b] : {std::pair{DMatrix(2, 3), DVector(2)}, {DMatrix(2, 2), DVector(3)}}) {
    try {
      (void)ode::gauss(a, b);
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Call gauss elimination for nonsquare matrix");
    }
  }
}

// |1| = |-1|: row 0 must stay the pivot. Either pivot gives, in doubles, the
// same x1 = (3/11 + 2) / (2/7 + 2) (the factor is -1 both ways), but the back
// substitution differs. With row 0, x0 = (2 - 2 x1) / 1: the doubling is
// exact and so is the subtraction (2 x1 lies within a factor 2 of 2), so x0
// keeps twice the rounding error of x1 and lands on 1/88 + 1.0e-16. With
// row 1, x0 = (3/11 - (2/7) x1) / -1 carries the roundings of 2/7, 3/11 and
// of the product instead, and lands on 1/88 - 1.0e-17, 64 units in the last
// place away.
TEST(Gauss, EqualPivotsKeepTheEarlierRow) {
  const double twoSevenths = 2.0 / 7.0;
  const double threeElevenths = 3.0 / 11.0;
  const DVector x = ode::gauss(mat(2, 2, {1, 2, -1, twoSevenths}), vec({2, threeElevenths}));
  const double x1 = (threeElevenths + 2) / (twoSevenths + 2);
  const double x0 = 2 - 2 * x1;
  EXPECT_EQ(x[1], x1);
  EXPECT_EQ(x[0], x0);
  EXPECT_NE(x0, -(threeElevenths - twoSevenths * x1)); // the tie does decide something
  EXPECT_NEAR(x[0], 1.0 / 88, 2e-16);
}

// f(u) = u - w with the identity as derivative: one step lands on w.
struct Shift {
  DVector w;
  DVector operator()(const DVector& u) { return u - w; }
  DMatrix derivative(const DVector& u) { return DMatrix::Identity(u.dimension()); }
};

TEST(Gauss, NewtonStepOfALinearSystemLandsOnTheRoot) {
  Shift f{vec({1.5, -2, 7})};
  const DVector x = ode::newtonStep(vec({10, 20, 30}), vec({10, 20, 30}), f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(x[i], f.w[i]);
}

} // namespace
