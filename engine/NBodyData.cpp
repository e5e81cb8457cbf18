/*
 * Prepares a drawn sketch for the rest of the engine and turns coefficients back into points.
 * Points are collected, centred by centerCurve, fitted by fitFourier and then sampled. curveReady
 * links these steps: centring sets it, clearing the sketch resets it, and sampleFourierCurve does
 * nothing without it. Two printing helpers for diagnostics stand apart from the record.
 */
#include "engine/NBodyData.h"

#include "engine/EngineLimits.h"
#include "numerics/Algorithms.h"
#include "numerics/FourierInverse.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace {
// Quadrature points per Fourier degree of the record's minimiser.
constexpr int kNodesPerDegree = 64;
} // namespace

NBodyData::NBodyData() {
  // Replaces the minimiser's own default of 40; the action receives it at the next reset or
  // nextStep.
  minimizer.nodesPerDegree = kNodesPerDegree;
  minimizer.cgMethod = FourierActionMinimizer::kPolakRibiere;
}

void NBodyData::clear() {
  for (auto* v :
       {&curve_x, &curve_y, &curveT, &fourier_approx_x, &fourier_approx_y, &approxX, &approxY,
        &approxT, &minimize_fourier_x, &minimize_fourier_y, &minCurveX, &minCurveY, &conditions})
    v->clear();
  trajectory.points.clear();
}

void NBodyData::clearCurve() {
  curve_x.clear();
  curve_y.clear();
  curveReady = false;
}

void NBodyData::addCurvePoint(double x, double y) {
  curve_x.push_back(x);
  curve_y.push_back(y);
}

// Moves the sketch so that the centroid of its closed outline, taken as a
// uniform wire, lies at the origin. A sketch of length zero has no centroid
// and is left as it is.
void NBodyData::centerCurve() {
  const std::size_t n = std::min(curve_x.size(), curve_y.size());
  if (n < 2) return;
  double L = 0.0, Sx = 0.0, Sy = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    // The last point joins back to the first, which closes the outline.
    const std::size_t next = i + 1 == n ? 0 : i + 1;
    const double length = std::hypot(curve_x[next] - curve_x[i], curve_y[next] - curve_y[i]);
    L += length;
    // A segment weighs in with its length at its midpoint. The triangle (0,0), (3,0), (0,4) has
    // sides 3, 5, 4, so Sx = 4.5 + 7.5 + 0 = 12, Sy = 0 + 10 + 8 = 18 and the centroid is (1,
    // 1.5).
    Sx += length * (curve_x[i] + curve_x[next]) * 0.5;
    Sy += length * (curve_y[i] + curve_y[next]) * 0.5;
  }
  // The negated test also stops a NaN length, and the second one an overflow, before either could
  // spread into the points.
  if (!(L > 0) || !std::isfinite(L)) return;
  const double cx = Sx / L;
  const double cy = Sy / L;
  for (std::size_t i = 0; i < n; ++i) {
    curve_x[i] -= cx;
    curve_y[i] -= cy;
  }
  curveReady = true;
}

// The parameter is the arc length along the polyline scaled to one period.
// A sketch of length zero is not fitted.
void NBodyData::fitFourier() {
  if (minFourierDegree > engine_limits::kMaxFourierDegree)
    throw std::runtime_error("NBodyData::fitFourier() - degree too high\n");
  curveT.assign(1, 0.0);
  fourier_approx_x.clear();
  fourier_approx_y.clear();
  const std::size_t n = std::min(curve_x.size(), curve_y.size());
  double L = 0.0;
  // Unlike centerCurve, this adds no closing segment, so the last point of the sketch lands at the
  // full period.
  for (std::size_t i = 1; i < n; ++i) {
    L += std::hypot(curve_x[i] - curve_x[i - 1], curve_y[i] - curve_y[i - 1]);
    curveT.push_back(L);
  }
  // Leaves both coefficient vectors empty, so an earlier fit does not survive a sketch that cannot
  // be fitted.
  if (!(L > 0) || !std::isfinite(L)) return;
  const double scale = period / L;
  // Segments of length 3 and 5 put the points at 0, 3/8 and 1 of the period.
  for (double& t : curveT) t *= scale;
  num::Algorithms::fourierSeriesFit(curve_x, curveT, minFourierDegree, fourier_approx_x);
  num::Algorithms::fourierSeriesFit(curve_y, curveT, minFourierDegree, fourier_approx_y);
}

void NBodyData::sampleFourierCurve(int count) {
  // Returning here keeps the earlier samples.
  if (!curveReady || curve_x.size() < 3) return;
  sampleCurve(fourier_approx_x, fourier_approx_y, count, approxX, approxY, &approxT);
}

void NBodyData::sampleCurve(const std::vector<double>& cx, const std::vector<double>& cy, int count,
                            std::vector<double>& xs, std::vector<double>& ys,
                            std::vector<double>* ts) const {
  xs.clear();
  ys.clear();
  if (ts != nullptr) ts->clear();
  num::FourierInverse x, y;
  x.setCoefficients(cx);
  y.setCoefficients(cy);
  // The end value count is included, so the last sample repeats the first up to rounding and a
  // line through the samples closes.
  for (int i = 0; i <= count; ++i) {
    const double t = (i * period) / count;
    if (ts != nullptr) ts->push_back(t);
    xs.push_back(x(t));
    ys.push_back(y(t));
  }
}

std::string matrixToString(const std::string& name, const ode::vectalg::DMatrix& m, int rows,
                           int cols) {
  std::ostringstream out;
  out << name << " = [";
  out.setf(std::ios::scientific, std::ios::floatfield);
  out.precision(3);
  for (int i = 1; i <= rows; ++i) {
    // Parentheses index from 1, unlike the brackets of the same matrix type. The first column is
    // written apart so that commas fall between entries.
    out << m(i, 1);
    for (int j = 2; j <= cols; ++j) out << ", " << m(i, j);
    if (i < rows) out << "; ";
  }
  out << "]" << std::endl;
  return out.str();
}

int dumpVector(const std::vector<double>& v) {
  // The comma comes before each entry but the first, and no newline follows; an empty vector
  // prints nothing.
  for (std::size_t i = 0; i < v.size(); ++i) std::printf(i == 0 ? "%f" : ", %f", v[i]);
  return static_cast<int>(v.size());
}
