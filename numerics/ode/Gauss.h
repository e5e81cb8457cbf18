#pragma once
// Gauss elimination with partial pivoting, and one Newton step for a system
// F(u) = 0 given as an object with operator() (F) and derivative (Jacobian).

#include "numerics/ode/vectalg/Matrix.h"
#include "numerics/ode/vectalg/Vector.h"

namespace ode {

// Solves A·x = b on copies; std::runtime_error for a non-square system or an
// exactly zero pivot.
vectalg::DVector gauss(vectalg::DMatrix a, vectalg::DVector b);

// Solves in place into x (of the right dimension), destroying A and b. Rows
// are never moved: a permutation of row numbers says which stored row plays
// the part of row i.
void gaussElimination(vectalg::DMatrix& a, vectalg::DVector& b, vectalg::DVector& x);

// x − A⁻¹·f(x) with A the Jacobian of f at y. f is evaluated before its
// derivative: the equation object may keep state between the two calls.
template <typename Function>
vectalg::DVector newtonStep(const vectalg::DVector& x, const vectalg::DVector& y, Function& f) {
  vectalg::DVector value = f(x);
  vectalg::DMatrix jacobian = f.derivative(y);
  vectalg::DVector delta = gauss(jacobian, value);
  return x - delta;
}

} // namespace ode
