/*
 * Reads the "key = value" lines of a saved problem and measures through GSL how far its orbit is
 * from closing. Keys the file lacks keep their defaults, and the closure step refuses a problem
 * whose conditions do not fit its N.
 */
#include "tests/app/support/ClosureCheck.h"

#include "tests/support/GslNBody.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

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
  // Stops at the first word that is not a number and keeps the values before it, so a damaged list
  // shows up only as a wrong count in closureError.
  for (double v = 0; in >> v;) values.push_back(v);
  return values;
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
    // Cuts the blanks before the equals sign, so "N  " matches "N". For a key of blanks only, npos
    // + 1 wraps to 0 and the key becomes empty.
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
  // Three bodies need 12 values. A negative N would wrap to a huge size here, but the test for N <
  // 2 rejects it first.
  const std::size_t size = valuesPerBody * static_cast<std::size_t>(problem.N);
  if (problem.N < 2 || problem.conditions.size() != size) {
    throw std::runtime_error("the file holds no conditions for its N");
  }
  return gsl_nbody::closureError(problem.conditions, problem.force, problem.period);
}
