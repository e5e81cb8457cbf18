#include "app/modes/MenuStyle.h"

#include "zrgl/gui/FlowLayoutManager.h"
#include "zrgl/gui/Slider.h"

#include <memory>

namespace menu_style {

std::unique_ptr<zrGUI::OGLPanel> makePanel(Rgba background) {
  auto panel = std::make_unique<zrGUI::OGLPanel>();
  setColor(panel->background, background);
  return panel;
}

std::unique_ptr<zrGUI::LineLabel> makeLabel(const std::string& text, zrGUI::Font* font,
                                            int minWidth) {
  auto label = std::make_unique<zrGUI::LineLabel>(text, font);
  label->setMinWidth(minWidth);
  return label;
}

std::unique_ptr<zrGUI::OGLLineLabel> makeButton(const std::string& text, zrGUI::Font* font) {
  auto button = std::make_unique<zrGUI::OGLLineLabel>(text, font);
  setColor(button->background, controlColor);
  return button;
}

std::unique_ptr<zrGUI::OGLCheckBox> makeCheckBox(const std::string& text, zrGUI::Font* font,
                                                 bool checked) {
  auto box = std::make_unique<zrGUI::OGLCheckBox>(text, font, checked);
  setColor(box->background, controlColor);
  return box;
}

std::unique_ptr<zrGUI::OGLEditDecimal> makeField(double value, zrGUI::Font* font,
                                                 FieldRules rules) {
  auto field = std::make_unique<zrGUI::OGLEditDecimal>(value, font);
  setColor(field->background, controlColor);
  setColor(field->editingBackground, editingColor);
  field->allowPoint = rules.point;
  field->allowMinus = false;
  field->allowExponent = rules.exponent;
  field->setMinWidth(rules.minWidth);
  field->setMinHeight(fieldHeight);
  return field;
}

void layoutRow(zrGUI::Container& row, zrGUI::Component& label, zrGUI::Component& field) {
  row.add(&label);
  row.add(&field);
  setFlowLayout(row, rowGap, 0, true);
}

void addChildren(zrGUI::Container& container, std::initializer_list<zrGUI::Component*> children) {
  for (zrGUI::Component* child : children) container.add(child);
}

void setFlowLayout(zrGUI::Container& container, int gap, int border, bool horizontal) {
  auto layout = std::make_unique<zrGUI::FlowLayoutManager>();
  layout->setMargin(0);
  layout->setBorder(border);
  layout->gap = gap;
  layout->horizontal =
      horizontal ? zrGUI::FlowLayoutManager::ROW : zrGUI::FlowLayoutManager::COLUMN;
  container.setLayout(std::move(layout));
  container.doLayout();
}

void layoutSliderStrip(zrGUI::Container& strip, zrGUI::Slider& slider) {
  constexpr int stripBorder = 5;
  strip.add(&slider);
  setFlowLayout(strip, 0, stripBorder, true);
  strip.setSize(strip.getWidth() + 2 * stripBorder, strip.getHeight());
  slider.x += stripBorder;
}

} // namespace menu_style
