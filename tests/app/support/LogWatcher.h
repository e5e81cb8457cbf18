#pragma once
// Follows the program's "log.txt" while it runs: each wait returns the first
// new line that holds a text, so a test moves on when the program has done
// what it was asked, however fast or slow the machine.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class LogWatcher {
public:
  explicit LogWatcher(std::filesystem::path file);

  // The first line after the previous match that satisfies `accept`; lines
  // before it are passed over. Nothing when `timeout` passes or `alive`
  // turns false first.
  std::optional<std::string> waitFor(const std::function<bool(const std::string&)>& accept,
                                     std::chrono::seconds timeout,
                                     const std::function<bool()>& alive);
  std::optional<std::string> waitFor(const std::string& text, std::chrono::seconds timeout,
                                     const std::function<bool()>& alive);

  std::vector<std::string> lines(); // every whole line written so far

private:
  std::filesystem::path file;
  std::size_t next = 0; // index of the first line not yet looked at
};
