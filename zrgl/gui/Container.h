#pragma once
// A component with children and an optional layout manager.

#include "zrgl/gui/Component.h"
#include "zrgl/gui/LayoutManager.h"

#include <memory>
#include <vector>

namespace zrGUI {

// Placement of a block or a child inside its container, for alignChild and
// the flow layout.
enum Align : int { ALIGN_NEAR = 0, ALIGN_CENTRED = 1, ALIGN_FAR = 2 };

// Where an extent `inner` starts inside an extent `outer` for an Align
// value; any other value counts as near. Centring truncates toward zero.
int alignedStart(int align, int outer, int inner, int margin);

// Children are held by plain pointer in insertion order, which is the order
// of drawing and of dispatch; whoever created them owns them. A container
// contains every point of its children, also those outside its own rectangle.
class Container : public Component {
public:
  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container() override = default;

  void drawAt(int x, int y) override;
  bool contains(int x, int y) const override;
  // Serves the container's own listeners, then every child that contains the
  // point, with the point moved into the container's coordinates.
  void mouseEvent(const MouseEvent& e) override;
  // Own listeners first, then each child's tree, depth first.
  void keyEvent(const KeyEvent& e) override;
  void mouseMove(int x, int y) override;
  // Clears the children's hover flags.
  void clearHover() override;

  virtual void add(Component* child);
  // Removes every entry equal to `child`; the child is not deleted.
  virtual void remove(Component* child);
  virtual int count() const;
  virtual void doLayout();
  // Places one child by `Align` values, `margin` pixels from the near or far
  // edge; sizes are left alone.
  virtual void alignChild(Component* child, int hAlign, int vAlign, int margin);

  // Attaches a layout that the container owns from now on, or (the pointer
  // form) one owned elsewhere or already owned by this container. Both tell
  // the layout its container; a layout attached before is neither deleted
  // nor detached.
  void setLayout(std::unique_ptr<LayoutManager> layout);
  void setLayout(LayoutManager* layout);

  LayoutManager* layout() const { return layout_; }
  bool ownsLayout() const;
  const std::vector<Component*>& children() const { return children_; }

private:
  std::vector<Component*> children_;
  LayoutManager* layout_ = nullptr;
  // Every layout ever attached as owned lives as long as the container, so
  // a replaced one stays valid for whoever still points at it.
  std::vector<std::unique_ptr<LayoutManager>> ownedLayouts_;
};

} // namespace zrGUI
