#pragma once
// Stacks a container's children in one column or one row.

#include "zrgl/gui/Container.h"
#include "zrgl/gui/LayoutManager.h"

namespace zrGUI {

// The children are placed one after the other with `gap` pixels between
// them, the block is placed near, centred or far (`Align`) in the container
// as it was before the layout, and then the container is resized to the
// block plus twice the border. All arithmetic is on ints.
class FlowLayoutManager : public LayoutManager {
public:
  enum Direction : int { COLUMN = 0, ROW = 1 };

  FlowLayoutManager() = default;
  FlowLayoutManager(int horizontal, int gap) : gap(gap), horizontal(horizontal) {}

  void doLayout() override;

  int gap = 0;
  int hAlign = ALIGN_NEAR;
  int vAlign = ALIGN_NEAR;
  int horizontal = COLUMN; // a Direction
};

} // namespace zrGUI
