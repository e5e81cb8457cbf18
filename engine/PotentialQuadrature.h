#pragma once
// Simpson's rule for the potential part of the action, fast.
//
// The nodes t_l = l h of the rule on [0, period/N] are the same for every
// evaluation at one degree, so cos(k t_l) and sin(k t_l) come from a table,
// and body i, a time i g = i period/N ahead, follows from the angle sum
//   cos k(t_l + i g) = cos(k t_l) cos(k i g) - sin(k t_l) sin(k i g).
// The curve is sampled at all nodes at once, in loops over the nodes that
// vectorise. The samples of the last full evaluation are kept: a point that
// differs from it in one coefficient (every point of a numerical gradient)
// moves each sample by that coefficient times its basis function, at a cost
// of one pass over the nodes in place of a full sampling.
//
// PotentialEnergy is the plain definition; tests hold the two together.

#include <cstddef>
#include <vector>

class PotentialQuadrature {
public:
  // Simpson's rule with `points` points (one fewer when even) over
  // [0, period/N] of sum_{j<i} G / r_ij^force, for the coefficient vectors
  // cx and cy of one length 2(M + 1).
  double integrate(const std::vector<double>& cx, const std::vector<double>& cy, int N,
                   double period, int points, double force, double G);

  // Bytes of the tables for this problem, to check before building them.
  static std::size_t tableBytes(int N, int M, int points);

private:
  void prepare(int N, int M, int points, double period);
  void sampleAll(const std::vector<double>& c, std::vector<double>& samples) const;
  void moveOne(std::size_t coefficient, double delta, std::vector<double>& samples) const;
  double pairSum(const std::vector<double>& xs, const std::vector<double>& ys, double force,
                 double G);
  int differingCoefficient(const std::vector<double>& cx, const std::vector<double>& cy) const;

  // The rule: nodes_, bodies_ and degree_ give the shapes below.
  int bodies_ = 0;
  int degree_ = -1;
  std::size_t nodes_ = 0;
  double period_ = 0.0;
  std::vector<double> weights_;  // Simpson weights, nodes_
  std::vector<double> cosTable_; // cos(k t_l) at (k - 1) nodes_ + l
  std::vector<double> sinTable_;
  std::vector<double> cosShift_; // cos(k i g) at i degree_ + k - 1
  std::vector<double> sinShift_;

  // Samples of the last full evaluation, body i at i nodes_ + l.
  std::vector<double> baseX_, baseY_;
  std::vector<double> baseCx_, baseCy_;
  std::vector<double> scratch_;
  std::vector<double> pairTotals_;
};
