#pragma once
// What an xterm shows after a program has written to it: its normal and its
// alternate screen, one cursor, and the switches a full-screen program turns
// (the private modes "?n" and the keypad's application mode). It knows the
// sequences that such programs write around their work and skips the rest;
// one byte takes one cell, so the text is taken to be ASCII.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TerminalModel {
public:
  enum class Buffer { normal, alternate };

  TerminalModel(int rows, int columns);

  // A sequence cut off by the end of `output` is dropped.
  void write(std::string_view output);

  // The rows of a screen, without their trailing blanks.
  std::vector<std::string> text(Buffer buffer) const;
  // The switches whose state differs from a fresh xterm's: everything off
  // but auto-wrap (?7) and the cursor shown (?25).
  std::map<std::string, bool> changedSwitches() const;

private:
  struct Cursor {
    int row = 0;
    int column = 0;
  };
  struct Screen {
    std::vector<std::string> rows;
    Cursor saved; // ESC 7 saves per screen, and ?1049 on the normal one
  };

  std::size_t escapeSequence(std::string_view output, std::size_t at);
  std::size_t controlSequence(std::string_view output, std::size_t at);
  void perform(char final, std::string_view parameters);
  void control(char byte);
  void print(char byte);
  void lineFeed();
  void moveTo(int row, int column);
  void erase(int row, int from, int to);
  void eraseDisplay(int mode);
  void setScrollRegion(int top, int bottom);
  void setMode(int number, bool on);
  bool isOn(const std::string& name) const;
  Screen& shown() { return screens[static_cast<int>(buffer)]; }

  int rows;
  int columns;
  std::array<Screen, 2> screens;
  Buffer buffer = Buffer::normal;
  Cursor cursor;
  // Set by a character written in the last column: the next one goes to
  // the start of the next row.
  bool wrapPending = false;
  int top = 0;    // scroll region, rows counted from 0
  int bottom = 0; // and inclusive
  std::map<std::string, bool> switches;
};
