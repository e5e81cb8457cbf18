// The two phases of the minimiser: a new conjugate-gradient direction, and
// one trial of the line search along it.
#include "engine/FourierActionMinimizer.h"

#include "numerics/Algorithms.h"

#include <algorithm>

namespace {

// Below this step length the line search gives up: from 1, the 77th
// consecutive rejection of the factor 0.618.
constexpr double kSmallestLambda = 1e-16;

} // namespace

void FourierActionMinimizer::togglePhase() {
  inLineSearch = !inLineSearch;
  if (inLineSearch) lambda = 1.0;
}

void FourierActionMinimizer::newDirection() {
  gradPrev = grad;
  // The action keeps the samples of its last full evaluation and moves them
  // when one coefficient moves; evaluating at x first makes x that point.
  action(x);
  num::Algorithms::gradient(action, x, grad, diffStep, num::Algorithms::kCentral);
  dir.resize(grad.size());
  double beta = 0.0;
  if (cgMethod == kFletcherReeves) {
    const double previous = num::Algorithms::norm(gradPrev);
    beta = num::Algorithms::norm(grad) * num::Algorithms::norm(grad) / (previous * previous);
  } else if (cgMethod == kPolakRibiere) {
    double numerator = 0.0;
    double denominator = 0.0;
    for (std::size_t i = 0; i < grad.size(); ++i) {
      numerator += grad[i] * (grad[i] - gradPrev[i]);
      denominator += gradPrev[i] * gradPrev[i];
    }
    beta = std::max(0.0, numerator) / denominator;
  }
  const bool conjugate = cgMethod == kFletcherReeves || cgMethod == kPolakRibiere;
  for (std::size_t i = 0; i < grad.size(); ++i)
    dir[i] = conjugate ? beta * dir[i] - grad[i] : -grad[i];
  togglePhase();
}

void FourierActionMinimizer::lineSearchStep() {
  for (std::size_t i = 0; i < x.size(); ++i) trial[i] = x[i] + lambda * dir[i];
  value = action(trial);
  double slope = 0.0;
  for (std::size_t i = 0; i < grad.size(); ++i) slope += grad[i] * dir[i];
  // Goldstein's test: the decrease must be neither a small part of what the
  // slope predicts (step too long) nor nearly all of it (step too short).
  const double A0 = acceptedValue;
  const bool accepted =
      A0 + (1 - goldsteinC) * lambda * slope <= value && value <= A0 + goldsteinC * lambda * slope;
  if (accepted) {
    lastLambda = lambda;
    xPrev = x;
    x = trial;
    deltaA = A0 - value;
    acceptedValue = value;
    ++incStep;
    togglePhase();
  } else {
    lambda *= shrink;
    value = acceptedValue;
  }
  if (lambda < kSmallestLambda) {
    togglePhase();
    deltaA = 0.0;
  }
}
