/*
 * Filters log messages by level and writes each accepted one as a single line to standard output,
 * to the logger's own stream, or to both. The convenience methods go through log, which tests the
 * mask and the output switches and then calls write once per destination. Mask and switches are
 * shared by all loggers, while name, stamp settings and stream belong to each one.
 */
#include "zrgl/log/Logger.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <iostream>

namespace {

const char* levelText(int level) {
  switch (level) {
  case Logger::ERROR: return "ERROR|";
  case Logger::WARN: return "WARN|";
  case Logger::INFO: return "INFO|";
  case Logger::DEBUG: return "DEBUG|";
  case Logger::SUCCESS: return "SUCCESS|";
  default: return "";
  }
}

// Width applies to one insertion only; the fill stays '0' on the stream.
void twoDigits(std::ostream& stream, int value) {
  stream << std::setfill('0') << std::setw(2) << value;
}

} // namespace

Logger::Logger(std::string name) {
  // reset clears the name, so it has to run before the name is stored.
  reset();
  this->name = std::move(name);
}

Logger Logger::forClass(std::string className) {
  Logger logger(std::move(className));
  // The pointer is copied now, so a later change of logFile does not reach this logger. The switch
  // set below is shared and stays on for every logger that has a stream.
  logger.ownStream = logFile;
  outputFlags |= TO_OWN_STREAM;
  return logger;
}

void Logger::reset() {
  name.clear();
  showDate = false;
  showTime = true;
  ownStream = nullptr;
}

void Logger::log(int level, std::string method, std::string message) const {
  // Levels are single bits: with a mask of 5 (ERROR and INFO), WARN gives 2 & 5 = 0 and is
  // dropped.
  if ((level & levelMask) == 0) return;
  if (outputFlags & TO_STDOUT) write(std::cout, level, method, message);
  if ((outputFlags & TO_OWN_STREAM) && ownStream) write(*ownStream, level, method, message);
}

void Logger::info(std::string method, std::string message) const {
  log(INFO, std::move(method), std::move(message));
}

void Logger::error(std::string method, std::string message) const {
  log(ERROR, std::move(method), std::move(message));
}

void Logger::write(std::ostream& stream, int level, const std::string& method,
                   const std::string& message) const {
  const std::time_t now = std::time(nullptr);
  write(stream, *std::localtime(&now), level, method, message);
}

void Logger::write(std::ostream& stream, const std::tm& local, int level, const std::string& method,
                   const std::string& message) const {
  if (showDate) {
    // The width is a minimum, so a tm_year of 124 prints as 2024 in full, while a tm_mon of 0
    // prints as 01.
    twoDigits(stream, local.tm_year + 1900);
    stream << '-';
    twoDigits(stream, local.tm_mon + 1);
    stream << '-';
    twoDigits(stream, local.tm_mday);
    stream << '|';
  }
  if (showTime) {
    twoDigits(stream, local.tm_hour);
    stream << ':';
    twoDigits(stream, local.tm_min);
    stream << ':';
    twoDigits(stream, local.tm_sec);
    stream << '|';
  }
  stream << levelText(level) << name << "::" << method << "| " << message << std::endl;
}

bool matchesReversed(const char* buffer, std::size_t length, const std::string& text) {
  const std::size_t m = text.size();
  const std::size_t n = std::min(length, m) - 1;
  for (std::size_t i = 0; i < n; ++i)
    if (buffer[i] != text[m - 1 - i]) return false;
  for (std::size_t j = m - 1 - n; j >= 1; --j)
    if (text[j] != buffer[n]) return false;
  return text[0] <= static_cast<signed char>(buffer[n]);
}
