#pragma once
// A widget whose drawing is left out, so that its logic is tested without a
// window.

namespace zrGUI::fakes {

template <typename Widget> class Undrawn : public Widget {
public:
  using Widget::Widget;
  void drawAt(int /*x*/, int /*y*/) override {}
};

} // namespace zrGUI::fakes
