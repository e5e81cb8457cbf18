#pragma once
// The action of N equal bodies travelling one closed curve one after another,
// as a function of the curve's packed Fourier coefficients
// [ax0, bx0, ..., axM, bxM, ay0, by0, ..., ayM, byM].

#include "numerics/FourierInverse.h"
#include "numerics/Function.h"

#include <vector>

class NBodyAction : public num::FunctionRN {
public:
  NBodyAction() { setDefaultParameters(); }

  using num::FunctionRN::operator();
  double operator()(const std::vector<double>& q) override = 0;

  // Nothing calls it; it throws the int -1.
  void unsupported() override;

  void setDefaultParameters();
  virtual void setParameters(int bodies, double forceExponent, int nodes, double coupling);

  // x := cx followed by cy; refused with std::runtime_error unless the two
  // have one length of at least 2.
  static void translateCoefs2X(std::vector<double>& x, const std::vector<double>& cx,
                               const std::vector<double>& cy);
  // The inverse; refused unless x.size() is a multiple of 4.
  static void translateX2Coefs(const std::vector<double>& x, std::vector<double>& cx,
                               std::vector<double>& cy);

  std::vector<double> coefX;
  std::vector<double> coefY;
  double force = 1.0;
  int N = 0;
  double G = 1.0;
  double period = num::kTwoPi;
  int nodesPerDegree = 40;
};
