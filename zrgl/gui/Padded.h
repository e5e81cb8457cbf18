#pragma once
// Extra pixels on every side of a drawn widget.

namespace zrGUI {

// `Widget` with `padding` added to each side of its size. The getters read
// it at every call, so setting it needs no resize; the subclass draws its
// content `padding` pixels in from its corner.
template <class Widget> class Padded : public Widget {
public:
  using Widget::Widget;

  int getWidth() const override { return Widget::getWidth() + 2 * padding; }
  int getHeight() const override { return Widget::getHeight() + 2 * padding; }

  void setPadding(int p) { padding = p; }

  int padding = 0;
};

} // namespace zrGUI
