#include "app/modes/HelpScreen.h"

HelpScreen::HelpScreen(int width, int height)
    : panel(std::make_unique<zrGUI::OGLPanel>()),
      detachedLayout(std::make_unique<zrGUI::FlowLayoutManager>()), layout(detachedLayout.get()) {
  panel->background[0] = 0.0f;
  panel->background[1] = 0.0f;
  panel->background[2] = 0.0f;
  panel->background[3] = boxAlpha;
  layout->gap = lineGap;
  layout->horizontal = zrGUI::FlowLayoutManager::COLUMN;
  this->width = width;
  this->height = height;
  x = 0;
  y = 0;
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
  if (detachedLayout) panel->setLayout(std::move(detachedLayout));
  panel->doLayout();
  alignChild(panel.get(), hAlign, vAlign, edgeMargin);
}
