/*
 * Turns the program's arguments into settings or an exit status. The reader walks argv once, one
 * option per step, and stops at the first option that settles the outcome: an exit status ends the
 * loop through its condition, full screen through a true return. Arguments after that point are
 * not looked at, so "-s" counts only before "-f". Error messages go to the log, usage and version
 * texts to the given stream.
 */
#include "app/CommandLine.h"

#include <ostream>
#include <sstream>
#include <string>

namespace {

// The height is read from at most this many characters after the 'x'.
constexpr std::size_t maxHeightChars = 20;

// Leading blanks and a sign are accepted and reading stops at the first other character, so
// "600x2" gives 600. Empty text or a number too large for int fails and leaves `value` alone.
bool readInt(const std::string& text, int& value) {
  std::istringstream in(text);
  int read = 0;
  if (!(in >> read)) return false;
  value = read;
  return true;
}

class ArgumentReader {
public:
  ArgumentReader(int argc, const char* const* argv, const Logger& log, std::ostream& out)
      : argc(argc), argv(argv), log(log), out(out) {}

  CommandLine read() {
    for (index = 1; index < argc && !result.exitStatus; ++index) {
      if (readOne(argv[index])) break;
    }
    return result;
  }

private:
  // True when reading stops here without an exit ("-f").
  bool readOne(std::string_view arg) {
    if (arg == "-s") {
      readSize();
    } else if (arg == "-f" || arg == "--fullscreen") {
      result.settings.fullscreen = true;
      return true;
    } else if (arg == "-v" || arg == "--version") {
      out << versionString << std::endl;
      result.exitStatus = exitOk;
    } else if (arg == "-h" || arg == "--help") {
      printUsage(out);
      result.exitStatus = exitOk;
    } else {
      fail("Unrecognized argument: '" + std::string(arg) + "'", true);
    }
    return false;
  }

  void readSize() {
    if (index + 1 >= argc) {
      fail("Specify width and height", true);
      return;
    }
    // Stepping the index here consumes the size, so the loop goes on with the argument after it.
    const char* text = argv[++index];
    int width = 0;
    int height = 0;
    if (!parseScreenSize(text, width, height)) {
      fail(std::string("Unrecognized arguments: '-s ") + text + "'", true);
    } else if (width < StartupSettings::minWidth || height < StartupSettings::minHeight) {
      fail("Width and height can't be less than 800x600", false);
    } else if (width > StartupSettings::maxSide || height > StartupSettings::maxSide) {
      fail("Width and height can't be more than 32767x32767", false);
    } else {
      // Stored only once both numbers have passed both checks; a refused size leaves the defaults.
      result.settings.width = width;
      result.settings.height = height;
    }
  }

  void fail(const std::string& message, bool withUsage) {
    log.error("arguments", message);
    if (withUsage) printUsage(out);
    result.exitStatus = exitError;
  }

  int argc;
  const char* const* argv;
  const Logger& log;
  std::ostream& out;
  int index = 1;
  CommandLine result;
};

} // namespace

CommandLine readArguments(int argc, const char* const* argv, const Logger& log, std::ostream& out) {
  return ArgumentReader(argc, argv, log, out).read();
}

void printUsage(std::ostream& out) {
  out << "Usage: talvoro [options]\n"
         "Options:\n"
         "-s WxH             set width and height of screen\n"
         "                   not less than 800x600\n"
         "-f, --fullscreen\n"
         "-v, --version\n"
         "-h, --help\n"
      << std::endl;
}

bool parseScreenSize(const char* text, int& width, int& height) {
  const std::string whole(text);
  const std::size_t x = whole.find('x');
  const std::string widthText = x == std::string::npos ? whole : whole.substr(0, x);
  // "800X600" has no lower-case 'x', so both numbers are read from the whole text: 800 and 800.
  const std::string heightText = x == std::string::npos ? whole.substr(0, maxHeightChars)
                                                        : whole.substr(x + 1, maxHeightChars);
  return readInt(widthText, width) && readInt(heightText, height);
}
