/*
 * Follows a sketch through the working record: points are added, centred, fitted with Fourier
 * coefficients, sampled, and handed to the minimiser as its starting curve. Each stage reads what
 * the one before left in NBodyData, so the tests call them in that order. They also pin the
 * default settings, what each kind of clearing keeps, how sketches without length and refused
 * starts behave, and the text helpers for matrices and vectors.
 */
#include "engine/NBodyData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// Clears the old points first, so one record can take several sketches in a test.
void sketch(NBodyData& data, const std::vector<std::pair<double, double>>& points) {
  data.clearCurve();
  for (const auto& [x, y] : points) data.addCurvePoint(x, y);
}

TEST(WorkingState, FreshRecordHoldsTheDefaults) {
  NBodyData data;
  EXPECT_EQ(data.N, 3);
  EXPECT_EQ(data.force, 1.0);
  EXPECT_EQ(data.period, 2 * std::numbers::pi);
  EXPECT_EQ(data.minFourierDegree, 4);
  EXPECT_EQ(data.maxFourierDegree, 16);
  EXPECT_EQ(data.deltaActionFourierIncrease, 1e-6);
  EXPECT_EQ(data.taylorOrder, 4);
  EXPECT_EQ(data.stepsPerShift, 1000);
  EXPECT_EQ(data.forceStep, 0.001);
  EXPECT_EQ(data.errNormForceDecrease, 1e-13);
  EXPECT_EQ(data.lineWidth, 2.0);
  EXPECT_TRUE(data.showInterface);
  EXPECT_FALSE(data.showHelp || data.curveReady);
  EXPECT_EQ(data.minimizer.nodesPerDegree, 64);
  EXPECT_EQ(data.minimizer.cgMethod, 3);
  EXPECT_EQ(data.err, 0.0);
  EXPECT_EQ(data.log.name, "NBodyData");
}

TEST(Sketch, SquareCentresOnItsOutline) {
  NBodyData data;
  // The repeated first corner closes the outline. A plain mean of the five points would give 9 / 5
  // = 1.8 for x, while the outline's centre is 2.
  sketch(data, {{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
  data.centerCurve();
  EXPECT_TRUE(data.curveReady);
  EXPECT_EQ(data.curve_x, (std::vector<double>{-1, 1, 1, -1, -1}));
  EXPECT_EQ(data.curve_y, (std::vector<double>{-1, -1, 1, 1, -1}));
  data.fitFourier();
  const double pi = std::numbers::pi;
  // Four equal sides put the corners a quarter of the period apart, and the closing point lands on
  // the full period.
  const std::vector<double> expected{0, pi / 2, pi, 3 * pi / 2, 2 * pi};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(data.curveT[i], expected[i], 1e-15);
  // The default lowest degree is 4, with a pair of coefficients for each k from 0 to 4: 2 * 5 =
  // 10.
  EXPECT_EQ(data.fourier_approx_x.size(), 10u);
  data.sampleFourierCurve(60);
  // 60 intervals have 61 ends, so the last sample repeats the first one a period later.
  ASSERT_EQ(data.approxT.size(), 61u);
  EXPECT_NEAR(data.approxT.back(), 2 * pi, 1e-15);
  EXPECT_NEAR(data.approxX.back(), data.approxX.front(), 1e-12);
}

TEST(Sketch, ExtraPointsAlongASideDoNotMoveTheCentre) {
  NBodyData sparse, dense;
  sketch(sparse, {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 0}});
  // The same outline with extra points crowded on the bottom side, which would pull a mean of the
  // points downwards.
  sketch(dense,
         {{0, 0}, {1, 0}, {1.5, 0}, {3.9, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 0}});
  sparse.centerCurve();
  dense.centerCurve();
  EXPECT_NEAR(sparse.curve_x[0], dense.curve_x[0], 1e-14);
  EXPECT_NEAR(sparse.curve_y[0], dense.curve_y[0], 1e-14);
  // The wire's centroid: perimeter 14, moments 22 and 15.
  EXPECT_NEAR(sparse.curve_x[0], -22.0 / 14.0, 1e-14);
  // Length times mean height, side by side: 0 + 0.5 + 3 + 4 + 3 + 4.5 = 15. The first point was
  // the origin, so it now holds minus the centre.
  EXPECT_NEAR(sparse.curve_y[0], -15.0 / 14.0, 1e-14);
}

TEST(Sketch, DegenerateSketchesChangeNothing) {
  NBodyData data;
  sketch(data, {{2, 2}});
  data.centerCurve();
  EXPECT_FALSE(data.curveReady);
  EXPECT_EQ(data.curve_x[0], 2.0);
  // A sketch of length zero has no centre and no fit.
  sketch(data, {{2, 2}, {2, 2}, {2, 2}, {2, 2}});
  data.centerCurve();
  EXPECT_FALSE(data.curveReady);
  EXPECT_EQ(data.curve_x, (std::vector<double>(4, 2.0)));
  data.fitFourier();
  EXPECT_TRUE(data.fourier_approx_x.empty());
  // With no coefficients to evaluate, sampling leaves its output empty too.
  data.sampleFourierCurve(10);
  EXPECT_TRUE(data.approxX.empty());
}

TEST(Sketch, ClearCurveKeepsTheFitAndClearKeepsTheSettings) {
  NBodyData data;
  sketch(data, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}});
  data.centerCurve();
  data.fitFourier();
  data.sampleFourierCurve(20);
  data.clearCurve();
  EXPECT_FALSE(data.curveReady);
  EXPECT_FALSE(data.fourier_approx_x.empty());
  EXPECT_EQ(data.approxX.size(), 21u);
  // Set after the fit on purpose: the start must pass the current N on to the minimiser's action.
  data.N = 5;
  data.startMinimization();
  EXPECT_EQ(data.minimize_fourier_x, data.fourier_approx_x);
  EXPECT_EQ(data.minimizer.action.N, 5);
  data.clear();
  EXPECT_TRUE(data.minimize_fourier_x.empty());
  // After clear() there is no fit to start from, and the call must return quietly with everything
  // still empty.
  data.startMinimization();
  EXPECT_TRUE(data.minimize_fourier_x.empty() && data.minCurveX.empty());
  EXPECT_TRUE(data.fourier_approx_x.empty() && data.approxX.empty());
  EXPECT_EQ(data.N, 5);
}

// Beyond the minimiser's ceiling of bodies "Reset curve" is refused, and the
// minimised curve the user had stays as it was, not replaced by the fit.
TEST(Sketch, ARefusedStartKeepsTheMinimizedCurve) {
  NBodyData data;
  sketch(data, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}});
  data.centerCurve();
  data.fitFourier();
  // A circle of radius 2, unlike the fit of the smaller sketch, so an overwrite by the fit would
  // show.
  data.minimize_fourier_x = {0.0, 0.0, 2.0, 0.0};
  data.minimize_fourier_y = {0.0, 0.0, 0.0, 2.0};
  data.N = 1001;
  EXPECT_THROW(data.startMinimization(), std::runtime_error);
  EXPECT_EQ(data.minimize_fourier_x, (std::vector<double>{0.0, 0.0, 2.0, 0.0}));
  EXPECT_EQ(data.minimize_fourier_y, (std::vector<double>{0.0, 0.0, 0.0, 2.0}));
  // The refusal must not spoil the record: with an allowed N the same fit is taken over.
  data.N = 3;
  data.startMinimization();
  EXPECT_EQ(data.minimize_fourier_x, data.fourier_approx_x);
}

TEST(Diagnostics, MatrixAndVectorText) {
  ode::vectalg::DMatrix A(2, 2);
  // Round brackets count rows and columns from 1.
  A(1, 1) = 1;
  A(1, 2) = -2.5;
  A(2, 1) = 1e-7;
  A(2, 2) = 4;
  EXPECT_EQ(matrixToString("A", A, 2, 2), "A = [1.000e+00, -2.500e+00; 1.000e-07, 4.000e+00]\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(dumpVector({1.5, -2}), 2);
  // The result is the number of values written. An empty vector prints nothing, so the captured
  // text below comes from the first call alone.
  EXPECT_EQ(dumpVector({}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.500000, -2.000000");
}

} // namespace
