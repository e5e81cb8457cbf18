#pragma once
// The user's hands: pointer and keyboard input through xdotool on the test's
// X display. Without a window manager the program's window sits at 0,0, so
// window pixels are screen pixels, and it takes keys while the pointer is
// inside it.

#include <string>
#include <utility>
#include <vector>

namespace xdo {

// Returns when a visible window of that name is on the display.
void waitForWindow(const std::string& name);
// "WIDTHxHEIGHT" of the visible window of that name.
std::string windowSize(const std::string& name);
void moveTo(int x, int y);
void click(int x, int y, int button = 1);
// Presses the left button at the first point, moves through the others and
// releases it at the last one.
void drag(const std::vector<std::pair<int, int>>& path);
// One key or chord in xdotool's names: "ctrl+2", "F12", "Return".
void key(const std::string& keys);
void type(const std::string& text);

} // namespace xdo
