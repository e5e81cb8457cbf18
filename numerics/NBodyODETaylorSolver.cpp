/*
 * Turns the planar n-body equations into formula text and advances the state along them in fixed
 * Taylor steps. Both init overloads set the parameters and end in rebuild, which generates the
 * text, compiles it into a map and hands that map to the integrator. integrate calls rebuild again
 * before stepping, so changes to the public fields take effect there.
 */
#include "numerics/NBodyODETaylorSolver.h"

#include "numerics/FourierInverse.h"

#include <sstream>
#include <stdexcept>

namespace num {

namespace {

// Every number of the formula text is written to this many significant digits.
constexpr int digits = 20;

// The initial -1 matches no body count that genNBodyMapCode accepts, so the first call generates
// its text.
struct GeneratedText {
  int bodies = -1;
  double alpha = -1.0;
  std::string text;
};

} // namespace

// The step is always 2π/steps, whatever the period field says.
NBodyODETaylorSolver::NBodyODETaylorSolver() : step(kTwoPi / steps), period(kTwoPi), state(4) {}

void NBodyODETaylorSolver::init(int n, double newAlpha, int newSteps, int newOrder) {
  if (n <= 1) throw std::runtime_error("NBodyODETaylorSolver::init() - need at least 2 bodies\n");
  bodies = n;
  state.resize(4 * n);
  order = newOrder;
  period = kTwoPi;
  steps = newSteps;
  step = kTwoPi / newSteps;
  alpha = newAlpha;
  rebuild();
}

void NBodyODETaylorSolver::init(const ode::vectalg::Vector<double>& newState, double newAlpha,
                                int newSteps, int newOrder) {
  const int n = newState.dimension();
  if (n < 4 || n % 4 != 0)
    throw std::runtime_error("NBodyODETaylorSolver::init() - wrong parameters\n");
  const ode::vectalg::Vector<double> copy = newState; // newState may be our own state
  // This call resizes state and builds the map, so the saved coordinates go in only afterwards.
  init(n / 4, newAlpha, newSteps, newOrder);
  state = copy;
}

void NBodyODETaylorSolver::rebuild() {
  // The pointer tests force a build on first use, and again after one that threw, since both are
  // reset before building. Parameters are compared exactly, so the smallest change in alpha or
  // step rebuilds.
  if (map && taylor && bodies == builtBodies_ && alpha == builtAlpha_ && order == builtOrder_ &&
      step == builtStep_)
    return;
  taylor.reset(); // it borrows the map
  map.reset();
  const std::string text = genNBodyMapCode(bodies, alpha);
  map = std::make_unique<Map>(text, 0);
  taylor = std::make_unique<Taylor>(map.get(), order, step);
  builtBodies_ = bodies;
  builtAlpha_ = alpha;
  builtOrder_ = order;
  builtStep_ = step;
}

void NBodyODETaylorSolver::integrate(int k) {
  rebuild();
  for (int i = 0; i < k; ++i) state = (*taylor)(state);
}

std::string NBodyODETaylorSolver::genPairTerm(int i, int j, char letter, double alpha) {
  std::ostringstream out;
  out.precision(digits);
  // The exponent applies to the squared distance, hence half of alpha + 2. For i=1, j=2, letter x
  // and alpha 1 this gives (x1-x2)/(((x1-x2)^2+(y1-y2)^2)^1.5).
  out << "(" << letter << i << "-" << letter << j << ")/(((x" << i << "-x" << j << ")^2+(y" << i
      << "-y" << j << ")^2)^" << alpha * 0.5 + 1.0 << ")";
  return out.str();
}

std::string NBodyODETaylorSolver::genNBodyMapCode(int n, double alpha) {
  if (n <= 1)
    throw std::runtime_error(
        "NBodyODETaylorSolver::genNBodyMapCode() - n should be greten than 1\n");
  // A negative zero is the exponent 0: its sign would be written as "--0".
  if (alpha == 0) alpha = 0.0;
  // One text is kept for all solvers, so alternating between two parameter sets regenerates it
  // each time.
  static GeneratedText cache;
  if (n == cache.bodies && alpha == cache.alpha) return cache.text;
  std::ostringstream out;
  out.precision(digits);
  out << "var:";
  // Variables and the functions below follow the layout of state, so function k is the derivative
  // of variable k.
  for (int k = 1; k <= n; ++k)
    out << (k > 1 ? "," : "") << "x" << k << ",y" << k << ",vx" << k << ",vy" << k;
  out << ";fun:";
  for (int i = 1; i <= n; ++i) {
    out << "vx" << i << ",vy" << i;
    for (const char letter : {'x', 'y'}) {
      out << ",-" << alpha << "*(";
      bool first = true;
      for (int j = 1; j <= n; ++j) {
        // A body paired with itself would divide zero by zero. With n at least 2, one term always
        // remains inside the parentheses.
        if (j == i) continue;
        out << (first ? "" : "+") << genPairTerm(i, j, letter, alpha);
        first = false;
      }
      out << ")";
    }
    if (i != n) out << ",";
  }
  out << ";";
  cache = {n, alpha, out.str()};
  return cache.text;
}

std::vector<double> vectorToStd(const ode::vectalg::Vector<double>& v) {
  return {v.begin(), v.end()};
}

ode::vectalg::Vector<double> stdToVector(const std::vector<double>& v) {
  return ode::vectalg::Vector<double>(static_cast<int>(v.size()), v.data());
}

} // namespace num
