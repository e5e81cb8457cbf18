#pragma once
// The text of an error as the message of one log line: the engine ends its
// texts with a line break, which the log line adds itself.

#include <exception>
#include <string>

inline std::string errorText(const std::exception& error) {
  std::string text = error.what();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}
