/*
 * Passes drawing, events and pointer motion down a tree of components. Drawing adds each level's
 * offset to reach window pixels, while hit tests and mouse events subtract it to reach the
 * children's coordinates. Placement is handed to the attached layout manager, if there is one.
 */
#include "zrgl/gui/Container.h"

#include <algorithm>

namespace zrGUI {

void Container::drawAt(int px, int py) {
  // Calls drawAt rather than draw, which would take the child's position in its parent for a
  // window position.
  for (Component* child : children_) child->drawAt(px + child->x, py + child->y);
}

bool Container::contains(int px, int py) const {
  if (Component::contains(px, py)) return true;
  return std::any_of(children_.begin(), children_.end(),
                     [&](const Component* child) { return child->contains(px - x, py - y); });
}

void Container::mouseEvent(const MouseEvent& e) {
  if (!contains(e.x, e.y)) return;
  for (MouseListener* listener : mouseListeners()) listener->onMouse(this, e);
  MouseEvent inside = e;
  inside.x -= x;
  inside.y -= y;
  // Overlapping children each get the event. A listener that adds or removes a child of this
  // container here would invalidate the loop.
  for (Component* child : children_) {
    if (child->contains(inside.x, inside.y)) child->mouseEvent(inside);
  }
}

void Container::keyEvent(const KeyEvent& e) {
  Component::keyEvent(e);
  for (Component* child : children_) child->keyEvent(e);
}

void Container::mouseMove(int px, int py) {
  setHover(contains(px, py));
  for (Component* child : children_) child->mouseMove(px - x, py - y);
}

void Container::clearHover() {
  for (Component* child : children_) child->clearHover();
}

void Container::add(Component* child) { children_.push_back(child); }

void Container::remove(Component* child) { std::erase(children_, child); }

int Container::count() const { return static_cast<int>(children_.size()); }

void Container::doLayout() {
  if (layout_ != nullptr) layout_->doLayout();
}

int alignedStart(int align, int outer, int inner, int margin) {
  switch (align) {
  // Outer 100 and inner 31 give 34; an inner larger than outer gives a start of zero or below.
  case ALIGN_CENTRED: return (outer - inner) / 2;
  case ALIGN_FAR: return outer - inner - margin;
  default: return margin;
  }
}

void Container::alignChild(Component* child, int hAlign, int vAlign, int margin) {
  child->x = alignedStart(hAlign, getWidth(), child->getWidth(), margin);
  child->y = alignedStart(vAlign, getHeight(), child->getHeight(), margin);
}

void Container::setLayout(std::unique_ptr<LayoutManager> layout) {
  ownedLayouts_.push_back(std::move(layout));
  // The vector may move its unique_ptrs as it grows, but the layout itself stays put, so the plain
  // pointer remains valid.
  setLayout(ownedLayouts_.back().get());
}

void Container::setLayout(LayoutManager* layout) {
  layout_ = layout;
  if (layout_ != nullptr) layout_->setContainer(this);
}

bool Container::ownsLayout() const {
  return layout_ != nullptr &&
         std::any_of(ownedLayouts_.begin(), ownedLayouts_.end(),
                     [&](const std::unique_ptr<LayoutManager>& l) { return l.get() == layout_; });
}

} // namespace zrGUI
