/*
 * Holds the parameters of an action and converts between separate x and y coefficient vectors and
 * the single packed vector that a minimiser moves.
 */
#include "engine/NBodyAction.h"

#include <stdexcept>

void NBodyAction::unsupported() { throw -1; }

void NBodyAction::setDefaultParameters() {
  N = 0;
  force = 1.0;
  G = 1.0;
  period = num::kTwoPi;
  nodesPerDegree = 40;
}

void NBodyAction::setParameters(int bodies, double forceExponent, int nodes, double coupling) {
  N = bodies;
  force = forceExponent;
  nodesPerDegree = nodes;
  G = coupling;
}

void NBodyAction::translateCoefs2X(std::vector<double>& x, const std::vector<double>& cx,
                                   const std::vector<double>& cy) {
  const std::size_t n = cx.size();
  // An odd length passes here, but its packed vector then fails the test in translateX2Coefs.
  if (cy.size() != n || n < 2)
    throw std::runtime_error("NBodyAction::translateCoefs2X() - wrong parameters\n");
  x.resize(2 * n);
  std::copy(cx.begin(), cx.end(), x.begin());
  std::copy(cy.begin(), cy.end(), x.begin() + static_cast<std::ptrdiff_t>(n));
}

void NBodyAction::translateX2Coefs(const std::vector<double>& x, std::vector<double>& cx,
                                   std::vector<double>& cy) {
  // Two coordinates with a pair per harmonic make a multiple of 4: 20 entries split into 10 and
  // 10, degree 4. An empty x passes and empties both outputs.
  if (x.size() % 4 != 0)
    throw std::runtime_error("NBodyAction::translateX2Coefs() - wrong parameters\n");
  const auto half = static_cast<std::ptrdiff_t>(x.size() / 2);
  cx.assign(x.begin(), x.begin() + half);
  cy.assign(x.begin() + half, x.end());
}
