#pragma once
// The two function interfaces of the numerical library, a real function of a
// real variable and a real function of a point of R^n, with the restriction
// of the latter to one coordinate and a few ready-made functions.

#include <vector>

namespace num {

class Function {
public:
  virtual ~Function() = default;
  virtual double operator()(double t) = 0;
};

// Derived without public access, so a function of a vector can never be
// passed where a function of one variable is expected.
class FunctionRN : private Function {
public:
  ~FunctionRN() override = default;

  // A real argument does not apply to a function of a vector.
  double operator()(double t) override;

  // Kept for the derived classes; nothing calls it, and it throws at once.
  virtual void unsupported();

  virtual double operator()(const std::vector<double>& x) = 0;
};

// t -> F(x with coordinate k replaced by t), for the numerical gradient.
class FunctionRNPartial : public Function {
public:
  explicit FunctionRNPartial(FunctionRN* f) : function(f) {}

  // Throws std::runtime_error, changing nothing, unless 0 <= k < x.size().
  void setArg(int k, const std::vector<double>& x);

  // Valid only after a successful setArg; the stored point keeps t.
  double operator()(double t) override;

  int index = 0;
  std::vector<double> point;
  FunctionRN* function;
};

class FuncSin : public Function {
public:
  double operator()(double x) override;
};

class FuncSqr : public Function {
public:
  double operator()(double x) override;
};

class FuncCube : public Function {
public:
  double operator()(double x) override;
};

// f(s*x) times an amplitude that runs linearly from A0 at x0 to A1 at x1 and
// goes on linearly outside [x0, x1].
class LinScaleFunction : public Function {
public:
  double operator()(double x) override;
  void setCos();
  void setSin();

  double (*f)(double) = nullptr;
  double x0 = 0.0;
  double x1 = 1.0;
  double s = 1.0;
  double A0 = 1.0;
  double A1 = 1.0;
};

} // namespace num
