#pragma once
// Evaluation of a truncated Fourier series and of its derivative.
//
// A Fourier coefficient vector [a0, b0, a1, b1, ..., aM, bM] of length
// 2(M + 1) stands for s(t) = a0/2 + sum_{k=1..M} a_k cos kt + b_k sin kt,
// of period 2 pi in t; b0 has no term and is never read.

#include "numerics/Function.h"

#include <numbers>
#include <vector>

namespace num {

// One turn of the series' angle, the period of every curve of the library.
inline constexpr double kTwoPi = 2 * std::numbers::pi;

class FourierInverse : public Function {
public:
  // Copies v; later changes to v are not seen until the next load.
  void setCoefficients(const std::vector<double>& v);

  // s(t); 0 before the first load. An odd last entry is ignored.
  double operator()(double t) override;

  // The vector last loaded; only remembered.
  const std::vector<double>* source() const { return source_; }

protected:
  int degree() const { return static_cast<int>(coefficients_.size() / 2) - 1; }
  double a(int k) const { return coefficients_[2 * static_cast<std::size_t>(k)]; }
  double b(int k) const { return coefficients_[2 * static_cast<std::size_t>(k) + 1]; }

private:
  std::vector<double> coefficients_;
  const std::vector<double>* source_ = nullptr;
};

// ds/dt of the loaded series.
class FourierInversePrim : public FourierInverse {
public:
  double operator()(double t) override;
};

} // namespace num
