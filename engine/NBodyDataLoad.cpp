// Reading the data file: whitespace-separated words, "%" comments to the end
// of the line, entries `key = value` with optional blanks around "=", and an
// optional ";" at the end of a line. The reader fills a fresh record and
// validates it; only then is the working record replaced, all at once.
#include "engine/NBodyData.h"

#include <iostream>
#include <sstream>
#include <string>

namespace {

// An empty result tells the caller that the value is not in this word and must come from the
// stream: `N=3` gives "3", `N=` gives nothing.
std::string afterFirst(const std::string& text, char c) {
  const std::size_t at = text.find(c);
  return at == std::string::npos ? std::string() : text.substr(at + 1);
}

// A scalar from the value text, whatever follows it there being ignored, or,
// when the text is empty, from the stream.
template <class Number> void loadScalar(std::istream& in, const std::string& text, Number& value) {
  // `N=3;` arrives as the text "3;" and its ";" is dropped here, while `N = 3;` is read from the
  // stream, which leaves the ";" to checkRestOfLine.
  if (text.empty()) {
    if (!(in >> value)) throw NBodyData::kFileSyntax;
  } else if (std::istringstream words(text); !(words >> value)) {
    throw NBodyData::kFileSyntax;
  }
}

// Stopping at "\r" is enough for a line ended by "\r\n": the "\n" left behind is white space that
// the next word read skips.
void skipLine(std::istream& in) {
  for (int c = in.get(); c != EOF && c != '\n' && c != '\r'; c = in.get()) {
  }
}

} // namespace

void NBodyData::readData(std::istream& in, const std::string& name, NBodyData& target) {
  // Counts comments and entries, not physical lines: blank lines add nothing and a vector spread
  // over five lines counts once. It rises only after an entry succeeds, so on a throw it is the
  // number of the failing one.
  int counter = 1;
  try {
    std::string word;
    while (in >> word) {
      if (word[0] == '%')
        skipLine(in);
      else
        loadVariable(in, word, target);
      ++counter;
    }
  } catch (int code) {
    std::string message = "Failed to load file='" + name + "'";
    if (code == kFileSyntax)
      message += " because of incorect syntax on not empty line " + std::to_string(counter);
    log.error("loadData", message);
    throw;
  }
  // The word loop ends alike at the end of input and on a read error; the bad bit tells them
  // apart.
  if (in.bad()) {
    log.error("fileLoadData", "Can't read file: \"" + name + "\"");
    throw kFileUnusable;
  }
  // Called outside the try, so its kFileInconsistent goes straight to fileLoadData, which logs the
  // file name for that code.
  validateLoaded(target);
}

void NBodyData::loadVariable(std::istream& in, const std::string& word, NBodyData& target) {
  std::string key = word;
  std::string value;
  if (word.find('=') != std::string::npos) {
    key = word.substr(0, word.find('='));
    value = afterFirst(word, '=');
  } else {
    std::string next;
    in >> next;
    // At the end of input next stays empty, so a key standing alone fails here too.
    if (next.find('=') == std::string::npos) {
      log.error("loadData", "Can't find '=' character");
      throw kFileSyntax;
    }
    value = afterFirst(next, '=');
  }
  // A key that matches no branch stores nothing and raises no error here; a repeated key
  // overwrites the earlier value.
  try {
    if (key == "N")
      loadInt(in, value, target.N);
    else if (key == "force")
      loadReal(in, value, target.force);
    else if (key == "period")
      loadReal(in, value, target.period);
    else if (key == "curve_x")
      loadVector(in, value, target.curve_x);
    else if (key == "curve_y")
      loadVector(in, value, target.curve_y);
    else if (key == "minFourierDegree")
      loadInt(in, value, target.minFourierDegree);
    else if (key == "fourier_approx_x")
      loadVector(in, value, target.fourier_approx_x);
    else if (key == "fourier_approx_y")
      loadVector(in, value, target.fourier_approx_y);
    else if (key == "minimize_fourier_x")
      loadVector(in, value, target.minimize_fourier_x);
    else if (key == "minimize_fourier_y")
      loadVector(in, value, target.minimize_fourier_y);
    else if (key == "maxFourierDegree")
      loadInt(in, value, target.maxFourierDegree);
    else if (key == "deltaActionFourierIncrease")
      loadReal(in, value, target.deltaActionFourierIncrease);
    else if (key == "conditions")
      loadVector(in, value, target.conditions);
    else if (key == "forceStep")
      loadReal(in, value, target.forceStep);
    else if (key == "errNormForceDecrease")
      loadReal(in, value, target.errNormForceDecrease);
  } catch (int code) {
    // The loaders are not given the key, so it is logged here before readData adds the entry
    // number.
    log.error("loadData", "Failed to parse variable='" + key + "'");
    throw;
  }
  checkRestOfLine(in, key);
}

// Only blanks, tabs and ";" may follow an entry on its line.
void NBodyData::checkRestOfLine(std::istream& in, const std::string& key) {
  // `N = 3 % bodies` is refused at the "%": a comment needs a line of its own.
  for (int c = in.get(); c != EOF && c != '\n' && c != '\r'; c = in.get()) {
    if (c == ' ' || c == '\t' || c == ';') continue;
    const char ch = static_cast<char>(c);
    std::cout << "Unrecognized character=" << ch
              << " code=" << static_cast<int>(static_cast<signed char>(ch)) << "\n";
    log.error("loadData", "Unrecognized character after variable='" + key + "'" + " char='" + ch +
                              "' - only white space and ';' permited until end of line ");
    throw kFileSyntax;
  }
}

// A number too large for int fails the extraction and ends as kFileSyntax; the permitted ranges
// are left to validateLoaded.
void NBodyData::loadInt(std::istream& in, const std::string& text, int& value) {
  loadScalar(in, text, value);
}

void NBodyData::loadReal(std::istream& in, const std::string& text, double& value) {
  loadScalar(in, text, value);
}
