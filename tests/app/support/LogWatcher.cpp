/*
 * Polls a growing log: each look reads the file again from the start, and an index kept between
 * calls marks where the next search begins. That index counts whole lines, so it stays right only
 * while the file is added to at its end.
 */
#include "tests/app/support/LogWatcher.h"

#include <fstream>
#include <thread>

namespace {

constexpr auto pollInterval = std::chrono::milliseconds(50);

} // namespace

LogWatcher::LogWatcher(std::filesystem::path file) : file(std::move(file)) {}

std::vector<std::string> LogWatcher::lines() {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> all;
  std::string line;
  while (std::getline(in, line)) {
    if (in.eof()) break; // a line still being written
    all.push_back(line);
  }
  return all;
}

std::optional<std::string>
LogWatcher::waitFor(const std::function<bool(const std::string&)>& accept,
                    std::chrono::seconds timeout, const std::function<bool()>& alive) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Asked before the file is read, so that a program that has just ended still gets its last
    // lines searched; the other order could miss them.
    const bool wasAlive = alive();
    const std::vector<std::string> all = lines();
    for (; next < all.size(); ++next) {
      // Steps past the match, so the next wait cannot return the same line again.
      if (accept(all[next])) return all[next++];
    }
    if (!wasAlive || std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(pollInterval);
  }
}

std::optional<std::string> LogWatcher::waitFor(const std::string& text,
                                               std::chrono::seconds timeout,
                                               const std::function<bool()>& alive) {
  return waitFor([&text](const std::string& line) { return line.find(text) != std::string::npos; },
                 timeout, alive);
}
