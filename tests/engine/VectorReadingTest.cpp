// The data file's vectors are read in one pass whether or not blanks stand
// between their numbers. The work is measured in bytes allocated, which for
// a reader that copied the rest of a word for every number grows with the
// square of the word's length.

#include "engine/NBodyData.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string conditionsEntry(int values, bool blanks) {
  std::string text = blanks ? "conditions = [ " : "conditions=[";
  for (int i = 0; i < values; ++i) {
    if (i > 0) text += blanks ? ", " : ",";
    text += "1.23456789012345678e-01";
  }
  return text + (blanks ? " ]\n" : "]\n");
}

// Bytes allocated while the text of `values` numbers is parsed into a fresh
// record.
std::size_t bytesToParse(const std::string& text, int values) {
  NBodyData reader, target;
  std::istringstream in(text);
  allocation_counter::restart();
  reader.readData(in, "vector", target);
  const std::size_t bytes = allocation_counter::counted().bytes;
  EXPECT_EQ(target.conditions.size(), static_cast<std::size_t>(values));
  return bytes;
}

TEST(VectorReading, ACompactVectorTakesNoMoreWorkThanOneWithBlanks) {
  for (const int values : {400, 8000}) {
    const std::string compact = conditionsEntry(values, false);
    const std::size_t compactBytes = bytesToParse(compact, values);
    const std::size_t blanksBytes = bytesToParse(conditionsEntry(values, true), values);
    EXPECT_LT(compactBytes, 2 * blanksBytes) << values << " values";
    EXPECT_LT(compactBytes, 10 * compact.size()) << values << " values";
  }
}

} // namespace
