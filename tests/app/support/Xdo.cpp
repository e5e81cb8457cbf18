/*
 * Builds xdotool command lines and runs them through the shell, blocking until each one ends. A
 * pointer gesture is first collected as one script, so a single xdotool process plays its motions
 * and button events in order; keys and text take the same route through run. The two window
 * queries start their own commands, since one needs a time limit and the other needs the output.
 * Failures are reported as std::runtime_error.
 */
#include "tests/app/support/Xdo.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

// SDL drops a key that repeats within a few milliseconds.
constexpr const char* keyDelay = "--delay 30";
constexpr int windowTimeoutSeconds = 120;
// Lets the program read each motion as its own event.
constexpr const char* motionPause = "sleep 0.01";

void run(const std::string& arguments) {
  std::ostringstream command;
  command << "xdotool " << arguments;
  if (std::system(command.str().c_str()) != 0) {
    throw std::runtime_error("failed: " + command.str());
  }
}

// Only appends to the script, so click and drag can chain further steps after it. The sleep is
// xdotool's own command and runs inside the chain.
void moveTo(std::ostream& script, int x, int y) {
  script << " mousemove " << x << ' ' << y << ' ' << motionPause;
}

} // namespace

namespace xdo {

void waitForWindow(const std::string& name) {
  // A window that never comes would keep xdotool waiting for ever.
  std::ostringstream command;
  // When time runs out, timeout exits with a nonzero status, which becomes the exception below.
  command << "timeout " << windowTimeoutSeconds << " xdotool search --sync --onlyvisible --name '"
          << name << "' >/dev/null";
  if (std::system(command.str().c_str()) != 0) throw std::runtime_error("no window " + name);
}

std::string windowSize(const std::string& name) {
  std::ostringstream command;
  command << "xdotool search --onlyvisible --name '" << name << "' getwindowgeometry";
  FILE* pipe = popen(command.str().c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("failed: " + command.str());
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  pclose(pipe);
  const std::size_t at = output.find("Geometry: ");
  if (at == std::string::npos) throw std::runtime_error("no geometry: " + output);
  // From "Geometry: 800x600" and a line end this cuts out "800x600".
  const std::size_t start = at + std::string("Geometry: ").size();
  return output.substr(start, output.find('\n', start) - start);
}

void moveTo(int x, int y) {
  std::ostringstream script;
  ::moveTo(script, x, y);
  run(script.str());
}

void click(int x, int y, int button) {
  std::ostringstream script;
  ::moveTo(script, x, y);
  script << " click " << button;
  run(script.str());
}

void drag(const std::vector<std::pair<int, int>>& path) {
  if (path.empty()) return;
  std::ostringstream script;
  ::moveTo(script, path.front().first, path.front().second);
  script << " mousedown 1";
  // Starts again at the first point, so a path of one point still gives a press, a motion and a
  // release.
  for (const auto& [x, y] : path) ::moveTo(script, x, y);
  script << " mouseup 1";
  run(script.str());
}

void key(const std::string& keys) {
  std::ostringstream script;
  script << "key " << keyDelay << ' ' << keys;
  run(script.str());
}

void type(const std::string& text) {
  std::ostringstream script;
  script << "type " << keyDelay << " '" << text << "'";
  run(script.str());
}

} // namespace xdo
