#pragma once
// The look the menus share, the layout steps they all take (a flow layout
// attached and run at once, the slider strip along the window's bottom edge)
// and the rule by which their status lines change.

#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/OGLCheckBox.h"
#include "zrgl/gui/OGLColorManagement.h"
#include "zrgl/gui/OGLEditDecimal.h"
#include "zrgl/gui/OGLLineLabel.h"
#include "zrgl/gui/OGLPanel.h"
#include "zrgl/gui/OGLSlider.h"
#include "zrgl/gui/RootPanel.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace menu_style {

// Boxes that group widgets let the scene show through.
inline constexpr zrGUI::Rgba boxColour{0.0f, 0.0f, 0.0f, 0.3f};
// A row that only pairs a label with its field is not filled.
inline constexpr zrGUI::Rgba noFill{0.0f, 0.0f, 0.0f, 0.0f};
// Buttons, fields, check boxes and sliders.
inline constexpr zrGUI::Rgba controlColour{0.3f, 0.4f, 0.5f, 0.4f};
inline constexpr zrGUI::Rgba editingColour{0.0f, 0.5f, 0.0f, 1.0f};
inline constexpr zrGUI::Rgba draggingColour{1.0f, 1.0f, 0.6f, 1.0f};
// Distance of the boxes from the window's edges.
inline constexpr int edgeMargin = 3;
// Gap and border of the menus' columns and of a label-and-field row.
inline constexpr int columnGap = 3;
inline constexpr int columnBorder = 3;
inline constexpr int rowGap = 3;
inline constexpr int fieldHeight = 13;
// The shift and animation sliders: as wide as the window less 26 pixels.
inline constexpr int sliderInset = 26;
inline constexpr int sliderHeight = 15;

// The typing rules and least width of a number field; no field takes a minus.
struct FieldRules {
  bool point;
  bool exponent;
  int minWidth;
};

std::unique_ptr<zrGUI::OGLPanel> makePanel(const zrGUI::Rgba& background);
std::unique_ptr<zrGUI::LineLabel> makeLabel(const std::string& text, zrGUI::Font* font,
                                            int minWidth = 1);
// A framed label used as a button.
std::unique_ptr<zrGUI::OGLLineLabel> makeButton(const std::string& text, zrGUI::Font* font);
std::unique_ptr<zrGUI::OGLCheckBox> makeCheckBox(const std::string& text, zrGUI::Font* font,
                                                 bool checked);
std::unique_ptr<zrGUI::OGLEditDecimal> makeField(double value, zrGUI::Font* font, FieldRules rules);
// A slider at 0, as wide as a window of `windowWidth` less sliderInset.
std::unique_ptr<zrGUI::OGLSlider> makeSlider(int windowWidth);

// A root panel covers the window: at (0, 0), of the window's size.
void coverWindow(zrGUI::RootPanel& root, int width, int height);

// A row of a caption and its field, 3 pixels apart, tops aligned.
void layoutRow(zrGUI::Container& row, zrGUI::Component& label, zrGUI::Component& field);

// Appends the children in the order given.
void addChildren(zrGUI::Container& container, std::initializer_list<zrGUI::Component*> children);

// Attaches an owned flow layout (margin 0, both alignments near) to the
// container and lays it out, which also sizes the container.
void setFlowLayout(zrGUI::Container& container, int gap, int border, bool horizontal);

// Puts the slider into the strip with a border of 5 and then widens the strip
// by 10 pixels, the slider moved to its middle, so that 10 pixels of strip
// show at either end: a slider of the window's width less 26 gives a strip of
// the width less 6 and 25 pixels high.
void layoutSliderStrip(zrGUI::Container& strip, zrGUI::Slider& slider);

// The layout of a compute screen's menu: the column in the top-left corner
// and the slider strip centred on the bottom edge.
void placeColumnAndStrip(zrGUI::Container& root, zrGUI::Component& column, zrGUI::Component& strip);

// A status line is rewritten only when the value it shows changes: true, with
// the value remembered as shown, when `value` differs from `shown`. A NaN
// differs from everything, so it is written every time.
template <typename Shown, typename Value> bool changesShown(Shown& shown, const Value& value) {
  if (shown == value) return false;
  shown = value;
  return true;
}

} // namespace menu_style
