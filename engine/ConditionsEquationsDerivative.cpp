// The Jacobian of the conditions equations and its constant factors.
#include "engine/ConditionsEquations.h"

#include <algorithm>

namespace {

// out := a b for square matrices of one size, row by row so that every
// inner loop runs over contiguous rows; each entry sums over k in ascending
// order, as the matrix layer's product does.
void multiplyInto(const ConditionsEquations::Matrix& a, const ConditionsEquations::Matrix& b,
                  ConditionsEquations::Matrix& out) {
  const int n = a.numberOfRows();
  for (int i = 0; i < n; ++i) {
    double* row = out[i].begin();
    std::fill(row, row + n, 0.0);
    for (int k = 0; k < n; ++k) {
      const double aik = a[i][k];
      const double* bk = b[k].begin();
      for (int j = 0; j < n; ++j) row[j] += aik * bk[j];
    }
  }
}

} // namespace

ConditionsEquations::Matrix ConditionsEquations::derivative(const Vector& u) {
  checkUnknowns(u, "derivative()");
  const int n = 4 * N;
  solver.state = decodeConditions(u);
  solver.rebuild();
  Matrix flow = Matrix::Identity(n);
  Matrix stepDerivative(n, n);
  Matrix product(n, n);
  for (int s = 0; s < steps; ++s) {
    solver.state = (*solver.taylor)(solver.state, stepDerivative);
    multiplyInto(stepDerivative, flow, product);
    std::swap(flow, product);
  }
  Matrix D(n, n - 6), P(n, n), E(n - 6, n);
  decodeDerivative(D, N);
  shiftDerivative(P, N);
  encodeDerivative(E, N);
  Matrix J = -(((E * P) * flow) * D);
  for (int i = 1; i <= n - 6; ++i) J(i, i) += 1.0;
  return J;
}

void ConditionsEquations::decodeDerivative(Matrix& D, int bodies) {
  ode::vectalg::clear(D);
  const int n = 4 * bodies;
  D[0][0] = 1;
  D[3][1] = 1;
  for (int r = 4; r < n - 4; ++r) D[r][r - 2] = 1;
  for (int j = 0; j < 4; ++j)
    for (int i = 1; i <= bodies - 2; ++i) D[n - 4 + j][4 * i + j - 2] = -1;
  D[n - 4][0] = -1;
  D[n - 1][1] = -1;
}

void ConditionsEquations::shiftDerivative(Matrix& P, int bodies) {
  ode::vectalg::clear(P);
  const int n = 4 * bodies;
  for (int r = 4; r < n; ++r) P[r][r - 4] = 1;
  for (int j = 0; j < 4; ++j) P[j][n - 4 + j] = 1;
}

void ConditionsEquations::encodeDerivative(Matrix& E, int bodies) {
  ode::vectalg::clear(E);
  const int n = 4 * bodies;
  E[0][0] = 1;
  E[1][3] = 1;
  for (int r = 2; r < n - 6; ++r) E[r][r + 2] = 1;
}
