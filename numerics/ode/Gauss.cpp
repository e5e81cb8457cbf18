/*
 * Reduces the matrix to upper triangular form through a row permutation, then solves from the last
 * unknown up. gauss checks the shape first; gaussElimination relies on its caller for that.
 */
#include "numerics/ode/Gauss.h"

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ode {

vectalg::DVector gauss(vectalg::DMatrix a, vectalg::DVector b) {
  const int n = a.numberOfRows();
  if (a.numberOfColumns() != n || b.dimension() != n)
    throw std::runtime_error("Call gauss elimination for nonsquare matrix");
  vectalg::DVector x(n);
  gaussElimination(a, b, x);
  return x;
}

void gaussElimination(vectalg::DMatrix& a, vectalg::DVector& b, vectalg::DVector& x) {
  const int n = a.numberOfRows();
  std::vector<int> p(n);
  std::iota(p.begin(), p.end(), 0);
  const char* singular = "Gauss elimination: singular matrix\n";
  for (int j = 0; j + 1 < n; ++j) {
    // A later row wins only with a strictly larger magnitude, so ties keep
    // the earliest row in the current order.
    int best = j;
    for (int i = j + 1; i < n; ++i)
      if (std::fabs(a[p[i]][j]) > std::fabs(a[p[best]][j])) best = i;
    std::swap(p[j], p[best]);
    const double pivot = a[p[j]][j];
    if (pivot == 0.0) throw std::runtime_error(singular);
    for (int k = j + 1; k < n; ++k) {
      // The multiplier is at most 1 in magnitude, because the pivot is the largest candidate in
      // its column.
      const double factor = a[p[k]][j] / pivot;
      a[p[k]][j] = 0.0;
      b[p[k]] -= factor * b[p[j]];
      for (int l = j + 1; l < n; ++l) a[p[k]][l] -= factor * a[p[j]][l];
    }
  }
  // The loop above stops before the last column, so its pivot is tested here.
  if (n > 0 && a[p[n - 1]][n - 1] == 0.0) throw std::runtime_error(singular);
  // Only rows are permuted, so x needs no reordering. For rows (0,2), (4,0) and b = (2,8), p is
  // {1,0}, giving x[1] = 2/2 = 1 and x[0] = 8/4 = 2.
  for (int i = n - 1; i >= 0; --i) {
    x[i] = b[p[i]];
    for (int k = i + 1; k < n; ++k) x[i] -= a[p[i]][k] * x[k];
    x[i] /= a[p[i]][i];
  }
}

} // namespace ode
