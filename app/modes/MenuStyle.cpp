/*
 * Builds the widgets the menus share, with one set of colours and sizes, and lays them out. The
 * make functions hand ownership to the caller, while containers are given plain pointers to their
 * children, so the caller must keep the widgets alive as long as the containers use them. Layout
 * runs from the inside out: rows and the slider strip get their sizes first, then the column
 * holding the rows, and last both boxes are aligned in the root.
 */
#include "app/modes/MenuStyle.h"

#include "zrgl/gui/FlowLayoutManager.h"
#include "zrgl/gui/Slider.h"

#include <memory>

namespace menu_style {

std::unique_ptr<zrGUI::OGLPanel> makePanel(const zrGUI::Rgba& background) {
  auto panel = std::make_unique<zrGUI::OGLPanel>();
  panel->background = background;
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
  button->background = controlColour;
  return button;
}

std::unique_ptr<zrGUI::OGLCheckBox> makeCheckBox(const std::string& text, zrGUI::Font* font,
                                                 bool checked) {
  auto box = std::make_unique<zrGUI::OGLCheckBox>(text, font, checked);
  box->background = controlColour;
  return box;
}

std::unique_ptr<zrGUI::OGLEditDecimal> makeField(double value, zrGUI::Font* font,
                                                 FieldRules rules) {
  auto field = std::make_unique<zrGUI::OGLEditDecimal>(value, font);
  field->background = controlColour;
  field->editingBackground = editingColour;
  field->allowPoint = rules.point;
  field->allowMinus = false;
  field->allowExponent = rules.exponent;
  field->setMinWidth(rules.minWidth);
  field->setMinHeight(fieldHeight);
  return field;
}

std::unique_ptr<zrGUI::OGLSlider> makeSlider(int windowWidth) {
  // A window 800 pixels wide gets a slider of 774.
  auto slider = std::make_unique<zrGUI::OGLSlider>(0.0, windowWidth - sliderInset, sliderHeight);
  slider->background = controlColour;
  slider->draggingColor = draggingColour;
  return slider;
}

void coverWindow(zrGUI::RootPanel& root, int width, int height) {
  root.width = width;
  root.height = height;
  root.x = 0;
  root.y = 0;
}

void layoutRow(zrGUI::Container& row, zrGUI::Component& label, zrGUI::Component& field) {
  row.add(&label);
  row.add(&field);
  // The row has no border of its own; the enclosing column supplies one.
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
  // Ownership of the layout passes to the container here, so its settings are all made before this
  // line.
  container.setLayout(std::move(layout));
  container.doLayout();
}

void layoutSliderStrip(zrGUI::Container& strip, zrGUI::Slider& slider) {
  constexpr int stripBorder = 5;
  strip.add(&slider);
  setFlowLayout(strip, 0, stripBorder, true);
  // Widening follows the layout because the layout sets the strip's size. With a slider of 774 the
  // layout gives 784, this makes it 794, and the slider moves from x = 5 to 10.
  strip.setSize(strip.getWidth() + 2 * stripBorder, strip.getHeight());
  slider.x += stripBorder;
}

void placeColumnAndStrip(zrGUI::Container& root, zrGUI::Component& column,
                         zrGUI::Component& strip) {
  root.add(&column);
  root.add(&strip);
  root.alignChild(&column, zrGUI::ALIGN_NEAR, zrGUI::ALIGN_NEAR, edgeMargin);
  // A strip of 794 centred in a window of 800 leaves 3 pixels at each side, the same as
  // edgeMargin.
  root.alignChild(&strip, zrGUI::ALIGN_CENTRED, zrGUI::ALIGN_FAR, edgeMargin);
}

} // namespace menu_style
