#pragma once
// A block of text lines in a translucent black box laid over the scene: the
// help screens of the three modes and the "Calculating..." notice. It takes
// no input; its owner renders it.

#include "zrgl/gui/FlowLayoutManager.h"
#include "zrgl/gui/HandlerRegistry.h"
#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/OGLPanel.h"
#include "zrgl/gui/OGLRootPanel.h"
#include "zrgl/gui/RasterFont.h"

#include <memory>
#include <string>
#include <vector>

// The lines stand left-aligned in a column, 3 pixels apart, `spacing` pixels
// from the edges of the box; the box is placed in the window by `hAlign` and
// `vAlign` (zrGUI::Align), 3 pixels from the edges. With n lines of at most c
// characters and the defaults the box is (9c + 6) x (16n + 3) pixels.
class HelpScreen : public zrGUI::OGLRootPanel {
public:
  HelpScreen(int width, int height);
  ~HelpScreen() override;

  // Appends a line and lays the box out again; lines are never removed.
  void addLine(const std::string& text);
  // Fits the box to its lines and places it. Changes of hAlign, vAlign and
  // spacing show only after this.
  void relayout();

  const zrGUI::OGLPanel& box() const { return *panel; }
  const std::vector<std::unique_ptr<zrGUI::LineLabel>>& textLines() const { return lines; }

  // Every panel class carries one; the screen takes no input, so nothing is
  // ever added to it.
  zrGUI::HandlerRegistry<HelpScreen> handlers{this};
  int hAlign = zrGUI::ALIGN_FAR;
  int vAlign = zrGUI::ALIGN_CENTRED;
  int spacing = 3;

private:
  static constexpr int lineGap = 3;
  static constexpr int edgeMargin = 3;

  zrGUI::RasterFont font;
  std::unique_ptr<zrGUI::OGLPanel> panel;
  std::vector<std::unique_ptr<zrGUI::LineLabel>> lines;
  // Held here until the first relayout attaches it to the panel, which owns
  // it from then on; `layout` points at it in both places.
  std::unique_ptr<zrGUI::FlowLayoutManager> detachedLayout;
  zrGUI::FlowLayoutManager* layout;
};
