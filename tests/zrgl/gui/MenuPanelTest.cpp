// A menu-like panel holding every kind of drawn widget, laid out as the
// menus lay theirs out, rendered over a scene and saved for a look.
#include "zrgl/gui/FlowLayoutManager.h"
#include "zrgl/gui/OGLCheckBox.h"
#include "zrgl/gui/OGLEditDecimal.h"
#include "zrgl/gui/OGLEditLine.h"
#include "zrgl/gui/OGLLineLabel.h"
#include "zrgl/gui/OGLPanel.h"
#include "zrgl/gui/OGLRadioBox.h"
#include "zrgl/gui/OGLRootPanel.h"
#include "zrgl/gui/OGLSlider.h"

#include "tests/zrgl/gui/GuiWindow.h"

#include <initializer_list>
#include <memory>

namespace zrGUI {
namespace {

constexpr Rgba fieldBackground{0.3f, 0.4f, 0.5f, 0.4f};

std::unique_ptr<FlowLayoutManager> flow(int direction, int gap, int border) {
  auto layout = std::make_unique<FlowLayoutManager>(direction, gap);
  layout->setBorder(border);
  return layout;
}

// A box in the window's top-right corner: a button, a label with its number
// field, a text field, a slider, a check box and a radio box.
class Menu : public OGLRootPanel {
public:
  Menu(int w, int h) {
    width = w;
    height = h;
    depthTest = true;
    for (Component* c :
         std::initializer_list<Component*>{&button, &row, &line, &slider, &check, &radio})
      box.add(c);
    row.add(&force);
    row.add(&number);
    radio.addOption(&minimize);
    radio.addOption(&find);
    for (Rgba* colour : {&button.background, &number.background, &line.background,
                         &slider.background, &check.background})
      *colour = fieldBackground;
    box.background = {0, 0, 0, 0.3f};
    row.background = {0, 0, 0, 0};
    number.editing = true;
    // Inner boxes first: the column measures them.
    radio.doLayout();
    row.setLayout(flow(FlowLayoutManager::ROW, 3, 0));
    row.doLayout();
    box.setLayout(flow(FlowLayoutManager::COLUMN, 3, 3));
    box.doLayout();
    add(&box);
    alignChild(&box, ALIGN_FAR, ALIGN_NEAR, 3);
  }

  RasterFont font;
  OGLPanel box, row;
  OGLLineLabel button{"Minimization step", &font}, force{"Force=", &font};
  OGLEditDecimal number{1.5, &font};
  OGLEditLine line{"data.txt", &font};
  OGLSlider slider{0.25, 100, 15};
  OGLCheckBox check{"Run minimization", &font, true};
  OGLCheckBox sketch{"Sketch", &font, false}, minimize{"Minimize action", &font, false},
      find{"Find conditions", &font, false};
  OGLAutoRadioBox radio{&sketch};
};

struct Placed {
  const Component* c;
  int x, y, w, h;
};

TEST_F(GuiWindowTest, MenuOfEveryWidgetHasTheWorkedOutSizes) {
  const Menu menu(windowW, windowH);
  const Placed expected[] = {
      {&menu.button, 3, 3, 9 * 17 + 4, 17},
      {&menu.row, 3, 23, 58 + 3 + 27, 17},
      {&menu.line, 3, 43, 72, 13},
      {&menu.slider, 3, 59, 100, 15},
      {&menu.check, 3, 77, 162, 17},
      {&menu.radio, 3, 97, 153 + 10, 20 * 3 + 7},
      {&menu.force, 0, 0, 58, 17},
      {&menu.number, 61, 0, 27, 13},
      {&menu.sketch, 5, 5, 72, 17},
      {&menu.find, 5, 45, 153, 17},
      {&menu.box, windowW - 169 - 3, 3, 163 + 6, 161 + 6},
  };
  for (const Placed& p : expected) {
    EXPECT_EQ(p.c->x, p.x) << &p - expected;
    EXPECT_EQ(p.c->y, p.y) << &p - expected;
    EXPECT_EQ(p.c->getWidth(), p.w) << &p - expected;
    EXPECT_EQ(p.c->getHeight(), p.h) << &p - expected;
  }
}

TEST_F(GuiWindowTest, MenuOfEveryWidgetRendersCleanly) {
  Menu menu(windowW, windowH);
  menu.radio.select(1);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  menu.render();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 1);
  const Pixels px = read();
  px.savePpm("menu.ppm");
  const int left = menu.box.x, top = menu.box.y;
  EXPECT_EQ(px.countNot(white, 0, 0, left - 2, windowH - 1), 0) << "nothing left of the box";
  // The button's text: white over the button's fill over the box's shade
  // over the white scene.
  EXPECT_TRUE(showsGlyph(px, left + 3 + 2, top + 3 + 2, 'M', white, px.at(left + 4, top + 4)));
  EXPECT_TRUE(showsGlyph(px, left + 3 + 61, top + 23, '1', white, (Rgb{0, 128, 0})))
      << "the field being edited";
  glDisable(GL_DEPTH_TEST);
}

} // namespace
} // namespace zrGUI
