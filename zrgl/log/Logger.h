#pragma once
// Time-stamped, level-tagged log lines under a class and method name.
//
// Every logging class owns one Logger named after itself. Three process-wide
// values decide what is written and where: the level mask, the output
// switches and the log stream that constructors copy into their logger.

#include <cstddef>
#include <ctime>
#include <iosfwd>
#include <string>

class Logger {
public:
  enum Level : int { ERROR = 1, WARN = 2, INFO = 4, DEBUG = 8, SUCCESS = 16 };
  enum Output : int { TO_STDOUT = 1, TO_OWN_STREAM = 2 };

  static inline int levelMask = ERROR | WARN | INFO | DEBUG | SUCCESS;
  static inline int outputFlags = TO_STDOUT;
  static inline std::ostream* logFile = nullptr;

  explicit Logger(std::string name = {});

  // A logger named `className` that also writes to the published log stream:
  // what every logging class's constructor builds.
  static Logger forClass(std::string className);

  void reset();
  void log(int level, std::string method, std::string message) const;
  void info(std::string method, std::string message) const;
  void error(std::string method, std::string message) const;
  // One line stamped with the local time now.
  void write(std::ostream& stream, int level, const std::string& method,
             const std::string& message) const;
  // One line stamped with the local time `local`.
  void write(std::ostream& stream, const std::tm& local, int level, const std::string& method,
             const std::string& message) const;

  std::string name;
  bool showDate = false;
  bool showTime = true;
  std::ostream* ownStream = nullptr;
};

// Compares the first characters of `buffer` with `text` read backwards (see
// the definition for the exact rule). Nothing in the program calls it.
bool matchesReversed(const char* buffer, std::size_t length, const std::string& text);
