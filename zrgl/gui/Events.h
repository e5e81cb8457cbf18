#pragma once
// The GUI's own event records and the two listener interfaces.
//
// The application turns window events into these records: positions are
// window pixels (y downwards) and keys are characters, not key codes.

#include <cstdint>

namespace zrGUI {

class Component;

// A button press or release. `x` and `y` are in the coordinate space of the
// receiving component's parent; containers shift a copy as it goes down.
struct MouseEvent {
  enum Button : std::int16_t { OTHER = 0, LEFT = 1, MIDDLE = 2, RIGHT = 3 };

  MouseEvent(int x, int y, std::int16_t button, std::int16_t clickCount, bool pressed)
      : x(x), y(y), button(button), clickCount(clickCount), pressed(pressed) {}

  int x;
  int y;
  std::int16_t button;     // one of Button; the wheel steps come as OTHER
  std::int16_t clickCount; // always 1; nothing reads it
  bool pressed;            // false for a release
};

// A typed character. Keys without a character (Shift, the arrows) keep their
// key code, which lies above 255.
struct KeyEvent {
  enum Key : int { BACKSPACE = 8, RETURN = 13 };

  KeyEvent(int key, bool pressed) : key(key), pressed(pressed) {}

  int key;
  bool pressed; // the application delivers presses only
};

// Told of a mouse event at a point inside `source`.
class MouseListener {
public:
  virtual void onMouse(Component* source, const MouseEvent& e) = 0;
  virtual ~MouseListener() = default;
};

// Told of every key event delivered to `source`, wherever the pointer is.
class KeyListener {
public:
  virtual void onKey(Component* source, const KeyEvent& e) = 0;
  virtual ~KeyListener() = default;
};

} // namespace zrGUI
