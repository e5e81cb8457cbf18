#pragma once
// The equations whose zero is the start of a choreography: with phi the flow
// of the n-body problem over T/N and shift moving every body one place on,
// x = shift(phi(x)). The unknowns u are 4N - 6 of the 4N values of x:
//   u = (x1, vy1, body 2, ..., body N-1),
// y1 and vx1 being held fixed and body N being minus the sum of the others,
// so that positions and velocities sum to zero. F(u) = encode(x - shift(phi(x)))
// with x = decode(u); its Jacobian comes from the variational equations.

#include "numerics/FourierInverse.h"
#include "numerics/NBodyODETaylorSolver.h"
#include "numerics/ode/vectalg/Matrix.h"
#include "numerics/ode/vectalg/Vector.h"

class ConditionsEquations {
public:
  using Vector = ode::vectalg::DVector;
  using Matrix = ode::vectalg::DMatrix;

  // Makes the equations usable for N bodies; refused with std::runtime_error
  // beyond the engine's ceilings, changing nothing.
  void init(int bodies, int order, int stepsPerShift);
  // Rebuilds the solver when f differs from its exponent (a NaN always does).
  void setForce(double f);

  // 4N values to the 4N - 6 unknowns; storeFixed first takes y1 and vx1.
  Vector encodeConditions(const Vector& x, bool storeFixed);
  Vector decodeConditions(const Vector& u) const;
  // The four values of body i go to slot i + 1, the last body's to slot 0.
  static Vector shiftBodies(const Vector& x, int count);

  Vector operator()(const Vector& u);
  // I - E P Dphi D, exact up to the integrator's rounding; leaves the
  // solver's state at phi(decode(u)).
  Matrix derivative(const Vector& u);

  // The constant Jacobians of decode (4N x 4N-6), shift (4N x 4N) and
  // encode (4N-6 x 4N) for N bodies, written into a matrix of that shape.
  static void decodeDerivative(Matrix& D, int bodies);
  static void shiftDerivative(Matrix& P, int bodies);
  static void encodeDerivative(Matrix& E, int bodies);

  num::NBodyODETaylorSolver solver;
  int taylorOrder = 6;
  int steps = 500;
  int N = 0;
  double period = num::kTwoPi; // read by nothing
  double force = 1.0;
  double fixedY1 = 0.0;
  double fixedVx1 = 0.0;

private:
  void checkUnknowns(const Vector& u, const char* method) const;
  bool cacheAnswers(const Vector& u) const;

  // The last F, with everything it depends on.
  struct Evaluation {
    bool valid = false;
    Vector input;
    Vector result;
    double force = 0.0;
    int bodies = 0;
    int steps = 0;
    int order = 0;
    double fixedY1 = 0.0;
    double fixedVx1 = 0.0;
  };
  Evaluation last_;
};
