#pragma once
// The lines of the three help screens, one list per mode in mode order
// (sketch, minimise action, find conditions). Leading blanks are part of a
// line: two mark an explanation, four its continuation. Every screen ends
// with the same seven shortcut lines.

#include <string_view>
#include <vector>

inline constexpr int helpScreenCount = 3;

// The lines of the help of `mode`; empty for a mode outside 0 .. 2.
std::vector<std::string_view> helpLines(int mode);
