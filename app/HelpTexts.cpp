/*
 * Holds the help texts as constant tables and joins them on request. A mode number picks its own
 * table through a span, and the shared shortcut lines are appended to a new vector. The result
 * holds views of string literals, which live as long as the program, so callers may keep it
 * without copying the characters.
 */
#include "app/HelpTexts.h"

#include <array>
#include <span>

namespace {

// The seven shortcut lines that close every screen, after its own one.
constexpr std::array<std::string_view, 7> commonShortcuts = {
    "  Ctrl+Q - quit                 Ctrl+N - navigation mode",
    "  Ctrl+L - load data            Ctrl+S - save data",
    "  Ctrl+X - draw axis            Ctrl+B - bold lines",
    "  Ctrl+H - hide interfase       Ctrl+G - hide only part of interfase",
    "  Ctrl+1 - sketch mode          Ctrl+2 - minimize mode",
    "  Ctrl+3 - find condition mode  F1-F4 - help screen",
    "  F12 - save screenshot to current folder"};

// The last two entries are the shortcut heading and the mode's own shortcut. They must stay last,
// because the common shortcuts are appended right below and belong under the same heading. The
// size is written out by hand: with fewer lines than 15 the rest would be empty views shown as
// blank lines, and with more it would not compile.
constexpr std::array<std::string_view, 15> sketchHelp = {
    "This mode is for curve inputing.",
    "  Draw orbit with left mouse button. Grey line connects begin and end.",
    "  You can draw points or draw continously.",
    "  End drawing by clicking \"End drawing\" button, or by right mouse button.",
    "  Your drawing will be now red and approximation yellow.",
    "  You can start again by using left mouse button.",
    "Adjust approximation:",
    "  Use buttons \"-+1\" to setup fourier series degree",
    "Navigation:",
    "  Click \"Navigation\" button to enter navigation mode.",
    "  You can move axis by draging mouse with pressed left mouse button.",
    "  You can scale axis by draging mouse with pressed right mouse button.",
    "  ",
    "Keyboard shortcuts:",
    "  Left - fourier series -1      Right - fourier series +1"};

// With the seven common lines this screen has 25 lines; the sketch screen has 22.
constexpr std::array<std::string_view, 18> minimizeHelp = {
    "This mode is for action minimazing",
    "  Input bodies count in box on the right of \"N\" label.",
    "  Reset curve - get curve from sketch mode and initialize bodies",
    "  Force - its force of potencial, when Force=1 its Newtonian,",
    "    if Force>=2 its strong force, and it's easier to find choreographies",
    "  Step - done conjugent gradient minimization steps",
    "  Action - last computed action of trajectory",
    "  diff(Action) - last change of action",
    "  current - degree of fourier series approximation",
    "  limit - max fourier degree",
    "  inc if diff(A)< - when diff(Action) is below that number",
    "    it increases fourier degree unless its reach its limit",
    "  Minimization step - compute unless better trajectory is found",
    "  Run minimization - computes steps one after another",
    "  You can move bodies with slider which is on the bottom",
    "  ",
    "Keyboard shortcuts:",
    "  Ctrl+R - run minimization"};

// The longest screen, 21 lines of its own and 28 in all, so it is the one to check for height when
// lines are added to any table.
constexpr std::array<std::string_view, 21> findConditionsHelp = {
    "This mode is for initial conditions enhancing",
    "  Time steps - how many steps is used for Taylor method",
    "    advice: use from 100 to 16000 steps",
    "  Reset - get initial posisions from approximation",
    "    start point will be like in \"minimize action\" mode",
    "  Find best start point - golden ratio method",
    "    for finding best time shift for bodies on approximation curve",
    "    (it takes some time, up to several seconds)",
    "  Step - done steps of Newton method",
    "  Last err - norm of error of bodies positions after 2pi/N time",
    "  Force decrese if err< - force will be decresed with step value",
    "    if err is below that number",
    "  Enhance step - one step of Newton method for enhancing initial conditions",
    "    when current conditions is far from good it not makes it better",
    "    make approximation better by adding fourier degress in minimization mode",
    "  Trajectory time=2PI/N* - input for what time trajectory will be computed",
    "    when its 1 then computes trajectory between bodiesb",
    "  Compute trajectory - uses Taylor method for solving n-body problem",
    "  ",
    "Keyboard shortcuts:",
    "  Ctrl+R - run computing more accurate conditions"};

// The tables have different lengths, and a span lets one return type cover all three without a
// copy. It points into constants with static lifetime, so it stays valid after the return. The
// numbers must keep the order of the menu's mode boxes.
std::span<const std::string_view> ownLines(int mode) {
  switch (mode) {
  case 0: return sketchHelp;
  case 1: return minimizeHelp;
  case 2: return findConditionsHelp;
  default: return {};
  }
}

} // namespace

std::vector<std::string_view> helpLines(int mode) {
  const std::span<const std::string_view> own = ownLines(mode);
  // Without this return an unknown mode would give a screen of the seven common shortcuts alone
  // instead of no lines.
  if (own.empty()) return {};
  std::vector<std::string_view> lines(own.begin(), own.end());
  lines.insert(lines.end(), commonShortcuts.begin(), commonShortcuts.end());
  return lines;
}
