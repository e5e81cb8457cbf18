/*
 * Passes small bodies to runLogged with a logger pointed at a string stream, then checks the
 * returned status and the captured text. A body that throws must give status 1 and an ERROR line,
 * while one that returns keeps its own status.
 */
#include "app/EscapeGuard.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

struct Logged {
  int status;
  std::string text;
};

Logged run(const std::function<int()>& body) {
  std::ostringstream stream;
  Logger log("main");
  log.ownStream = &stream;
  // Logger::outputFlags is static and outlives this logger, so the old value is put back below;
  // otherwise later tests in the same process would run with the changed output.
  const int oldFlags = Logger::outputFlags;
  Logger::outputFlags = Logger::TO_OWN_STREAM;
  const int status = runLogged(log, body);
  Logger::outputFlags = oldFlags;
  return {status, stream.str()};
}

TEST(EscapeGuard, WhateverEscapesIsLoggedAndEndsWithOne) {
  const Logged error =
      run([]() -> int { throw std::runtime_error("Gauss elimination: singular matrix\n"); });
  EXPECT_EQ(error.status, 1);
  EXPECT_NE(
      error.text.find("|ERROR|main::main| unexpected error: Gauss elimination: singular matrix\n"),
      std::string::npos)
      << error.text;
  const Logged code = run([]() -> int { throw 3; });
  EXPECT_EQ(code.status, 1);
  EXPECT_NE(code.text.find("|ERROR|main::main| unexpected error code 3\n"), std::string::npos);
  const Logged other = run([]() -> int { throw 2.5; });
  EXPECT_EQ(other.status, 1);
  EXPECT_NE(other.text.find("|ERROR|main::main| unexpected error\n"), std::string::npos);
}

TEST(EscapeGuard, ANormalEndKeepsItsStatusAndLogsNothing) {
  EXPECT_EQ(run([] { return 0; }).status, 0);
  const Logged usage = run([] { return 1; });
  EXPECT_EQ(usage.status, 1);
  EXPECT_EQ(usage.text, "");
}

} // namespace
