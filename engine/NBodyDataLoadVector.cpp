// The vector entries of the data file, and the check of a loaded record.
#include "engine/NBodyData.h"

#include "engine/EngineLimits.h"

#include <sstream>

namespace {

// Reads a number from the start of text; on success `rest` is what follows.
bool leadingNumber(const std::string& text, double& value, std::string& rest) {
  std::istringstream in(text);
  if (!(in >> value)) return false;
  const auto at = in.tellg();
  rest = at < 0 ? std::string() : text.substr(static_cast<std::size_t>(at));
  return true;
}

} // namespace

// `[ v0, v1 ... ]`, possibly over several lines; commas are optional, a comma
// before "]" is accepted, and only ";" may follow the "]" in its word.
void NBodyData::loadVector(std::istream& in, const std::string& text, std::vector<double>& value) {
  value.clear();
  std::string current = text;
  if (current.find('[') == std::string::npos) {
    current.clear();
    in >> current;
  }
  if (current.find('[') == std::string::npos) {
    log.error("loadData", "Can't find '[' character - begin of vector");
    throw kFileSyntax;
  }
  current = current.substr(current.find('[') + 1);
  bool closed = false;
  do {
    if (current.empty() && !(in >> current)) current.clear();
    if (!current.empty() && current[0] == ',') current.erase(0, 1);
    if (current.empty()) continue;
    const std::size_t bracket = current.find(']');
    const std::size_t comma = current.find(',');
    closed = bracket != std::string::npos && (comma == std::string::npos || comma > bracket);
    double number = 0.0;
    std::string rest;
    if (leadingNumber(current, number, rest)) {
      value.push_back(number);
      current = rest;
    } else if (!(closed && bracket == 0)) {
      log.error("loadData", "Can't parse real number: " + current);
      throw kFileSyntax;
    }
  } while (!closed && (!current.empty() || in.good()));
  const std::size_t bracket = current.find(']');
  if (bracket == std::string::npos) {
    log.error("loadData", "Can't find ']' character - end of vector");
    throw kFileSyntax;
  }
  for (const char ch : current.substr(bracket + 1))
    if (ch != ';') {
      log.error("loadData", std::string("Unrecognized character after end of vector") + " char='" +
                                ch + "' - only white space and ';' permited until end of line ");
      throw kFileSyntax;
    }
}

// Besides consistency, everything a save writes must load, and nothing may
// exceed what the edit fields accept.
void NBodyData::validateLoaded(const NBodyData& loaded) {
  using namespace engine_limits;
  auto degreeOk = [](const std::vector<double>& c) {
    return c.size() % 2 == 0 && c.size() / 2 <= kMaxFourierDegree + 1u;
  };
  const std::size_t conditionValues = loaded.conditions.size();
  const char* reason = nullptr;
  if (loaded.N < 2 || loaded.N > kMaxMinimizeBodies)
    reason = "N out of range";
  else if (!(loaded.period > 0))
    reason = "period not positive";
  else if (!(loaded.force >= 0))
    reason = "negative force";
  else if (loaded.minFourierDegree < 1 || loaded.minFourierDegree > kMaxFourierDegree ||
           loaded.maxFourierDegree > kMaxFourierDegree)
    reason = "Fourier degree out of range";
  else if (loaded.curve_x.size() != loaded.curve_y.size() ||
           loaded.fourier_approx_x.size() != loaded.fourier_approx_y.size() ||
           loaded.minimize_fourier_x.size() != loaded.minimize_fourier_y.size())
    reason = "x and y vectors of different lengths";
  else if (!degreeOk(loaded.fourier_approx_x) || !degreeOk(loaded.minimize_fourier_x))
    reason = "Fourier coefficient vectors of odd length or too high a degree";
  else if (conditionValues % 4 != 0 || conditionValues == 4)
    reason = "conditions are not a whole number of at least two bodies";
  if (reason != nullptr) {
    log.error("loadData", std::string("Inconsistent data: ") + reason);
    throw kFileInconsistent;
  }
}
