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

  // Refused with std::runtime_error before binding, with N = 0 or with a
  // force that is not positive. Coincident bodies give infinity.
  double operator()(double t) override;

  num::FourierInverse x;
  num::FourierInverse y;
  std::vector<double> bodyX;
  std::vector<double> bodyY;
  const std::vector<double>* coefsX = nullptr;
  const std::vector<double>* coefsY = nullptr;
  double period = 6.283185307179586;
  int N = 0;
  double force = -1.0;
  double G = 1.0;
};
