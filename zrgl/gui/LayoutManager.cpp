/*
 * Ties a layout to its container, which must not be null.
 */
#include "zrgl/gui/LayoutManager.h"

#include "zrgl/gui/Container.h"

namespace zrGUI {

void LayoutManager::setContainer(Container* c) {
  container = c;
  children = &c->children();
}

} // namespace zrGUI
