/*
 * Evaluates the choreography equations by integrating a decoded state over T/N and encoding its
 * difference from the shifted end state. init() has to come first, since it sets the body count
 * against which the vector sizes are checked. The last result is kept with its inputs, so that
 * asking again at the same point costs no integration.
 */
#include "engine/ConditionsEquations.h"

#include "engine/EngineLimits.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void ConditionsEquations::init(int bodies, int order, int stepsPerShift) {
  engine_limits::refuseBeyondIntegration(bodies, stepsPerShift, "ConditionsEquations::init()");
  if (stepsPerShift < 1)
    throw std::runtime_error("ConditionsEquations::init() - need at least one time step\n");
  // The solver takes steps per full period, 1000 per shift and 3 bodies making 3000. The members
  // follow only once it has accepted them.
  solver.init(bodies, force, stepsPerShift * bodies, order);
  N = bodies;
  taylorOrder = order;
  steps = stepsPerShift;
}

void ConditionsEquations::setForce(double f) {
  force = f;
  if (!(f == solver.alpha)) solver.init(N, f, steps * N, taylorOrder);
}

ConditionsEquations::Vector ConditionsEquations::encodeConditions(const Vector& x,
                                                                  bool storeFixed) {
  if (N <= 1 || x.dimension() != 4 * N)
    throw std::runtime_error(
        "ConditionsEquations::encodeConditions() - incorrect parameters or not initialized\n");
  if (storeFixed) {
    fixedY1 = x[1];
    fixedVx1 = x[2];
  }
  Vector u(4 * N - 6);
  u[0] = x[0];
  u[1] = x[3];
  // For N = 3 this copies x[4..7], body 2, to u[2..5]; body 3 is left out because decoding
  // recovers it from the zero sums.
  for (int r = 2; r < 4 * N - 6; ++r) u[r] = x[r + 2];
  return u;
}

ConditionsEquations::Vector ConditionsEquations::decodeConditions(const Vector& u) const {
  checkUnknowns(u, "decodeConditions()");
  Vector x(4 * N);
  x[0] = u[0];
  x[1] = fixedY1;
  x[2] = fixedVx1;
  x[3] = u[1];
  for (int r = 4; r < 4 * N - 4; ++r) x[r] = u[r - 2];
  for (int j = 0; j < 4; ++j) {
    double sum = 0.0;
    for (int body = 0; body < N - 1; ++body) sum = sum - x[4 * body + j];
    x[4 * N - 4 + j] = sum;
  }
  return x;
}

ConditionsEquations::Vector ConditionsEquations::shiftBodies(const Vector& x, int count) {
  Vector y(4 * count);
  for (int i = 0; i + 1 < count; ++i)
    for (int j = 0; j < 4; ++j) y[4 * (i + 1) + j] = x[4 * i + j];
  for (int j = 0; j < 4; ++j) y[j] = x[4 * count - 4 + j];
  return y;
}

void ConditionsEquations::checkUnknowns(const Vector& u, const char* method) const {
  if (N <= 1 || u.dimension() != 4 * N - 6)
    throw std::runtime_error(std::string("ConditionsEquations::") + method +
                             " - incorrect parameters or not initialized\n");
}

// A NaN in the force or the unknowns equals nothing, so it always leads to a new integration.
bool ConditionsEquations::cacheAnswers(const Vector& u) const {
  return last_.valid && last_.force == force && last_.bodies == N && last_.steps == steps &&
         last_.order == taylorOrder && last_.fixedY1 == fixedY1 && last_.fixedVx1 == fixedVx1 &&
         last_.input.dimension() == u.dimension() &&
         std::equal(u.begin(), u.end(), last_.input.begin());
}

ConditionsEquations::Vector ConditionsEquations::operator()(const Vector& u) {
  checkUnknowns(u, "operator()");
  // A cached answer leaves solver.state untouched, so the state need not belong to u afterwards.
  if (cacheAnswers(u)) return last_.result;
  last_.valid = false;
  const Vector x = decodeConditions(u);
  solver.state = x;
  solver.integrate(steps);
  // The argument is a difference, not a state: storing its y1 and vx1 would overwrite the fixed
  // values that decoding needs.
  Vector F = encodeConditions(x - shiftBodies(solver.state, N), false);
  last_ = {true, u, F, force, N, steps, taylorOrder, fixedY1, fixedVx1};
  return F;
}
