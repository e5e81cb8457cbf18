/*
 * Integrates the pair potential over one body spacing and keeps work from earlier calls. A call
 * first makes sure the tables fit the problem, then compares the coefficients with the stored base
 * and reuses the base samples, moves a copy of them, or samples afresh. The pair sum then weights
 * the node totals. Base samples and base coefficients must describe the same curve, and the
 * buffers are shared by all calls, so two calls on one object must not overlap.
 */
#include "engine/PotentialQuadrature.h"

#include <algorithm>
#include <cmath>

namespace {

// out[l] += alpha cos(k t_l) + beta sin(k t_l) over all nodes.
void addHarmonic(double* out, const double* cosRow, const double* sinRow, std::size_t nodes,
                 double alpha, double beta) {
  for (std::size_t l = 0; l < nodes; ++l) out[l] += alpha * cosRow[l] + beta * sinRow[l];
}

// Both marks are negative because real indices start at 0.
constexpr int kNone = -1;
constexpr int kSeveral = -2;

} // namespace

std::size_t PotentialQuadrature::tableBytes(int N, int M, int points) {
  // Negative counts become 0 first, since the conversion to size_t would wrap them to huge values.
  // N = 3, M = 2, points = 5 gives 20 + 12 + 60 = 92 doubles.
  const auto degree = static_cast<std::size_t>(std::max(M, 0));
  const auto nodes = static_cast<std::size_t>(std::max(points, 0));
  const auto bodies = static_cast<std::size_t>(std::max(N, 0));
  return sizeof(double) * (2 * degree * nodes + 2 * degree * bodies + 4 * bodies * nodes);
}

double PotentialQuadrature::integrate(const std::vector<double>& cx, const std::vector<double>& cy,
                                      int N, double period, int points, double force, double G) {
  // Simpson's rule needs an odd number of points: 8 becomes 7, while 2 becomes 1 and returns 0
  // before any table is touched.
  if (points % 2 == 0) --points;
  if (points < 3) return 0.0;
  const int M = std::max(static_cast<int>(cx.size() / 2) - 1, 0);
  prepare(N, M, points, period);
  // This has to follow prepare: a rebuild clears the base vectors, so nonempty input no longer
  // matches their sizes and is sampled in full.
  const int moved = differingCoefficient(cx, cy);
  if (moved == kNone) return pairSum(baseX_, baseY_, force, G);
  if (moved >= 0) {
    // The index runs through cx and then cy: with 6 entries in each, 8 means cy[2].
    const auto p = static_cast<std::size_t>(moved);
    const bool inY = p >= cx.size();
    const std::size_t local = inY ? p - cx.size() : p;
    const double delta = inY ? cy[local] - baseCy_[local] : cx[local] - baseCx_[local];
    // A base coefficient that is not finite has spoiled the base samples, and adding a difference
    // cannot restore them, so such a case is sampled in full.
    if (std::isfinite(delta)) {
      // The move is made on a copy. The base stays put for the next gradient point, and rounding
      // errors do not pile up from one point to the next.
      scratch_ = inY ? baseY_ : baseX_;
      moveOne(local, delta, scratch_);
      return inY ? pairSum(baseX_, scratch_, force, G) : pairSum(scratch_, baseY_, force, G);
    }
  }
  sampleAll(cx, baseX_);
  sampleAll(cy, baseY_);
  // Stored along with the new samples, because the next call trusts these vectors to say which
  // curve the samples hold.
  baseCx_ = cx;
  baseCy_ = cy;
  return pairSum(baseX_, baseY_, force, G);
}

void PotentialQuadrature::prepare(int N, int M, int points, double period) {
  const auto nodes = static_cast<std::size_t>(points);
  if (N == bodies_ && M == degree_ && nodes == nodes_ && period == period_) return;
  bodies_ = N;
  degree_ = M;
  nodes_ = nodes;
  period_ = period;
  baseCx_.clear();
  baseCy_.clear();
  const double g = period / N;
  const double h = g / static_cast<double>(nodes - 1);
  // Interior even nodes keep 2h/3, odd nodes get 4h/3, and the ends are overwritten last. Five
  // nodes have weights h/3 times 1, 4, 2, 4, 1.
  weights_.assign(nodes, 2.0 * h / 3.0);
  for (std::size_t l = 1; l < nodes; l += 2) weights_[l] = 4.0 * h / 3.0;
  weights_.front() = weights_.back() = h / 3.0;

  const auto degree = static_cast<std::size_t>(M);
  cosTable_.resize(degree * nodes);
  sinTable_.resize(degree * nodes);
  for (std::size_t k = 1; k <= degree; ++k)
    for (std::size_t l = 0; l < nodes; ++l) {
      const double angle = static_cast<double>(k) * (static_cast<double>(l) * h);
      cosTable_[(k - 1) * nodes + l] = std::cos(angle);
      sinTable_[(k - 1) * nodes + l] = std::sin(angle);
    }
  const auto bodies = static_cast<std::size_t>(N);
  cosShift_.resize(bodies * degree);
  sinShift_.resize(bodies * degree);
  for (std::size_t i = 0; i < bodies; ++i)
    for (std::size_t k = 1; k <= degree; ++k) {
      const double angle = static_cast<double>(k) * (static_cast<double>(i) * g);
      cosShift_[i * degree + k - 1] = std::cos(angle);
      sinShift_[i * degree + k - 1] = std::sin(angle);
    }
}

void PotentialQuadrature::sampleAll(const std::vector<double>& c,
                                    std::vector<double>& samples) const {
  const auto bodies = static_cast<std::size_t>(bodies_);
  const auto degree = static_cast<std::size_t>(degree_);
  // The constant term a0/2 is the same for every body, as a shift in time does not change it.
  samples.assign(bodies * nodes_, c.empty() ? 0.0 : c[0] * 0.5);
  for (std::size_t k = 1; k <= degree; ++k) {
    const double a = c[2 * k];
    const double b = c[2 * k + 1];
    for (std::size_t i = 0; i < bodies; ++i) {
      // Shifting a harmonic in time only mixes its two coefficients. Body 0 has C = 1 and S = 0
      // and keeps (a, b); a quarter turn, C = 0 and S = 1, gives (b, -a).
      const double C = cosShift_[i * degree + k - 1];
      const double S = sinShift_[i * degree + k - 1];
      addHarmonic(&samples[i * nodes_], &cosTable_[(k - 1) * nodes_], &sinTable_[(k - 1) * nodes_],
                  nodes_, a * C + b * S, b * C - a * S);
    }
  }
}

// Adds delta times the basis function of one coefficient (a_k at 2k, b_k at
// 2k + 1) to every body's samples; b0 has none.
void PotentialQuadrature::moveOne(std::size_t coefficient, double delta,
                                  std::vector<double>& samples) const {
  // Coefficient 5 gives k = 2 and the sine term.
  const std::size_t k = coefficient / 2;
  const bool isSine = coefficient % 2 == 1;
  if (k == 0) {
    if (!isSine)
      for (double& s : samples) s += delta * 0.5;
    return;
  }
  const auto degree = static_cast<std::size_t>(degree_);
  for (std::size_t i = 0; i < static_cast<std::size_t>(bodies_); ++i) {
    const double C = cosShift_[i * degree + k - 1];
    const double S = sinShift_[i * degree + k - 1];
    // The same mixing as in sampleAll with delta as one coefficient and 0 as the other; this
    // suffices because the samples are linear in the coefficients.
    const double alpha = isSine ? delta * S : delta * C;
    const double beta = isSine ? delta * C : -delta * S;
    addHarmonic(&samples[i * nodes_], &cosTable_[(k - 1) * nodes_], &sinTable_[(k - 1) * nodes_],
                nodes_, alpha, beta);
  }
}

double PotentialQuadrature::pairSum(const std::vector<double>& xs, const std::vector<double>& ys,
                                    double force, double G) {
  // Totals are gathered per node so that the weights are applied once at the end, not once per
  // pair.
  pairTotals_.assign(nodes_, 0.0);
  double* U = pairTotals_.data();
  for (std::size_t i = 1; i < static_cast<std::size_t>(bodies_); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const double* xi = &xs[i * nodes_];
      const double* xj = &xs[j * nodes_];
      const double* yi = &ys[i * nodes_];
      const double* yj = &ys[j * nodes_];
      if (force == 1.0) {
        for (std::size_t l = 0; l < nodes_; ++l)
          U[l] +=
              G / std::sqrt((xi[l] - xj[l]) * (xi[l] - xj[l]) + (yi[l] - yj[l]) * (yi[l] - yj[l]));
      } else {
        for (std::size_t l = 0; l < nodes_; ++l)
          U[l] += G / std::pow(std::sqrt((xi[l] - xj[l]) * (xi[l] - xj[l]) +
                                         (yi[l] - yj[l]) * (yi[l] - yj[l])),
                               force);
      }
    }
  double total = 0.0;
  for (std::size_t l = 0; l < nodes_; ++l) total += weights_[l] * U[l];
  return total;
}

int PotentialQuadrature::differingCoefficient(const std::vector<double>& cx,
                                              const std::vector<double>& cy) const {
  if (baseCx_.size() != cx.size() || baseCy_.size() != cy.size() || cx.size() != cy.size())
    return kSeveral;
  int found = kNone;
  const std::size_t n = cx.size();
  for (std::size_t p = 0; p < 2 * n; ++p) {
    // A coefficient that is not a number differs even from itself, so its samples are never reused
    // as unchanged.
    const bool same = p < n ? cx[p] == baseCx_[p] : cy[p - n] == baseCy_[p - n];
    if (!same) {
      if (found != kNone) return kSeveral;
      found = static_cast<int>(p);
    }
  }
  return found;
}
