// The vector entries of the data file, and the check of a loaded record.
#include "engine/NBodyData.h"

#include "engine/EngineLimits.h"

#include <istream>
#include <streambuf>
#include <string>

namespace {

// The part of one word of a vector entry still to be read, taken from the
// front in place. Each step costs the length of what it reads or looks past,
// so that a long vector written without blanks is read in one pass.
class WordRest : std::streambuf {
public:
  WordRest() : numbers_(this) {}

  void assign(std::string word) {
    word_ = std::move(word);
    at_ = 0;
    bracket_ = word_.find(']');
    comma_ = word_.find(',');
  }
  bool empty() const { return at_ == word_.size(); }
  bool startsWith(char c) const { return !empty() && word_[at_] == c; }
  void skip() { ++at_; }
  std::string text() const { return word_.substr(at_); }

  // Whether a "]" lies ahead with no "," before it, and whether it comes first.
  bool closed() { return ahead(']', bracket_) != npos && ahead(',', comma_) > bracket_; }
  bool atBracket() { return ahead(']', bracket_) == at_; }

  // A number from the front, read as a stream reads one; on success the
  // rest follows it.
  bool number(double& value) {
    char* begin = word_.data();
    setg(begin, begin + at_, begin + word_.size());
    numbers_.clear();
    if (!(numbers_ >> value)) return false;
    at_ = static_cast<std::size_t>(gptr() - begin);
    return true;
  }

private:
  static constexpr std::size_t npos = std::string::npos;

  // The first c at or after the front. `found` holds the first c at or after
  // some earlier front, which stays the answer until the front passes it.
  std::size_t ahead(char c, std::size_t& found) const {
    if (found != npos && found < at_) found = word_.find(c, at_);
    return found;
  }

  std::string word_;
  std::size_t at_ = 0;
  std::size_t bracket_ = npos;
  std::size_t comma_ = npos;
  std::istream numbers_;
};

} // namespace

// `[ v0, v1 ... ]`, possibly over several lines; commas are optional, a comma
// before "]" is accepted, and only ";" may follow the "]" in its word.
void NBodyData::loadVector(std::istream& in, const std::string& text, std::vector<double>& value) {
  value.clear();
  std::string word = text;
  if (word.find('[') == std::string::npos) {
    word.clear();
    in >> word;
  }
  if (word.find('[') == std::string::npos) {
    log.error("loadData", "Can't find '[' character - begin of vector");
    throw kFileSyntax;
  }
  WordRest current;
  current.assign(word.substr(word.find('[') + 1));
  bool closed = false;
  do {
    if (current.empty()) {
      if (!(in >> word)) word.clear();
      current.assign(std::move(word));
    }
    if (current.startsWith(',')) current.skip();
    if (current.empty()) continue;
    closed = current.closed();
    double number = 0.0;
    if (current.number(number)) {
      value.push_back(number);
    } else if (!(closed && current.atBracket())) {
      log.error("loadData", "Can't parse real number: " + current.text());
      throw kFileSyntax;
    }
  } while (!closed && (!current.empty() || in.good()));
  const std::string rest = current.text();
  const std::size_t bracket = rest.find(']');
  if (bracket == std::string::npos) {
    log.error("loadData", "Can't find ']' character - end of vector");
    throw kFileSyntax;
  }
  for (const char ch : rest.substr(bracket + 1))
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
