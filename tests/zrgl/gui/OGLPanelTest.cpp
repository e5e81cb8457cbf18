/*
 * Renders panels into the shared window and checks both the pixels and the OpenGL state left
 * behind. Drawing blends a background over the scene, and a root panel's render wraps its children
 * in a pixel projection that it undoes afterwards. All tests use one context, so a switch a test
 * turns on must be turned off again before the next one runs. Line work is checked through
 * feedback, where the number of lines is exact and does not depend on rasterization.
 */
#include "zrgl/gui/OGLPanel.h"
#include "zrgl/gui/FlowLayoutManager.h"
#include "zrgl/gui/OGLCheckBox.h"
#include "zrgl/gui/OGLEditDecimal.h"
#include "zrgl/gui/OGLEditLine.h"
#include "zrgl/gui/OGLLineLabel.h"
#include "zrgl/gui/OGLRadioBox.h"
#include "zrgl/gui/OGLRootPanel.h"
#include "zrgl/gui/OGLSlider.h"

#include "tests/zrgl/gui/GuiWindow.h"
#include "tests/zrgl/support/Feedback.h"

#include <array>
#include <memory>

namespace zrGUI {
namespace {

using OGLPanelTest = GuiWindowTest;

GLint intState(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

// Returned as an array so that two snapshots can be compared with ==.
std::array<GLdouble, 16> matrix(GLenum name) {
  std::array<GLdouble, 16> m{};
  glGetDoublev(name, m.data());
  return m;
}

void setCapability(GLenum capability, bool on) {
  if (on)
    glEnable(capability);
  else
    glDisable(capability);
}

TEST_F(OGLPanelTest, FillRectBlendsAndKeepsTheBlendSwitch) {
  for (const bool blendOn : {false, true}) {
    setCapability(GL_BLEND, blendOn);
    // Set to another blend function on each round, so the checks below can pass only if fillRect
    // sets its own. The enable switch is restored by fillRect, but the function is not.
    glBlendFunc(GL_ONE, GL_ZERO);
    glColor4f(0, 0, 0, 0.5f);
    fillRect(10, 10, 20, 30);
    EXPECT_EQ(glIsEnabled(GL_BLEND), blendOn);
    EXPECT_EQ(intState(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(intState(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
  }
  // Two fills at alpha 0.5 take the grey from 128 to 64 and then to 32.
  const Pixels px = read();
  EXPECT_EQ(px.at(10, 10), (Rgb{32, 32, 32})) << "half black over grey, twice";
  EXPECT_EQ(px.at(19, 29), (Rgb{32, 32, 32}));
  EXPECT_EQ(px.at(20, 20), grey) << "x2 and y2 are the far edges";
  EXPECT_EQ(px.at(15, 30), grey);
  glDisable(GL_BLEND);
}

TEST_F(OGLPanelTest, OutlineOfAFlatRectangleStillHasFourSides) {
  const Feedback fb = captureFeedback([] { outlineRect(10, 20, 10, 40); });
  EXPECT_EQ(fb.lines.size(), 4u);
}

// Alpha 0 leaves the scene untouched; black at 0.25 leaves three quarters of it, 128 x 0.75 = 96.
TEST_F(OGLPanelTest, PanelFillFollowsTheBackgroundAlpha) {
  OGLPanel clear, shaded;
  clear.setSize(40, 40);
  shaded.setSize(40, 40);
  clear.background = {0, 0, 0, 0};
  shaded.background = {0, 0, 0, 0.25f};
  clear.drawAt(10, 10);
  shaded.drawAt(100, 10);
  const Pixels px = read();
  EXPECT_EQ(px.countNot(grey, 0, 0, 60, 60), 0);
  EXPECT_EQ(px.at(120, 30), (Rgb{96, 96, 96})) << "the scene shows through";
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[3], 1) << "children start in the foreground colour";
}

// A panel with one filled child, drawn by the render pass.
struct OnePanel {
  explicit OnePanel(Font* font) : label("X", font) {
    root.width = GuiWindowTest::windowW;
    root.height = GuiWindowTest::windowH;
    label.x = 50;
    label.y = 60;
    root.add(&label);
  }
  OGLRootPanel root;
  OGLLineLabel label;
};

TEST_F(OGLPanelTest, RenderRestoresMatricesAndCapabilities) {
  OnePanel panel(&font);
  // The four bits cover every combination of the panel's own depth switch and the three
  // capabilities around it. For example, 5 means panel depth test on, scene depth off, lighting on
  // and texturing off.
  for (int states = 0; states < 16; ++states) {
    panel.root.depthTest = states & 1;
    const bool depth = states & 2, lighting = states & 4, texturing = states & 8;
    setCapability(GL_DEPTH_TEST, depth);
    setCapability(GL_LIGHTING, lighting);
    setCapability(GL_TEXTURE_2D, texturing);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Unusual matrices, so that a render which merely loaded the identity at the end would be
    // noticed.
    glOrtho(-2, 3, -1, 4, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0.25, -0.5, 0);
    const auto projection = matrix(GL_PROJECTION_MATRIX), modelView = matrix(GL_MODELVIEW_MATRIX);
    glMatrixMode(GL_TEXTURE); // the pass ends on the model-view matrix whatever was selected
    panel.root.render();
    EXPECT_EQ(intState(GL_MATRIX_MODE), GL_MODELVIEW);
    EXPECT_EQ(matrix(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(matrix(GL_MODELVIEW_MATRIX), modelView);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), depth) << states;
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), lighting) << states;
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), texturing) << states;
    // A depth of 1 is the bottom of the stack: each push in the pass was matched by a pop.
    EXPECT_EQ(intState(GL_PROJECTION_STACK_DEPTH), 1);
    EXPECT_EQ(intState(GL_MODELVIEW_STACK_DEPTH), 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << states;
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
}

// The scene's depth buffer holds nearer values everywhere: a panel with the
// depth test on stays hidden behind it, one without is drawn over it.
TEST_F(OGLPanelTest, DepthTestDecidesWhetherTheSceneHidesThePanel) {
  OnePanel panel(&font);
  glClearDepth(0);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The clear value is context state, so it goes back to 1 at once; otherwise later clears would
  // also fill the depth buffer with 0.
  glClearDepth(1);
  glDepthFunc(GL_LEQUAL);
  panel.root.depthTest = true;
  panel.root.render();
  EXPECT_EQ(read().countNot(grey), 0);
  panel.root.depthTest = false;
  panel.root.render();
  const Pixels px = read();
  // The label stands at (50, 60) and its text begins 2 pixels further in each direction.
  EXPECT_TRUE(showsGlyph(px, 52, 62, 'X', white, black));
  // Equal counts mean that no changed pixel lies outside the label's 13 x 17 rectangle and its
  // frame.
  EXPECT_EQ(px.countNot(grey), px.countNot(grey, 49, 59, 63, 77));
}

TEST_F(OGLPanelTest, FlowLayoutPlacesRootChildrenAndKeepsTheRootsSize) {
  OnePanel panel(&font);
  panel.root.setLayout(std::make_unique<FlowLayoutManager>(FlowLayoutManager::COLUMN, 3));
  // With no border the label moves from (50, 60) to the origin. The root ignores the layout's
  // attempt to shrink it around the label.
  panel.root.doLayout();
  EXPECT_EQ(panel.label.x, 0);
  EXPECT_EQ(panel.label.y, 0);
  EXPECT_EQ(panel.root.getWidth(), windowW);
  EXPECT_EQ(panel.root.getHeight(), windowH);
}

} // namespace
} // namespace zrGUI
