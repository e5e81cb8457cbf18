/*
 * Draws a radio box's fill and frame behind its options, and sets up the variant that stacks
 * round-boxed options in a column.
 */
#include "zrgl/gui/OGLRadioBox.h"

#include "zrgl/gui/FlowLayoutManager.h"

#include <memory>

namespace zrGUI {

void OGLRadioBox::drawAt(int x, int y) {
  const int w = getWidth(), h = getHeight();
  useColour(background);
  fillRect(x, y, x + w, y + h);
  useColour(foreground);
  outlineRect(x, y, x + w, y + h);
  Container::drawAt(x, y);
}

OGLAutoRadioBox::OGLAutoRadioBox(OGLCheckBox* first) : OGLRadioBox(first) {
  auto column = std::make_unique<FlowLayoutManager>(FlowLayoutManager::COLUMN, gap);
  column->setBorder(border);
  setLayout(std::move(column));
  // The base constructor adds this option through RadioBox::addOption, which bypasses the override
  // below, so its round box is set here.
  if (first) first->boxStyle = OGLCheckBox::ROUND;
}

void OGLAutoRadioBox::addOption(OGLCheckBox* option) {
  option->boxStyle = OGLCheckBox::ROUND;
  RadioBox::addOption(option);
}

} // namespace zrGUI
