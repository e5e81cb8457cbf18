#pragma once
// Kinetic integrand of the action: the summed squared speed of N points that
// follow one curve a time period/N apart.

#include "numerics/FourierInverse.h"

#include <vector>

class KineticEnergy : public num::Function {
public:
  // Binds the integrand to two coefficient vectors, which it copies. Refused
  // with std::runtime_error for a null vector or while N is 0.
  void updateFourierSeriesCoefs(const std::vector<double>* cx, const std::vector<double>* cy);

  // sum_{i<N} |q'(t + i period/N)|^2.
  double operator()(double t) override;

  num::FourierInversePrim dx;
  num::FourierInversePrim dy;
  const std::vector<double>* coefsX = nullptr;
  const std::vector<double>* coefsY = nullptr;
  double period = num::kTwoPi;
  int N = 0;
};
