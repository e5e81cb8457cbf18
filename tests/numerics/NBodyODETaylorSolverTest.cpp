/*
 * Checks the n-body solver from its formula text to whole orbits. genNBodyMapCode writes the
 * equations of motion as text, a map parses them, and a Taylor integrator over that map advances
 * the state, which holds x, y, vx, vy for each body in turn. The text is compared literally, the
 * parsed field with a hand-written one, and the flow with GSL, finite differences and orbits of
 * known shape. The solver's step is 2π / steps, so tests that cover 2π/n ask for n times as many
 * steps as they take.
 */
#include "numerics/NBodyODETaylorSolver.h"
#include "numerics/NBodyODETaylorTrajectory.h"

#include "tests/support/GslNBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using num::NBodyODETaylorSolver;
using ode::vectalg::DMatrix;
using ode::vectalg::DVector;

constexpr double twoPi = 6.283185307179586;

DVector vec(std::initializer_list<double> values) {
  return DVector(static_cast<int>(values.size()), values.begin());
}

// Bodies near a ring, each moved and pushed a little: well separated over
// T/N, and far from any symmetry.
std::vector<double> separatedBodies(int n, double force) {
  std::vector<double> state = gsl_nbody::ringState(n, force);
  // The shifts are at most 0.05 and come from a fixed formula, so each run sees the same bodies.
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 4; ++c) state[4 * i + c] += 0.05 * std::sin(1.7 * i + 2.3 * c + 0.4);
  return state;
}

// GSL's rk8pd with tolerances near rounding: the outside judge.
std::vector<double> gslFlow(std::vector<double> y, int bodies, double force, double duration,
                            bool variational) {
  // With variational set, y must carry the d state entries followed by the d * d entries of the
  // derivative matrix.
  return gsl_nbody::rk8pdFlow(std::move(y), {bodies, force}, duration, variational);
}

TEST(NBodyMapCode, TwoBodiesExactly) {
  // The exponent applies to the squared distance and is (force + 2) / 2, so force 1 gives 1.5.
  EXPECT_EQ(NBodyODETaylorSolver::genNBodyMapCode(2, 1.0),
            "var:x1,y1,vx1,vy1,x2,y2,vx2,vy2;fun:vx1,vy1,-1*((x1-x2)/(((x1-x2)^2+(y1-y2)^2)^1.5)),"
            "-1*((y1-y2)/(((x1-x2)^2+(y1-y2)^2)^1.5)),vx2,vy2,-1*((x2-x1)/(((x2-x1)^2+(y2-y1)^2)^"
            "1.5)),-1*((y2-y1)/(((x2-x1)^2+(y2-y1)^2)^1.5));");
}

TEST(NBodyMapCode, PairsNumbersAndCache) {
  const std::string three = NBodyODETaylorSolver::genNBodyMapCode(3, 1.0);
  EXPECT_NE(
      three.find(",-1*((x1-x2)/(((x1-x2)^2+(y1-y2)^2)^1.5)+(x1-x3)/(((x1-x3)^2+(y1-y3)^2)^1.5)),"),
      std::string::npos);
  EXPECT_EQ(NBodyODETaylorSolver::genNBodyMapCode(3, 1.0), three);
  // The body count matches the previous call and the force alone differs, so a cache keyed on the
  // count would return the wrong text. The exponent is now (2 + 2) / 2 = 2.
  const std::string two = NBodyODETaylorSolver::genNBodyMapCode(3, 2.0);
  EXPECT_NE(two.find("-2*((x1-x2)/(((x1-x2)^2+(y1-y2)^2)^2)"), std::string::npos);
  const std::string ten = NBodyODETaylorSolver::genNBodyMapCode(10, 1.0);
  EXPECT_NE(ten.find("vy10;"), std::string::npos);
  EXPECT_NE(ten.find("(x10-x9)/"), std::string::npos);
  // Numbers are written with 20 significant digits, more than the 17 that let the parser recover
  // the same double.
  EXPECT_EQ(NBodyODETaylorSolver::genPairTerm(1, 2, 'y', 1.2),
            "(y1-y2)/(((x1-x2)^2+(y1-y2)^2)^1.6000000000000000888)");
  EXPECT_NE(NBodyODETaylorSolver::genNBodyMapCode(2, 1.2).find("-1.1999999999999999556*("),
            std::string::npos);
  for (const int n : {1, 0, -3}) {
    try {
      (void)NBodyODETaylorSolver::genNBodyMapCode(n, 1.0);
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(),
                   "NBodyODETaylorSolver::genNBodyMapCode() - n should be greten than 1\n");
    }
  }
}

// A negative zero is the force 0: "-" and then "-0" would not parse.
TEST(NBodyMapCode, NegativeZeroForceIsTheForceZero) {
  (void)NBodyODETaylorSolver::genNBodyMapCode(2, 1.0); // neither zero is cached
  // Because -0.0 == 0.0, a text cached for one zero could be handed out for the other and hide a
  // difference; hence the calls with force 1 in between.
  const std::string negative = NBodyODETaylorSolver::genNBodyMapCode(2, -0.0);
  (void)NBodyODETaylorSolver::genNBodyMapCode(2, 1.0);
  EXPECT_EQ(negative, NBodyODETaylorSolver::genNBodyMapCode(2, 0.0));
  EXPECT_NE(negative.find(",-0*((x1-x2)/(((x1-x2)^2+(y1-y2)^2)^1)),"), std::string::npos);
  num::NBodyODETaylorTrajectory free;
  // Four steps of 2π / 4 suffice since motion without force is a straight line: y grows by 0.5 *
  // 2π.
  free.init(vec({1, 0, 0, 0.5, -1, 0, 0, -0.5}), -0.0, 4, 6);
  free.integrate(4);
  EXPECT_NEAR(free.state[0], 1.0, 1e-15); // unaccelerated, back where it started
  EXPECT_NEAR(free.state[1], 0.5 * twoPi, 1e-14);
}

// A force with a signed exponent in its digits (1.0000000000000000818e-05)
// is read as one number, so the field is the hand-written one.
TEST(NBodyMapCode, FieldAgreesWithTheHandWrittenOneAtEveryForce) {
  for (const double force : {1.0, 2.0, 1.2345678, 0.00001, 1e-7}) {
    const std::vector<double> state = separatedBodies(3, 1.0);
    NBodyODETaylorSolver::Map map(NBodyODETaylorSolver::genNBodyMapCode(3, force), 0);
    ode::map::SeriesContainer out(12, 1);
    // The container holds raw pointers, so the test creates a node for each entry and deletes them
    // after the comparison.
    for (auto*& entry : out) entry = new ode::map::ConsNode<double>(1, 0.0);
    map.computeDerivatives(num::stdToVector(state), out, 0, 0, 1);
    gsl_nbody::NBodyField field{3, force};
    std::vector<double> y = gsl_nbody::identityAppended(state);
    std::vector<double> dydt(y.size());
    gsl_nbody::nbodyVariationalField(0, y.data(), dydt.data(), &field);
    for (int i = 0; i < 12; ++i) {
      const double f = out(i)->coefficients[0];
      EXPECT_NEAR(f, dydt[i], 1e-13 * std::fabs(dydt[i]) + 1e-300) << "force " << force;
      for (int j = 0; j < 12; ++j) {
        const double jac = out(i, j)->coefficients[0];
        // The first 12 entries are the field; the Jacobian follows row by row.
        const double want = dydt[12 + 12 * i + j];
        EXPECT_NEAR(jac, want, 1e-12 * std::fabs(want) + 1e-15 * force)
            << "force " << force << " entry " << i << "," << j;
      }
    }
    for (auto* entry : out) delete entry;
  }
}

TEST(NBodyODETaylorSolver, Defaults) {
  NBodyODETaylorSolver solver;
  EXPECT_EQ(solver.order, 6);
  EXPECT_EQ(solver.steps, 500);
  EXPECT_EQ(solver.step, 0.012566370614359173);
  EXPECT_EQ(solver.bodies, 0);
  EXPECT_EQ(solver.alpha, 1.0);
  ASSERT_EQ(solver.state.dimension(), 4);
  EXPECT_EQ(solver.state[3], 0.0);
  try {
    // With no bodies set, the generator refuses before a map or an integrator exists, so both
    // pointers stay null.
    solver.integrate(1);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NBodyODETaylorSolver::genNBodyMapCode() - n should be greten than 1\n");
  }
  EXPECT_EQ(solver.map, nullptr);
  EXPECT_EQ(solver.taylor, nullptr);
}

TEST(NBodyODETaylorSolver, Inits) {
  NBodyODETaylorSolver solver;
  solver.init(3, 1.0, 1500, 4);
  EXPECT_EQ(solver.state.dimension(), 12);
  EXPECT_EQ(solver.step, twoPi / 1500);
  EXPECT_EQ(solver.order, 4);
  ASSERT_NE(solver.taylor, nullptr);
  EXPECT_EQ(solver.taylor->dimension(), 12);
  EXPECT_THROW(solver.init(1, 1.0, 10, 4), std::runtime_error);
  solver.init(vec({1, 2, 3, 4, 5, 6, 7, 8}), 1.0, 100, 6);
  EXPECT_EQ(solver.bodies, 2);
  EXPECT_EQ(solver.state[7], 8);
  // The argument is the solver's own state, so init must not clear or resize the member before it
  // has read it.
  solver.init(solver.state, 2.0, 100, 6);
  EXPECT_EQ(solver.state[7], 8);
  // 6 and 2 are no multiple of the four numbers per body, and 0 holds no body.
  for (const int n : {6, 2, 0}) {
    try {
      solver.init(DVector(n), 1.0, 100, 6);
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "NBodyODETaylorSolver::init() - wrong parameters\n");
    }
  }
  // A refused init leaves the earlier setup in place.
  EXPECT_EQ(solver.bodies, 2);
}

TEST(NBodyODETaylorSolver, RebuildFollowsEveryChange) {
  NBodyODETaylorSolver solver;
  solver.init(vec({1, 0, 0, 0.5, -1, 0, 0, -0.5}), 1.0, 100, 6);
  const auto* first = solver.taylor.get();
  solver.rebuild();
  EXPECT_EQ(solver.taylor.get(), first); // nothing changed: nothing rebuilt
  solver.order = 3;
  solver.rebuild();
  // The integrator reports one more than the solver's order: 3 becomes 4.
  EXPECT_EQ(solver.taylor->getOrder(), 4);
  solver.step = 0.5;
  // Taking no steps still passes the changed step size on to the integrator.
  solver.integrate(0);
  EXPECT_EQ(solver.taylor->getStep(), 0.5);
  solver.alpha = 2.0;
  solver.rebuild();
  // Component 2 is the first body's x acceleration, the first formula that carries the force.
  EXPECT_NE(solver.map->getFormulas()(2).find("-2*("), std::string::npos);
}

TEST(NBodyODETaylorSolver, TwoBodiesOnACircleSwapPlaces) {
  NBodyODETaylorSolver solver;
  // At distance 2 the pull is 1/4, which equals v² / r for speed 0.5 on radius 1. The period is
  // 4π, so the 2π covered here is half a turn and negates each coordinate.
  solver.init(vec({1, 0, 0, 0.5, -1, 0, 0, -0.5}), 1.0, 500, 6);
  solver.integrate(0);
  EXPECT_EQ(solver.state[0], 1.0);
  solver.integrate(solver.steps);
  const double expected[] = {-1, 0, 0, -0.5, 1, 0, 0, 0.5};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(solver.state[i], expected[i], 1e-12);
}

TEST(NBodyODETaylorTrajectory, RecordsEveryState) {
  num::NBodyODETaylorTrajectory trajectory;
  trajectory.init(vec({1, 0, 0, 0.5, -1, 0, 0, -0.5}), 1.0, 100, 6);
  trajectory.integrate(0);
  ASSERT_EQ(trajectory.points.size(), 1u);
  EXPECT_EQ(trajectory.points[0], trajectory.initialState);
  trajectory.integrate(5);
  trajectory.integrate(3);
  // The start is recorded once and then one point per step: 1 + 5 + 3 = 9.
  ASSERT_EQ(trajectory.points.size(), 9u);
  EXPECT_EQ(trajectory.points.back(), num::vectorToStd(trajectory.state));
  // Init by count zeroes the state but keeps the recorded points and the initial state, so a
  // caller who wants a fresh record can't rely on it.
  trajectory.init(2, 1.0, 100, 6);
  EXPECT_EQ(trajectory.points.size(), 9u);
  EXPECT_EQ(trajectory.initialState[0], 1.0);
  EXPECT_EQ(trajectory.state[0], 0.0);
}

TEST(NBodyODETaylorSolver, CopiesBetweenVectorKinds) {
  const std::vector<double> v{1.5, -2, 3};
  const DVector d = num::stdToVector(v);
  ASSERT_EQ(d.dimension(), 3);
  EXPECT_EQ(d[1], -2);
  EXPECT_EQ(num::vectorToStd(d), v);
}

// Over T/N = 2π/N in 1000 steps the state agrees with rk8pd to 1e-10.
TEST(NBodyODETaylorSolver, AgreesWithGslRk8pd) {
  for (const int n : {3, 10}) {
    for (const double force : {1.0, 2.0, 1.2345678}) {
      const std::vector<double> start = separatedBodies(n, force);
      const double duration = twoPi / n;
      const std::vector<double> judge = gslFlow(start, n, force, duration, false);
      NBodyODETaylorSolver solver;
      // 1000 * n steps make up 2π, so the 1000 taken below cover 2π / n.
      solver.init(num::stdToVector(start), force, 1000 * n, 6);
      solver.integrate(1000);
      for (int i = 0; i < 4 * n; ++i)
        EXPECT_NEAR(solver.state[i], judge[i], 1e-10) << n << " bodies, force " << force;
    }
  }
}

// The derivative of the flow over T/N, as the product of the steps'
// derivatives, against rk8pd on the variational equations and against
// central differences of the solver's own flow.
TEST(NBodyODETaylorSolver, DerivativeOfTheFlowAgreesWithGslAndFiniteDifferences) {
  for (const double force : {1.0, 1.2345678}) {
    const int n = 3;
    const int d = 4 * n;
    const int steps = 1000;
    const std::vector<double> start = separatedBodies(n, force);
    NBodyODETaylorSolver solver;
    solver.init(num::stdToVector(start), force, steps * n, 6);
    DMatrix flow = DMatrix::Identity(d);
    DMatrix step(d, d);
    // A copy, because the integrator is called directly here and the solver's own state is not
    // advanced.
    DVector x = solver.state;
    for (int s = 0; s < steps; ++s) {
      x = (*solver.taylor)(x, step);
      // By the chain rule the newest step's derivative multiplies from the left; the other order
      // would give a different matrix.
      flow = step * flow;
    }
    const std::vector<double> judge =
        gslFlow(gsl_nbody::identityAppended(start), n, force, twoPi / n, true);
    // Balances the two errors of a central difference: truncation of order 1e-10 and rounding of
    // about 1e-16 / 1e-5 = 1e-11, both amplified by the flow but far below the 1e-6 allowed.
    const double delta = 1e-5;
    for (int j = 0; j < d; ++j) {
      std::vector<double> plus = start;
      std::vector<double> minus = start;
      plus[j] += delta;
      minus[j] -= delta;
      // Setting the state is enough to start again, since integrate continues from whatever it
      // holds.
      solver.state = num::stdToVector(plus);
      solver.integrate(steps);
      const DVector p = solver.state;
      solver.state = num::stdToVector(minus);
      solver.integrate(steps);
      const DVector m = solver.state;
      for (int i = 0; i < d; ++i) {
        // Row i of the judge's matrix starts at d + d * i, after the d entries of the state.
        EXPECT_NEAR(flow[i][j], judge[d + d * i + j], 1e-9) << i << "," << j;
        EXPECT_NEAR(flow[i][j], (p[i] - m[i]) / (2 * delta), 1e-6) << i << "," << j;
      }
    }
  }
}

// Chenciner and Montgomery's figure-eight of three bodies, as published with
// eight digits: it closes to 1e-6 over one period. The solver's steps cover
// 2π, so the orbit is scaled (x by λ, v by λ^(-1/2), t by λ^(3/2)) to
// period 2π.
TEST(NBodyODETaylorSolver, FigureEightClosesOverOnePeriod) {
  const double period = 6.32591398;
  // Solves λ^(3/2) = 2π / period for λ, which comes to about 0.9955.
  const double lambda = std::pow(twoPi / period, 2.0 / 3.0);
  const double x = 0.97000436, y = -0.24308753, vx = -0.93240737, vy = -0.86473146;
  // Two bodies sit opposite each other, each with minus half the velocity of the third at the
  // origin, so the total momentum is zero and the orbit does not drift.
  const double published[] = {x, y, -vx / 2, -vy / 2, -x, -y, -vx / 2, -vy / 2, 0, 0, vx, vy};
  DVector start(12);
  for (int i = 0; i < 12; ++i)
    start[i] = published[i] * (i % 4 < 2 ? lambda : 1 / std::sqrt(lambda));
  NBodyODETaylorSolver solver;
  solver.init(start, 1.0, 3000, 6);
  solver.integrate(3000);
  for (int i = 0; i < 12; ++i) {
    // Undoes the scaling, so that the error is measured in the published units.
    const double back = i % 4 < 2 ? lambda : 1 / std::sqrt(lambda);
    EXPECT_NEAR(solver.state[i] / back, published[i], 1e-6) << i;
  }
}

} // namespace
