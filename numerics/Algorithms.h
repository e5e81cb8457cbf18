#pragma once
// Stateless numerical routines on the function interfaces: quadrature,
// finite differences, the numerical gradient, small vector helpers, the
// Fourier fit and the data file's vector entry.

#include "numerics/Function.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace num::Algorithms {

// The `kind` arguments of integration() and differentiation().
inline constexpr int kMidpoint = 0;
inline constexpr int kTrapezoid = 1;
inline constexpr int kSimpson = 2;
inline constexpr int kForward = 10;
inline constexpr int kCentral = 11;
inline constexpr int kFivePoint = 12;

// Integral of f over [a, b]: kind 0 with n panels, kinds 1 and 2 with n
// points. Any other kind throws std::runtime_error.
double integration(double a, double b, int n, int kind, Function& f);
double integrateMidpoint(double a, double b, int n, Function& f);
double integrateTrapezoid(double a, double b, int n, Function& f);
// An even n is lowered by one, so n points form (n - 1)/2 double panels.
double integrateSimpson(double a, double b, int n, Function& f);

// f'(x) with step h by the rule of `kind` (10, 11 or 12); any other kind
// throws std::runtime_error.
double differentiation(double x, double h, int kind, Function& f);
double differentiateForward(double x, double h, Function& f);
double differentiateCentral(double x, double h, Function& f);
double differentiateFivePoint(double x, double h, Function& f);

// grad := the numerical gradient of F at x, one coordinate at a time, each
// from an unchanged copy of x: a central gradient costs 2 x.size() values.
void gradient(FunctionRN& F, const std::vector<double>& x, std::vector<double>& grad, double h,
              int kind);
// out := x - lambda * (numerical gradient of F at x).
void gradientStep(FunctionRN& F, const std::vector<double>& x, std::vector<double>& out,
                  double lambda, double h, int kind);

double dotProduct(const std::vector<double>& u, const std::vector<double>& v);
double norm(const std::vector<double>& v);
// b takes a's size; kept entries stay, new ones are 0.
void resizeLike(const std::vector<double>& a, std::vector<double>& b);

// Writes `name = [ v0, v1, ... ]` and a newline in scientific notation with
// `precision` digits; an empty vector writes nothing. The scientific flag is
// cleared afterwards and the precision stays.
void printVector(const std::string& name, const std::vector<double>& v, std::ostream& out,
                 int precision);

// out := the Fourier coefficient vector of degree M fitted to the points
// (params[i], values[i]): linear resampling at 2M + 1 equally spaced values
// over 2 pi from params[0], then discrete Fourier sums. M < 1 throws
// std::runtime_error and leaves out unchanged.
void fourierSeriesFit(const std::vector<double>& values, const std::vector<double>& params, int M,
                      std::vector<double>& out);

} // namespace num::Algorithms
