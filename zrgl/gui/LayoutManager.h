#pragma once
// The base of the layout managers, which place a container's children.

#include <vector>

namespace zrGUI {

class Component;
class Container;

// A layout knows its container and reads the container's live list of
// children, so children added later are seen by the next layout. It owns
// neither. `margin` is kept from the container's edge by the near and far
// alignments; `border` is added to every child's position and, twice, to the
// container's size.
class LayoutManager {
public:
  virtual ~LayoutManager() = default;
  virtual void doLayout() = 0;

  virtual void setMargin(int m) { margin = m; }
  virtual int getMargin() const { return margin; }
  virtual void setBorder(int b) { border = b; }
  virtual int getBorder() const { return border; }

  void setContainer(Container* c);

protected:
  Container* container = nullptr;
  const std::vector<Component*>* children = nullptr;
  int margin = 0;
  int border = 0;
};

} // namespace zrGUI
