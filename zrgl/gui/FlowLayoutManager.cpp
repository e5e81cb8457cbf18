#include "zrgl/gui/FlowLayoutManager.h"

#include "zrgl/gui/Container.h"

#include <algorithm>
#include <cassert>

namespace zrGUI {

void FlowLayoutManager::doLayout() {
  assert(container != nullptr && "a flow layout runs only once attached");
  const bool row = horizontal == ROW;
  int length = 0;  // along the flow, one gap after every child
  int breadth = 0; // across it
  for (const Component* child : *children) {
    const int w = child->getWidth();
    const int h = child->getHeight();
    breadth = std::max(breadth, row ? h : w);
    length += (row ? w : h) + gap;
  }
  // Strict, so the length of an empty flow, or of one that is exactly one
  // gap long, is kept.
  if (gap < length) length -= gap;
  const int blockWidth = row ? length : breadth;
  const int blockHeight = row ? breadth : length;

  int x0 = alignedStart(hAlign, container->getWidth(), blockWidth, margin);
  int y0 = alignedStart(vAlign, container->getHeight(), blockHeight, margin);
  for (Component* child : *children) {
    child->x = x0 + border;
    child->y = y0 + border;
    if (row) {
      x0 += child->getWidth() + gap;
    } else {
      y0 += child->getHeight() + gap;
    }
  }
  container->setSize(blockWidth + 2 * border, blockHeight + 2 * border);
}

} // namespace zrGUI
