#pragma once
// The action computed from its definition by Simpson's rule:
//   A(q) = (N/2) int_0^T |q'(t)|^2 dt + N int_0^{T/N} U(t) dt,
// the kinetic rule with M n points over the period, the potential rule with
// max(M n / N, n) points over one N-th of it (n nodes per degree).
//
// Over [0, 2 pi], once the rule's double panels outnumber 2M (from about 5
// nodes per degree on), Simpson's rule is exact for the kinetic integrand, a
// trigonometric polynomial of degree 2M, so that part is the sum
// pi sum_k k^2 (ax_k^2 + bx_k^2 + ay_k^2 + by_k^2). The potential
// part runs on PotentialQuadrature. Other settings fall back on the rule
// applied to the integrands' own values.

#include "engine/KineticEnergy.h"
#include "engine/NBodyAction.h"
#include "engine/PotentialEnergy.h"
#include "engine/PotentialQuadrature.h"

class NBodyActionFromDef : public NBodyAction {
public:
  using NBodyAction::operator();
  // Refused with std::runtime_error for a point that cannot be unpacked, a
  // body count of 0, a force that is not positive, or tables beyond
  // engine_limits::kMaxActionTableBytes.
  double operator()(const std::vector<double>& q) override;

  KineticEnergy kinetic;
  PotentialEnergy potential;

private:
  double kineticIntegral(int points);
  PotentialQuadrature quadrature_;
};
