/*
 * Stacks text lines in a column inside one box and sizes and places the box again after every
 * added line, so the caller needs no final layout call.
 */
#include "app/modes/HelpScreen.h"

#include "app/modes/MenuStyle.h"

namespace {

// Darker than a menu's boxes: the text stands over the scene.
constexpr zrGUI::Rgba boxColour{0.0f, 0.0f, 0.0f, 0.6f};

} // namespace

HelpScreen::HelpScreen(int width, int height)
    : panel(std::make_unique<zrGUI::OGLPanel>()),
      detachedLayout(std::make_unique<zrGUI::FlowLayoutManager>()), layout(detachedLayout.get()) {
  panel->background = boxColour;
  layout->gap = lineGap;
  layout->horizontal = zrGUI::FlowLayoutManager::COLUMN;
  menu_style::coverWindow(*this, width, height);
  add(panel.get());
}

HelpScreen::~HelpScreen() = default;

void HelpScreen::addLine(const std::string& text) {
  lines.push_back(std::make_unique<zrGUI::LineLabel>(text, &font));
  panel->add(lines.back().get());
  relayout();
}

void HelpScreen::relayout() {
  layout->setBorder(spacing);
  // The move leaves detachedLayout null, so the layout is attached once, on the first call; later
  // calls reach it through the raw pointer.
  if (detachedLayout) panel->setLayout(std::move(detachedLayout));
  panel->doLayout();
  alignChild(panel.get(), hAlign, vAlign, edgeMargin);
}
