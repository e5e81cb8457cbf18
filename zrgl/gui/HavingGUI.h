#pragma once
// The capability of a loop participant that owns a menu panel.

namespace zrGUI {

class OGLRootPanel;

class HavingGUI {
public:
  // The panel to hit-test and to give the input to; it stays owned by the
  // participant.
  virtual OGLRootPanel* getGUI() = 0;
  virtual ~HavingGUI() = default;
};

} // namespace zrGUI
