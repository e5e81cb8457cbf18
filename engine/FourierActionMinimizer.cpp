/*
 * Carries a conjugate-gradient descent between the caller's two coefficient vectors and the packed
 * point x. reset binds the vectors and the force, then has updateAction compute value, gradient
 * and a steepest-descent direction. Each nextStep packs the coefficients, runs the phase that
 * inLineSearch selects and unpacks x again. The force is read through its pointer, so updateAction
 * compares it and the degree with those of the last evaluation to tell whether its results are
 * stale.
 */
#include "engine/FourierActionMinimizer.h"

#include "engine/EngineLimits.h"
#include "numerics/Algorithms.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace {

// The difference step is period / (M kDiffStepScale).
constexpr double kDiffStepScale = 10000.0;

} // namespace

// A vector holds one pair of entries per harmonic from 0 to M, so 10 entries give 10 / 2 - 1 = 4.
int FourierActionMinimizer::degree() const { return static_cast<int>(coefsX->size() / 2) - 1; }

void FourierActionMinimizer::requirePositiveForce(const char* method) const {
  if (force == nullptr || coefsX == nullptr)
    throw std::runtime_error(std::string("FourierActionMinimizer::") + method +
                             "() - no curve to minimise: reset first\n");
  // Written as a negation so that a NaN exponent is refused too.
  if (!(*force > 0))
    throw std::runtime_error(std::string("FourierActionMinimizer::") + method +
                             "() - the force exponent must be positive\n");
}

void FourierActionMinimizer::checkProblemSize(int N, std::size_t coefCount) {
  // Degree M takes M + 1 pairs, so 2002 entries (degree 1000) pass and 2004 are refused.
  if (N > engine_limits::kMaxMinimizeBodies ||
      coefCount / 2 > engine_limits::kMaxFourierDegree + 1u)
    throw std::runtime_error("FourierActionMinimizer::reset() - problem too large\n");
}

void FourierActionMinimizer::reset(int N, double* forceExponent, std::vector<double>* cx,
                                   std::vector<double>* cy) {
  // Checked before the first assignment, so a refused reset leaves the previous binding usable.
  checkProblemSize(N, cx != nullptr ? cx->size() : 0);
  force = forceExponent;
  action.N = N;
  step = 0;
  incStep = 0;
  coefsX = cx;
  coefsY = cy;
  inLineSearch = false;
  action.nodesPerDegree = nodesPerDegree;
  // Bound onto a force that cannot be evaluated, the minimiser refuses its
  // steps until the force is positive, and then evaluates afresh. Its
  // vectors take the new curve's length meanwhile.
  if (force == nullptr || !(*force > 0)) {
    // NaN differs from every force and -1 from the degree of any curve with a pair, so the next
    // updateAction or nextStep cannot mistake the old results for current ones.
    lastForce = std::numeric_limits<double>::quiet_NaN();
    lastDegree = -1;
    if (coefsX != nullptr && coefsX->size() >= 2) clearEvaluation();
    return;
  }
  updateAction(true);
}

void FourierActionMinimizer::clearEvaluation() {
  NBodyAction::translateCoefs2X(x, *coefsX, *coefsY);
  xPrev = x;
  trial = x;
  grad.assign(x.size(), 0.0);
  gradPrev.assign(x.size(), 0.0);
  dir.assign(x.size(), 0.0);
}

void FourierActionMinimizer::updateAction(bool forced) {
  if (coefsX == nullptr || coefsX->size() < 2) return;
  const int M = degree();
  if (!forced && *force == lastForce && M == lastDegree) return;
  requirePositiveForce("updateAction");
  // A change of the degree alone keeps the accepted value of the old one.
  const bool replaceAccepted = forced || *force != lastForce;
  // The action works on this copy. nextStep renews it just when the degree differs, so a changed
  // force takes effect through updateAction.
  action.force = *force;
  NBodyAction::translateCoefs2X(x, *coefsX, *coefsY);
  const double v = action(x);
  lastForce = *force;
  lastDegree = M;
  // With no earlier value to subtract, the whole action stands as the decrease until a line search
  // ends.
  deltaA = v;
  value = v;
  if (replaceAccepted) acceptedValue = v;
  xPrev = x;
  trial = x;
  num::Algorithms::resizeLike(x, grad);
  num::Algorithms::resizeLike(x, gradPrev);
  num::Algorithms::resizeLike(x, dir);
  // The step shrinks as the degree grows: over a period of 2 pi, degree 4 gives about 1.6e-4 and
  // degree 16 about 3.9e-5. newDirection reuses it.
  diffStep = period / (M * kDiffStepScale);
  num::Algorithms::gradient(action, x, grad, diffStep, num::Algorithms::kCentral);
  std::transform(grad.begin(), grad.end(), dir.begin(), [](double g) { return -g; });
  lambda = 1.0;
  lastLambda = 1.0;
  std::ostringstream text;
  text << "force=" << *force << " newFS=" << M;
  log.log(Logger::DEBUG, "updateAction", text.str());
}

void FourierActionMinimizer::nextStep() {
  requirePositiveForce("nextStep");
  // Without an evaluation at this degree (after a reset at a force that
  // could not be evaluated) the gradient and direction mean nothing yet.
  if (lastDegree != degree()) updateAction(false);
  NBodyAction::translateCoefs2X(x, *coefsX, *coefsY);
  trial.resize(x.size());
  action.nodesPerDegree = nodesPerDegree;
  if (inLineSearch)
    lineSearchStep();
  else
    newDirection();
  ++step;
  // A rejected trial leaves x alone, so the caller's curve stays at the accepted point while
  // lambda shrinks.
  NBodyAction::translateX2Coefs(x, *coefsX, *coefsY);
  logStep();
}

void FourierActionMinimizer::increaseDegree(int k) {
  requirePositiveForce("increaseDegree");
  // Two entries per harmonic: degree 4 with k = 2 grows from 10 to 14 entries, degree 6. A
  // negative k counts as 0.
  const std::size_t length = coefsX->size() + 2 * static_cast<std::size_t>(std::max(k, 0));
  if (length / 2 > engine_limits::kMaxFourierDegree + 1u)
    throw std::runtime_error("FourierActionMinimizer::increaseDegree() - degree too high\n");
  coefsX->resize(length, 0.0);
  coefsY->resize(length, 0.0);
  NBodyAction::translateCoefs2X(x, *coefsX, *coefsY);
  updateAction(false);
  // Either branch leaves the line search active with lambda 1, so the next nextStep tries the
  // fresh direction without passing through newDirection.
  if (inLineSearch)
    lambda = 1.0;
  else
    togglePhase();
}

void FourierActionMinimizer::logStep() const {
  std::ostringstream text;
  text.precision(16);
  text << "Action(q)=" << value;
  text.setf(std::ios::scientific, std::ios::floatfield);
  text.precision(2);
  text << " lambda=" << lambda << " delta(A)=" << deltaA
       << " ||grad(A(q))||=" << num::Algorithms::norm(grad) << " step=" << step
       << " incStep=" << incStep << " curr_FS_deg=" << degree();
  // The phase has already been toggled here, so INFO marks a line search that has just ended, and
  // DEBUG a new direction or a rejected trial.
  log.log(inLineSearch ? Logger::DEBUG : Logger::INFO, "nextStep", text.str());
}
