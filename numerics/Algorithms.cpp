/*
 * Approximates integrals, derivatives and gradients from values of a function at spaced points.
 * Two dispatchers choose the rule by its kind and refuse unknown kinds. The gradient restricts a
 * function of a vector to one coordinate at a time and hands that to the differentiation rules,
 * and the gradient step builds on the result.
 */
#include "numerics/Algorithms.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace num::Algorithms {

double integration(double a, double b, int n, int kind, Function& f) {
  switch (kind) {
  case kMidpoint: return integrateMidpoint(a, b, n, f);
  case kTrapezoid: return integrateTrapezoid(a, b, n, f);
  case kSimpson: return integrateSimpson(a, b, n, f);
  default: throw std::runtime_error("Algorithms::integration() - not implemented\n");
  }
}

double integrateMidpoint(double a, double b, int n, Function& f) {
  // With n = 0 the spacing is not finite, but the loop does not run and the result is 0.
  const double h = (b - a) / n;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += f(a + i * h + h / 2) * h;
  return sum;
}

// The spacings below are computed in double, so that no count, down to the
// smallest int, overflows on the way to a rule without panels.
double integrateTrapezoid(double a, double b, int n, Function& f) {
  const double h = (b - a) / (static_cast<double>(n) - 1);
  double sum = 0.0;
  // Each right-hand value becomes the next panel's left one, so n points cost n calls of f.
  double fL = f(a);
  for (int i = 1; i < n; ++i) {
    const double fR = f(a + i * h);
    sum += (fL + fR) * h / 2;
    fL = fR;
  }
  return sum;
}

double integrateSimpson(double a, double b, int n, Function& f) {
  // n = 6 becomes 5, which gives two double panels. The test n > 0 keeps the smallest int, which
  // is even, from overflowing.
  if (n % 2 == 0 && n > 0) --n;
  const double h = (b - a) / (static_cast<double>(n) - 1);
  double sum = 0.0;
  double fL = f(a);
  for (int i = 0; i < n / 2; ++i) {
    const double x = a + 2 * i * h;
    const double fM = f(x + h);
    const double fR = f(x + 2 * h);
    sum += (fL + 4 * fM + fR) * h / 3;
    fL = fR;
  }
  return sum;
}

double differentiation(double x, double h, int kind, Function& f) {
  switch (kind) {
  case kForward: return differentiateForward(x, h, f);
  case kCentral: return differentiateCentral(x, h, f);
  case kFivePoint: return differentiateFivePoint(x, h, f);
  default: throw std::runtime_error("Algorithms::differentiation() - not implemented\n");
  }
}

double differentiateForward(double x, double h, Function& f) {
  // One value is taken in its own statement because C++ leaves open the order of two calls in one
  // expression, and f may keep state between calls.
  const double fx = f(x + h);
  return (fx - f(x)) / h;
}

double differentiateCentral(double x, double h, Function& f) {
  const double fPlus = f(x + h);
  return (fPlus - f(x - h)) / (2 * h);
}

double differentiateFivePoint(double x, double h, Function& f) {
  const double f0 = f(x - 2 * h);
  const double f1 = f(x - h);
  const double f2 = f(x + h);
  const double f3 = f(x + 2 * h);
  // For f(x) = x the numerator is (-2 + 8 + 8 - 2)h = 12h, which gives the slope 1.
  return (f0 - 8 * f1 + 8 * f2 - f3) / (12 * h);
}

void gradient(FunctionRN& F, const std::vector<double>& x, std::vector<double>& grad, double h,
              int kind) {
  // grad must not be x itself, or later coordinates would be read from a point already
  // overwritten.
  resizeLike(x, grad);
  FunctionRNPartial partial(&F);
  for (std::size_t k = 0; k < x.size(); ++k) {
    // Copies the whole point again, which undoes the change left in the previous coordinate.
    partial.setArg(static_cast<int>(k), x);
    grad[k] = differentiation(x[k], h, kind, partial);
  }
}

void gradientStep(FunctionRN& F, const std::vector<double>& x, std::vector<double>& out,
                  double lambda, double h, int kind) {
  gradient(F, x, out, h, kind);
  // out holds the gradient until this loop replaces it entry by entry, so it must be a different
  // vector from x.
  for (std::size_t k = 0; k < x.size(); ++k) out[k] = x[k] - lambda * out[k];
}

double dotProduct(const std::vector<double>& u, const std::vector<double>& v) {
  if (u.size() != v.size())
    throw std::runtime_error("Algorithms::dotProduct() - vectors do not have same size");
  double sum = 0.0;
  for (std::size_t i = 0; i < u.size(); ++i) sum += u[i] * v[i];
  return sum;
}

double norm(const std::vector<double>& v) {
  double sum = 0.0;
  for (const double value : v) sum += value * value;
  return std::sqrt(sum);
}

void resizeLike(const std::vector<double>& a, std::vector<double>& b) { b.resize(a.size(), 0.0); }

void printVector(const std::string& name, const std::vector<double>& v, std::ostream& out,
                 int precision) {
  // Returns before v[0] is read and before the stream's format is changed.
  if (v.empty()) return;
  out << name << " = [ ";
  out.setf(std::ios::scientific, std::ios::floatfield);
  out.precision(precision);
  out << v[0];
  for (std::size_t i = 1; i < v.size(); ++i) out << ", " << v[i];
  out << " ]" << std::endl;
  out.unsetf(std::ios::scientific);
}

} // namespace num::Algorithms
