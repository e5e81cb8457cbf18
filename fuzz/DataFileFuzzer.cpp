// The data-file reader, parsing and validation, on arbitrary text.
#include "engine/NBodyData.h"
#include "zrgl/log/Logger.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Swallows the reader's diagnostic line on standard output.
class NullBuffer : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static NullBuffer sink;
  static const bool quiet = [] {
    Logger::levelMask = 0;
    std::cout.rdbuf(&sink);
    return true;
  }();
  (void)quiet;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  NBodyData reader;
  NBodyData target;
  try {
    reader.readData(in, "fuzz", target);
  } catch (int) {
  }
  return 0;
}
