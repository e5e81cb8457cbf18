/*
 * Restricts a function of a vector to one coordinate for numerical gradients, and supplies simple
 * functions of one variable.
 */
#include "numerics/Function.h"

#include <cmath>
#include <stdexcept>

namespace num {

// Throws an int, which a handler for std::exception does not catch.
double FunctionRN::operator()(double /*t*/) { throw 0; }

void FunctionRN::unsupported() { throw -1; }

void FunctionRNPartial::setArg(int k, const std::vector<double>& x) {
  if (k < 0 || static_cast<std::size_t>(k) >= x.size())
    throw std::runtime_error(
        "FunctionRNPartial::setArg() - wrong parameters for FunctionRNPartial::setArg\n");
  index = k;
  point = x;
}

double FunctionRNPartial::operator()(double t) {
  point[static_cast<std::size_t>(index)] = t;
  return (*function)(point);
}

double FuncSin::operator()(double x) { return std::sin(x); }

double FuncSqr::operator()(double x) { return x * x; }

double FuncCube::operator()(double x) { return x * (x * x); }

double LinScaleFunction::operator()(double x) {
  // u is 0 at x0 and 1 at x1, which must differ. f starts null and has to be set before this call.
  const double u = (x - x0) / (x1 - x0);
  return f(s * x) * ((1.0 - u) * A0 + u * A1);
}

void LinScaleFunction::setCos() {
  f = [](double v) { return std::cos(v); };
}

void LinScaleFunction::setSin() {
  f = [](double v) { return std::sin(v); };
}

} // namespace num
