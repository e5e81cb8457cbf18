#pragma once
// The outside judge of the n-body integrations: a hand-written planar n-body
// field that visits each pair once, with its first variational equation, for
// GSL's integrators. Tests hold the program's Taylor integrator to GSL's
// rk8pd through it, and the benchmark times GSL's rkck on it.
//
// N bodies of mass 1, every pair interacting through the potential
// 1/r^force; state x, y, vx, vy per body (4N doubles). The variational state
// appends V, 4N×4N row-major, with V' = Df·V.

#include "tests/support/ClosureDistance.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_odeiv2.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace gsl_nbody {

struct NBodyField {
  int bodies;
  double force;
};

// Pair (i, j) with d = p_i - p_j adds g(d) = -force·d/|d|^(force+2) to the
// acceleration of i and subtracts it from that of j.
inline int nbodyField(double /*t*/, const double y[], double dydt[], void* params) {
  const auto& field = *static_cast<const NBodyField*>(params);
  const int n = field.bodies;
  for (int i = 0; i < n; ++i) {
    dydt[4 * i] = y[4 * i + 2];
    dydt[4 * i + 1] = y[4 * i + 3];
    dydt[4 * i + 2] = 0.0;
    dydt[4 * i + 3] = 0.0;
  }
  const double exponent = -0.5 * (field.force + 2.0);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const double dx = y[4 * i] - y[4 * j];
      const double dy = y[4 * i + 1] - y[4 * j + 1];
      const double s = -field.force * std::pow(dx * dx + dy * dy, exponent);
      dydt[4 * i + 2] += s * dx;
      dydt[4 * i + 3] += s * dy;
      dydt[4 * j + 2] -= s * dx;
      dydt[4 * j + 3] -= s * dy;
    }
  return GSL_SUCCESS;
}

// The state's field, then V' = Df·V. Position rows of V' are velocity rows
// of V; for each pair, H = dg/dd acts on the difference of the two bodies'
// position rows, added to the acceleration rows of i and subtracted from j's.
inline int nbodyVariationalField(double t, const double y[], double dydt[], void* params) {
  nbodyField(t, y, dydt, params);
  const auto& field = *static_cast<const NBodyField*>(params);
  const int n = field.bodies;
  const int d = 4 * n;
  const double* v = y + d;
  double* dv = dydt + d;
  auto row = [d](auto* matrix, int r) { return matrix + static_cast<std::ptrdiff_t>(r) * d; };
  for (int i = 0; i < n; ++i) {
    const double* vx = row(v, 4 * i + 2);
    const double* vy = row(v, 4 * i + 3);
    double* px = row(dv, 4 * i);
    double* py = row(dv, 4 * i + 1);
    double* ax = row(dv, 4 * i + 2);
    double* ay = row(dv, 4 * i + 3);
    for (int c = 0; c < d; ++c) {
      px[c] = vx[c];
      py[c] = vy[c];
      ax[c] = 0.0;
      ay[c] = 0.0;
    }
  }
  const double a = field.force;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const double dx = y[4 * i] - y[4 * j];
      const double dy = y[4 * i + 1] - y[4 * j + 1];
      const double r2 = dx * dx + dy * dy;
      const double s = -a * std::pow(r2, -0.5 * (a + 2.0));
      const double q = (a + 2.0) / r2;
      const double hxx = s * (1.0 - q * dx * dx);
      const double hxy = -s * q * dx * dy;
      const double hyy = s * (1.0 - q * dy * dy);
      const double* xi = row(v, 4 * i);
      const double* yi = row(v, 4 * i + 1);
      const double* xj = row(v, 4 * j);
      const double* yj = row(v, 4 * j + 1);
      double* axi = row(dv, 4 * i + 2);
      double* ayi = row(dv, 4 * i + 3);
      double* axj = row(dv, 4 * j + 2);
      double* ayj = row(dv, 4 * j + 3);
      for (int c = 0; c < d; ++c) {
        const double ex = xi[c] - xj[c];
        const double ey = yi[c] - yj[c];
        const double hx = hxx * ex + hxy * ey;
        const double hy = hxy * ex + hyy * ey;
        axi[c] += hx;
        ayi[c] += hy;
        axj[c] -= hx;
        ayj[c] -= hy;
      }
    }
  return GSL_SUCCESS;
}

// The state followed by the 4N×4N identity: the start of a variational flow.
inline std::vector<double> identityAppended(const std::vector<double>& state) {
  const std::size_t d = state.size();
  std::vector<double> y(state);
  y.resize(d + d * d, 0.0);
  for (std::size_t i = 0; i < d; ++i) y[d + i * d + i] = 1.0;
  return y;
}

// N bodies equally spaced on a circle and turning once in 2π: a choreography
// of period 2π (a relative equilibrium). The radius R balances the pull,
// R^(force+2) = (force/2)·Σ_k (2 sin(πk/N))^(-force).
inline std::vector<double> ringState(int bodies, double force) {
  const double pi = 3.141592653589793;
  double sum = 0.0;
  for (int k = 1; k < bodies; ++k) sum += std::pow(2.0 * std::sin(pi * k / bodies), -force);
  const double radius = std::pow(0.5 * force * sum, 1.0 / (force + 2.0));
  std::vector<double> state(4 * bodies);
  for (int i = 0; i < bodies; ++i) {
    const double angle = 2.0 * pi * i / bodies;
    state[4 * i] = radius * std::cos(angle);
    state[4 * i + 1] = radius * std::sin(angle);
    state[4 * i + 2] = -radius * std::sin(angle);
    state[4 * i + 3] = radius * std::cos(angle);
  }
  return state;
}

// The flow over `duration` by GSL's rk8pd with tolerances near rounding; y
// holds the start (followed by V for a variational flow).
inline std::vector<double> rk8pdFlow(std::vector<double> y, NBodyField field, double duration,
                                     bool variational = false) {
  gsl_odeiv2_system system{variational ? nbodyVariationalField : nbodyField, nullptr, y.size(),
                           &field};
  gsl_odeiv2_driver* driver =
      gsl_odeiv2_driver_alloc_y_new(&system, gsl_odeiv2_step_rk8pd, 1e-3, 1e-15, 1e-15);
  double t = 0.0;
  const int status = gsl_odeiv2_driver_apply(driver, &t, duration, y.data());
  gsl_odeiv2_driver_free(driver);
  if (status != GSL_SUCCESS) throw std::runtime_error("gsl_nbody::rk8pdFlow - GSL failed");
  return y;
}

// How far conditions are from a choreography of period T, their flow over
// T/N by GSL.
inline double closureError(const std::vector<double>& conditions, double force, double period) {
  const int bodies = static_cast<int>(conditions.size() / 4);
  if (bodies < 2 || conditions.size() % 4 != 0)
    throw std::runtime_error("gsl_nbody::closureError - not the state of two or more bodies");
  return closureDistance(conditions, rk8pdFlow(conditions, {bodies, force}, period / bodies));
}

} // namespace gsl_nbody
