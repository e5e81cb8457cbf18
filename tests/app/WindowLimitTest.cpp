// The largest window the program opens: the largest that its OpenGL context
// draws, as the context on the test's own display reports it.

#include "app/CommandLine.h"
#include "tests/app/support/AppFixture.h"
#include "tests/app/support/ChildProcess.h"
#include "tests/app/support/LogWatcher.h"

#include <GL/gl.h>

#include <array>
#include <string>

namespace {

using WindowLimit = AppFixture;

constexpr auto timeout = std::chrono::seconds(120);

struct Start {
  std::string line; // the first log line that tells how the start went
  std::optional<int> status;
};

// Starts the program with the size text until its log tells whether the
// window opened (the context's description) or not (an error). An open
// window is closed then; after an error the program must end by itself.
Start startAt(const std::string& size, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  ChildProcess program(TALVORO_BINARY, {"-s", size}, folder);
  LogWatcher log(folder / "log.txt");
  const auto failed = [](const std::string& line) {
    return line.find("|ERROR|") != std::string::npos;
  };
  const auto tells = [&](const std::string& line) {
    return failed(line) || line.find("OpenGLVersion: ") != std::string::npos;
  };
  Start start;
  start.line = log.waitFor(tells, timeout, [&] { return program.running(); }).value_or("");
  if (!failed(start.line)) program.terminate();
  start.status = program.wait(timeout);
  return start;
}

TEST_F(WindowLimit, AWindowTallerThanTheContextDrawsIsRefused) {
  std::array<GLint, 2> largest = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest.data());
  const int limit = largest[1];
  ASSERT_GT(limit, 0);
  if (limit >= StartupSettings::maxSide) GTEST_SKIP() << "the command line refuses first";
  const std::string refusal = "|ERROR|zrGamePart::OGLInit| Width and height can't be more than " +
                              std::to_string(largest[0]) + "x" + std::to_string(limit) +
                              " with this OpenGL";
  struct Case {
    int height;
    std::string line;
    int status;
  };
  const Case cases[] = {{limit + 1, refusal, 1},
                        {limit, "|INFO|zrGamePart::OGLInit| OpenGLVersion: ", 0}};
  for (const Case& c : cases) {
    const std::string size = "800x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    const Start start = startAt(size, folder / size);
    EXPECT_NE(start.line.find(c.line), std::string::npos) << start.line;
    EXPECT_EQ(start.status, c.status);
  }
}

} // namespace
