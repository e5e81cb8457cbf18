#pragma once
// Taylor-coefficient recurrences of the node kinds, shared by the nodes' own
// operator() and by the flat walk of NodeTape. w is the node's series, u the
// left child's, v the right child's (for SinNode and CosNode the companion,
// which is written here). Coefficient k reads u and v up to k and w up to
// k - 1. These are the rules of automatic differentiation of Taylor series:
// for w = exp(u), w' = w·u' gives k·w_k = sum (k-i)·w_i·u_(k-i), and so on.

#include "numerics/ode/map/Node.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ode::map::recurrence {

// Sum over i = 0 .. k-1 of (k - i)·a_i·b_(k-i): k times coefficient k of the
// product a·b' with the last term left out.
inline double weighted(const double* a, const double* b, int k) {
  double s = 0.0;
  for (int i = 0; i < k; ++i) s += (k - i) * a[i] * b[k - i];
  return s;
}

inline bool isWholeInt(double r) {
  return r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max() &&
         r == static_cast<double>(static_cast<int>(r));
}

// Coefficient k of u^r where u_0 = 0. Only whole r >= 0 has a series there
// (u^r for fractional or negative r is not analytic at 0).
inline double powerOfZeroBase(const double* u, double r, int k) {
  if (r < 0.0 || !isWholeInt(r)) {
    std::ostringstream text;
    text << "function error: power of a zero base has no Taylor series for the exponent " << r;
    throw std::runtime_error(text.str());
  }
  if (r == 0.0) return 0.0;
  std::vector<double> a(u, u + k + 1);
  std::vector<double> next(k + 1);
  for (int i = 1; i < static_cast<int>(r); ++i) {
    for (int j = 0; j <= k; ++j) {
      double s = 0.0;
      for (int m = 0; m <= j; ++m) s += u[m] * a[j - m];
      next[j] = s;
    }
    a.swap(next);
  }
  return a[k];
}

inline double power(double* w, const double* u, double r, int k) {
  if (r == 1.0) return u[k];
  if (k == 0) return isWholeInt(r) ? std::pow(u[0], r) : std::exp(r * std::log(u[0]));
  if (u[0] == 0.0) return powerOfZeroBase(u, r, k);
  double s = 0.0;
  for (int i = 0; i < k; ++i) s += (r * k - (r + 1.0) * i) * w[i] * u[k - i];
  return s / (k * u[0]);
}

inline double quotient(const double* w, const double* u, const double* v, int k) {
  assert(v != nullptr);
  if (v[0] == 0.0) throw std::runtime_error("function error: division by zero");
  double s = 0.0;
  for (int i = 0; i < k; ++i) s += w[i] * v[k - i];
  return (u[k] - s) / v[0];
}

inline double squareRoot(const double* w, const double* u, int k) {
  if (k == 0) {
    if (!(u[0] > 0.0)) {
      std::ostringstream text;
      text << "function error: ScalarType sqrt error: nonpositive argument " << u[0];
      throw std::runtime_error(text.str());
    }
    return std::sqrt(u[0]);
  }
  double s = 0.0;
  for (int i = 0; i < k; ++i) s += 0.5 * (k - 3 * i) * w[i] * u[k - i];
  return s / (k * u[0]);
}

inline double square(const double* u, int k) {
  if (k == 0) return u[0] * u[0];
  double s = 0.0;
  for (int i = 0; i <= (k - 1) / 2; ++i) s += 2.0 * u[i] * u[k - i];
  if (k % 2 == 0) s += u[k / 2] * u[k / 2];
  return s;
}

inline double logarithm(const double* w, const double* u, int k) {
  if (k == 0) return std::log(u[0]);
  double s = 0.0;
  for (int i = 1; i < k; ++i) s += (k - i) * u[i] * w[k - i];
  return (u[k] - s / k) / u[0];
}

// The pair (sin u, cos u) moves forward together: s' = c·u', c' = -s·u'.
// Coefficient k of each reads the other up to k - 1 only, so the two may be
// computed in either order.
inline void sineAndCosine(double* s, double* c, const double* u, int k) {
  assert(s != nullptr && c != nullptr);
  if (k == 0) {
    c[0] = std::cos(u[0]);
    s[0] = std::sin(u[0]);
    return;
  }
  c[k] = -weighted(s, u, k) / k;
  s[k] = weighted(c, u, k) / k;
}

inline void compute(NodeKind kind, double* w, const double* u, double* v, double constant, int k) {
  // Binary kinds have a right child, unary kinds none.
  const bool binary = kind == NodeKind::Sum || kind == NodeKind::Dif || kind == NodeKind::Mul ||
                      kind == NodeKind::Div || kind == NodeKind::Pow || kind == NodeKind::Sin ||
                      kind == NodeKind::Cos || kind == NodeKind::MulParam ||
                      kind == NodeKind::MulParamParam;
  assert(!binary || v != nullptr);
  if (binary && v == nullptr) return;
  switch (kind) {
  case NodeKind::Var:
  case NodeKind::Cons: return;
  case NodeKind::Sum: w[k] = u[k] + v[k]; return;
  case NodeKind::Dif: w[k] = u[k] - v[k]; return;
  case NodeKind::Mul: {
    double s = 0.0;
    for (int i = 0; i <= k; ++i) s += u[i] * v[k - i];
    w[k] = s;
    return;
  }
  case NodeKind::Div: w[k] = quotient(w, u, v, k); return;
  case NodeKind::Pow: w[k] = power(w, u, v[0], k); return;
  case NodeKind::Sin: sineAndCosine(w, v, u, k); return;
  case NodeKind::Cos: sineAndCosine(v, w, u, k); return;
  case NodeKind::MulParam: w[k] = u[k] * v[0]; return;
  case NodeKind::MulParamParam: w[k] = k == 0 ? u[0] * v[0] : 0.0; return;
  case NodeKind::Exp: w[k] = k == 0 ? std::exp(u[0]) : weighted(w, u, k) / k; return;
  case NodeKind::Log: w[k] = logarithm(w, u, k); return;
  case NodeKind::Sqr: w[k] = square(u, k); return;
  case NodeKind::Sqrt: w[k] = squareRoot(w, u, k); return;
  case NodeKind::MulCons: w[k] = u[k] * constant; return;
  case NodeKind::MulConsParam: w[k] = k == 0 ? u[0] * constant : 0.0; return;
  case NodeKind::DivConsByParam: w[k] = k == 0 ? constant / u[0] : 0.0; return;
  }
}

// Coefficient k of a run of steps of one kind: one dispatch for the run. A
// quotient keeps 1/v_0 in its step's constant from k = 0 on, so that its
// higher coefficients multiply instead of dividing.
template <typename Step> inline void computeRun(NodeKind kind, Step* begin, Step* end, int k) {
  switch (kind) {
  case NodeKind::Sum:
    for (const Step* s = begin; s != end; ++s) s->w[k] = s->u[k] + s->v[k];
    return;
  case NodeKind::Dif:
    for (const Step* s = begin; s != end; ++s) s->w[k] = s->u[k] - s->v[k];
    return;
  case NodeKind::Mul:
    for (const Step* s = begin; s != end; ++s) {
      double sum = 0.0;
      for (int i = 0; i <= k; ++i) sum += s->u[i] * s->v[k - i];
      s->w[k] = sum;
    }
    return;
  case NodeKind::MulCons:
    for (const Step* s = begin; s != end; ++s) s->w[k] = s->u[k] * s->constant;
    return;
  case NodeKind::Sqr:
    for (const Step* s = begin; s != end; ++s) s->w[k] = square(s->u, k);
    return;
  case NodeKind::Pow:
    for (const Step* s = begin; s != end; ++s) s->w[k] = power(s->w, s->u, s->v[0], k);
    return;
  case NodeKind::Div:
    for (Step* s = begin; s != end; ++s) {
      if (k == 0) {
        s->w[0] = quotient(s->w, s->u, s->v, 0);
        s->constant = 1.0 / s->v[0];
        continue;
      }
      double sum = 0.0;
      for (int i = 0; i < k; ++i) sum += s->w[i] * s->v[k - i];
      s->w[k] = (s->u[k] - sum) * s->constant;
    }
    return;
  default:
    for (const Step* s = begin; s != end; ++s) compute(kind, s->w, s->u, s->v, s->constant, k);
    return;
  }
}

} // namespace ode::map::recurrence
