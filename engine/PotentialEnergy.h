#pragma once
// Potential integrand of the action: sum over pairs of G / r^force for N
// bodies on one curve, body i a time i period/N ahead of body 0.

#include "numerics/FourierInverse.h"

#include <vector>

class PotentialEnergy : public num::Function {
public:
  // Binds the integrand to two coefficient vectors, which it copies; a null
  // vector is refused with std::runtime_error.
  void updateFourierSeriesCoefs(const std::vector<double>* cx, const std::vector<double>* cy);

  // Refused by checkParameters. Coincident bodies give infinity.
  double operator()(double t) override;

  // Throws std::runtime_error before binding, without bodies, or with a
  // force that is not positive (a force that is not a number passes).
  void checkParameters() const;

  num::FourierInverse x;
  num::FourierInverse y;
  std::vector<double> bodyX;
  std::vector<double> bodyY;
  const std::vector<double>* coefsX = nullptr;
  const std::vector<double>* coefsY = nullptr;
  double period = num::kTwoPi;
  int N = 0;
  double force = -1.0;
  double G = 1.0;
};
