#include "tests/app/support/ClosureCheck.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_odeiv2.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

constexpr double tolerance = 1e-14;
constexpr double firstStep = 1e-6;
constexpr int valuesPerBody = 4;

std::vector<double> parseVector(const std::string& text) {
  const std::size_t open = text.find('[');
  const std::size_t close = text.find(']');
  if (open == std::string::npos || close == std::string::npos) {
    throw std::runtime_error("vector without brackets: " + text);
  }
  std::string inside = text.substr(open + 1, close - open - 1);
  for (char& c : inside) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(inside);
  std::vector<double> values;
  for (double v = 0; in >> v;) values.push_back(v);
  return values;
}

// x_i'' = -a sum_j (x_i - x_j) / r_ij^(a + 2), the field of the potential
// 1/r^a with unit masses; a = 1 is Newtonian gravity.
int field(double, const double state[], double rate[], void* parameters) {
  const SavedProblem& problem = *static_cast<const SavedProblem*>(parameters);
  const double exponent = problem.force / 2 + 1;
  for (int i = 0; i < problem.N; ++i) {
    const double* body = state + valuesPerBody * i;
    double ax = 0;
    double ay = 0;
    for (int j = 0; j < problem.N; ++j) {
      if (j == i) continue;
      const double dx = body[0] - state[valuesPerBody * j];
      const double dy = body[1] - state[valuesPerBody * j + 1];
      const double denominator = std::pow(dx * dx + dy * dy, exponent);
      ax -= problem.force * dx / denominator;
      ay -= problem.force * dy / denominator;
    }
    double* out = rate + valuesPerBody * i;
    out[0] = body[2];
    out[1] = body[3];
    out[2] = ax;
    out[3] = ay;
  }
  return GSL_SUCCESS;
}

} // namespace

SavedProblem readSavedProblem(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  SavedProblem problem;
  for (std::string line; std::getline(in, line);) {
    const std::size_t equals = line.find('=');
    if (line.empty() || line[0] == '%' || equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    key.erase(key.find_last_not_of(' ') + 1);
    const std::string value = line.substr(equals + 1);
    if (key == "N") problem.N = std::stoi(value);
    if (key == "force") problem.force = std::stod(value);
    if (key == "period") problem.period = std::stod(value);
    if (key == "conditions") problem.conditions = parseVector(value);
  }
  return problem;
}

double closureError(const SavedProblem& problem) {
  const std::size_t size = valuesPerBody * static_cast<std::size_t>(problem.N);
  if (problem.N < 2 || problem.conditions.size() != size) {
    throw std::runtime_error("the file holds no conditions for its N");
  }
  SavedProblem copy = problem;
  gsl_odeiv2_system system = {field, nullptr, size, &copy};
  gsl_odeiv2_driver* driver = gsl_odeiv2_driver_alloc_y_new(&system, gsl_odeiv2_step_rk8pd,
                                                            firstStep, tolerance, tolerance);
  std::vector<double> state = problem.conditions;
  double t = 0;
  const int status = gsl_odeiv2_driver_apply(driver, &t, problem.period / problem.N, state.data());
  gsl_odeiv2_driver_free(driver);
  if (status != GSL_SUCCESS) throw std::runtime_error("GSL integration failed");
  double sum = 0;
  for (std::size_t k = 0; k < size; ++k) {
    const std::size_t from = (k + size - valuesPerBody) % size; // slot k holds body k-1
    const double d = problem.conditions[k] - state[from];
    sum += d * d;
  }
  return std::sqrt(sum);
}
