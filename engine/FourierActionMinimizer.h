#pragma once
// Minimises the action over the Fourier coefficients of a closed curve: a
// nonlinear conjugate-gradient method on the packed coefficients with
// central-difference gradients, a Goldstein line search that only shrinks
// its step, and room for the caller to raise the degree. One phase step per
// call (a new direction, or one trial of the line search), so that the
// caller can draw in between.

#include "engine/NBodyActionFromDef.h"
#include "numerics/FourierInverse.h"
#include "zrgl/log/Logger.h"

#include <vector>

class FourierActionMinimizer {
public:
  // Values of cgMethod; any other gives steepest descent.
  static constexpr int kFletcherReeves = 2;
  static constexpr int kPolakRibiere = 3; // restarted where beta < 0

  // Binds the minimiser to a curve and a force exponent, which must outlive
  // it, and evaluates the action there. The first phase step after a reset
  // is a direction step. At a force that is not positive the evaluation is
  // left to the first update or step once the force is positive.
  void reset(int N, double* forceExponent, std::vector<double>* cx, std::vector<double>* cy);

  // Refuses with std::runtime_error a problem of N bodies on coefficient
  // vectors of `coefCount` entries that is beyond the engine's ceilings; reset
  // makes the same check before it changes anything.
  static void checkProblemSize(int N, std::size_t coefCount);

  // Re-evaluates value, gradient and steepest-descent direction at the
  // current coefficients when forced or when the force or the degree differ
  // from this minimiser's last evaluation. A force that is not positive is
  // refused with std::runtime_error before anything changes.
  void updateAction(bool forced);

  // One phase step; the coefficient vectors hold the accepted point after it.
  void nextStep();

  // Appends k zero harmonics (the curve is unchanged) and restarts the line
  // search along the new steepest-descent direction.
  void increaseDegree(int k);

  void resetLambda() { lambda = 1.0; }
  void togglePhase();
  void newDirection();
  void lineSearchStep();

  Logger log = Logger::forClass("FourierActionMinimizer");
  std::vector<double>* coefsX = nullptr;
  std::vector<double>* coefsY = nullptr;
  double* force = nullptr;
  NBodyActionFromDef action;
  double value = 0.0;
  double acceptedValue = 0.0;
  std::vector<double> x;
  std::vector<double> xPrev;
  std::vector<double> dir;
  std::vector<double> grad;
  std::vector<double> gradPrev;
  std::vector<double> trial;
  double lambda = 1.0;
  double lastLambda = 1.0;
  double shrink = 0.618;
  double goldsteinC = 0.3;
  double diffStep = 0.0;
  int nodesPerDegree = 40;
  double deltaA = 0.0;
  double period = num::kTwoPi;
  int step = 0;
  int incStep = 0;
  bool inLineSearch = false;
  int cgMethod = kPolakRibiere;
  // The force and degree of this minimiser's last evaluation.
  double lastForce = -1.0;
  int lastDegree = -1;

private:
  int degree() const;
  // x packs the current coefficients; the other vectors take its length,
  // the gradients and the direction as zeros.
  void clearEvaluation();
  void requirePositiveForce(const char* method) const;
  void logStep() const;
};
