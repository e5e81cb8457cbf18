#pragma once
// The program's command line: the window size, full screen, and the version
// and usage texts. Reading it needs no window, so every decision is taken
// before one exists.

#include "zrgl/log/Logger.h"

#include <iosfwd>
#include <optional>
#include <string_view>

inline constexpr std::string_view versionString = "talvoro 0.0.5 (2009-09-02)";

// The statuses the program ends with: a whole run, or the version or usage
// text; an error in the arguments.
inline constexpr int exitOk = 0;
inline constexpr int exitError = 1;

struct StartupSettings {
  // The window's size when the command line names none.
  static constexpr int defaultWidth = 800;
  static constexpr int defaultHeight = 600;
  // The smallest size "-s" accepts.
  static constexpr int minWidth = 800;
  static constexpr int minHeight = 600;
  // The largest window side that X takes whole. Its requests carry a window
  // size in 16 bits, so 65536 arrives as 0 and Xlib ends the process without
  // a word; and it gives positions in a window, those of pointer events
  // among them, as signed 16-bit numbers, so no pixel past 32767 could be
  // pointed at. (A width whose scanline is too long for the display, 16384
  // pixels at 32 bits a pixel, the window refuses with an error of its own.)
  static constexpr int maxSide = 32767;

  int width = defaultWidth;
  int height = defaultHeight;
  bool fullscreen = false;
};

// What the arguments ask for: a run with these settings, or an exit with
// `exitStatus` (exitOk after the version or usage text, exitError after an
// error).
struct CommandLine {
  StartupSettings settings;
  std::optional<int> exitStatus;
};

// Errors are logged on `log` under the method name "arguments"; the version
// and usage texts go to `out`.
CommandLine readArguments(int argc, const char* const* argv, const Logger& log, std::ostream& out);

void printUsage(std::ostream& out);

// Reads "WxH"; a text without a lower-case 'x' gives a square. Characters after
// either number are ignored. On failure `width` may already be overwritten.
bool parseScreenSize(const char* text, int& width, int& height);
