// Every node kind on series whose coefficient 0 is neither 0 nor 1, against
// coefficients that owe nothing to the recurrences: those of the composed
// function, read off its values on a circle in the complex plane.

#include "numerics/ode/map/Node.h"
#include "numerics/ode/map/NodeTape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using ode::map::ConsNode;
using ode::map::Node;
using ode::map::VarNode;
using Complex = std::complex<long double>;
using Function = std::function<Complex(Complex)>;

constexpr int order = 7;

// Taylor coefficients 0 .. order-1 at t = 0 of a function analytic on the
// disc |t| <= 1, by Cauchy's integral on the circle |t| = 1/2 and the
// trapezoidal rule: c_k = mean over the points t_j of f(t_j)·t_j^-k. The rule
// errs only by the aliased terms c_(k+64m)·2^-64m, below 2^-64 of the
// function's size on |t| = 1, and its rounding grows like 2^k.
std::vector<double> cauchyCoefficients(const Function& f) {
  constexpr int points = 64;
  constexpr long double radius = 0.5L;
  std::vector<Complex> sum(order);
  for (int j = 0; j < points; ++j) {
    const long double angle = 2 * std::numbers::pi_v<long double> * j / points;
    const Complex value = f(std::polar(radius, angle));
    for (int k = 0; k < order; ++k) sum[k] += value * std::polar(std::pow(radius, -k), -k * angle);
  }
  std::vector<double> c(order);
  for (int k = 0; k < order; ++k) c[k] = static_cast<double>(sum[k].real() / points);
  return c;
}

Complex polynomial(const double* c, Complex t) {
  Complex p = 0;
  for (int k = order - 1; k >= 0; --k) p = p * t + static_cast<long double>(c[k]);
  return p;
}

// The inputs: u and v are variables with series of every degree; p and q are
// parameters, of which only coefficient 0 counts (the rest is noise that no
// node may read). On |t| <= 1, |u - 2.5| < 1.4 and |v + 1.75| < 1, so the
// logarithm, roots and powers of u and quotients by v are analytic there.
struct Inputs {
  double u[order] = {2.5, 0.7, -0.3, 0.2, 0.1, -0.05, 0.03};
  double v[order] = {-1.75, 0.4, 0.25, -0.15, 0.1, 0.05, -0.02};
  double p[order] = {1.3, 9, -9, 9, -9, 9, -9};
  double q[order] = {-0.6, -7, 7, -7, 7, -7, 7};
  Node<double>* varU() { return new VarNode<double>(order, u, 0); }
  Node<double>* varV() { return new VarNode<double>(order, v, 1); }
  Node<double>* parP() { return new VarNode<double>(order, p, 2); }
  Node<double>* parQ() { return new VarNode<double>(order, q, 3); }
  Complex U(Complex t) const { return polynomial(u, t); }
  Complex V(Complex t) const { return polynomial(v, t); }
};

const Inputs in;
Complex U(Complex t) { return in.U(t); }
Complex V(Complex t) { return in.V(t); }
constexpr double literal = -1.7;

Node<double>* power(Inputs& x, double exponent) {
  return new ode::map::PowNode<double>(order, x.varU(), new ConsNode<double>(order, exponent));
}

Function constant(long double c) {
  return [c](Complex) { return Complex(c); };
}

struct Case {
  std::string name;
  std::function<Node<double>*(Inputs&)> build;
  Function value;
  Function companion = {}; // what SinNode and CosNode write into their right child
};

std::vector<Case> cases() {
  using namespace ode::map;
  const long double p = in.p[0];
  const long double q = in.q[0];
  const long double c = literal;
  return {
      {"SumNode u+v", [](Inputs& x) { return new SumNode<double>(order, x.varU(), x.varV()); },
       [](Complex t) { return U(t) + V(t); }},
      {"DifNode u-v", [](Inputs& x) { return new DifNode<double>(order, x.varU(), x.varV()); },
       [](Complex t) { return U(t) - V(t); }},
      {"MulNode u*v", [](Inputs& x) { return new MulNode<double>(order, x.varU(), x.varV()); },
       [](Complex t) { return U(t) * V(t); }},
      {"DivNode u/v", [](Inputs& x) { return new DivNode<double>(order, x.varU(), x.varV()); },
       [](Complex t) { return U(t) / V(t); }},
      {"ExpNode exp(u)", [](Inputs& x) { return new ExpNode<double>(order, x.varU()); },
       [](Complex t) { return std::exp(U(t)); }},
      {"LogNode log(u)", [](Inputs& x) { return new LogNode<double>(order, x.varU()); },
       [](Complex t) { return std::log(U(t)); }},
      {"SqrNode u^2", [](Inputs& x) { return new SqrNode<double>(order, x.varU()); },
       [](Complex t) { return U(t) * U(t); }},
      {"SqrtNode sqrt(u)", [](Inputs& x) { return new SqrtNode<double>(order, x.varU()); },
       [](Complex t) { return std::sqrt(U(t)); }},
      {"SinNode sin(u)",
       [](Inputs& x) {
         return new SinNode<double>(order, x.varU(), new ConsNode<double>(order, 1));
       },
       [](Complex t) { return std::sin(U(t)); }, [](Complex t) { return std::cos(U(t)); }},
      {"CosNode cos(u)",
       [](Inputs& x) {
         return new CosNode<double>(order, x.varU(), new ConsNode<double>(order, 1));
       },
       [](Complex t) { return std::cos(U(t)); }, [](Complex t) { return std::sin(U(t)); }},
      {"PowNode u^1.5", [](Inputs& x) { return power(x, 1.5); },
       [](Complex t) { return std::pow(U(t), 1.5L); }},
      {"PowNode u^-0.5", [](Inputs& x) { return power(x, -0.5); },
       [](Complex t) { return std::pow(U(t), -0.5L); }},
      {"PowNode u^(1/3)", [](Inputs& x) { return power(x, 1.0 / 3); },
       [](Complex t) { return std::pow(U(t), static_cast<long double>(1.0 / 3)); }},
      {"PowNode u^3", [](Inputs& x) { return power(x, 3); },
       [](Complex t) { return U(t) * U(t) * U(t); }},
      {"PowNode u^-2", [](Inputs& x) { return power(x, -2); },
       [](Complex t) { return 1.0L / (U(t) * U(t)); }},
      {"PowNode u^1", [](Inputs& x) { return power(x, 1); }, U},
      {"MulConsNode c*u",
       [](Inputs& x) { return new MulConsNode<double>(order, x.varU(), literal); },
       [c](Complex t) { return c * U(t); }},
      {"MulParamNode u*p",
       [](Inputs& x) { return new MulParamNode<double>(order, x.varU(), x.parP()); },
       [p](Complex t) { return U(t) * p; }},
      {"MulParamParamNode p*q",
       [](Inputs& x) { return new MulParamParamNode<double>(order, x.parP(), x.parQ()); },
       constant(p * q)},
      {"MulConsParamNode c*p",
       [](Inputs& x) { return new MulConsParamNode<double>(order, x.parP(), literal); },
       constant(c * p)},
      {"DivConsByParamNode c/p",
       [](Inputs& x) { return new DivConsByParamNode<double>(order, x.parP(), literal); },
       constant(c / p)},
  };
}

// Each coefficient to within 1e-14 of the largest one (or of 1).
void expectSeries(const double* got, const std::vector<double>& want, const std::string& what) {
  double scale = 1.0;
  for (double c : want) scale = std::max(scale, std::abs(c));
  for (int k = 0; k < order; ++k) EXPECT_NEAR(got[k], want[k], 1e-14 * scale) << what << " k=" << k;
}

TEST(Recurrences, EveryKindAgreesWithTheCauchyIntegralOfItsFunction) {
  for (const Case& c : cases()) {
    Inputs x;
    Node<double>* root = c.build(x);
    ++root->links;
    const std::vector<double> want = cauchyCoefficients(c.value);
    const std::vector<double> wantCompanion =
        c.companion ? cauchyCoefficients(c.companion) : std::vector<double>();

    // The tape first: it keeps series of its own, and the nodes' arrays
    // still hold zeros.
    ode::map::NodeTape tape;
    tape.build({{root}}, order);
    for (int k = 0; k < order; ++k) tape.evaluate(k, tape.size());
    expectSeries(tape.series(root), want, c.name + " by the tape");
    if (c.companion)
      expectSeries(tape.series(root->right), wantCompanion, c.name + "'s companion by the tape");

    for (int k = 0; k < order; ++k) (*root)(k);
    expectSeries(root->coefficients, want, c.name + " by the nodes");
    if (c.companion)
      expectSeries(root->right->coefficients, wantCompanion, c.name + "'s companion by the nodes");
    ode::map::release(root);
  }
}

} // namespace
