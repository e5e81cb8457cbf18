#pragma once
// The sketch-mode menu: a box in the top-left corner with "Reset all", three
// status lines, "End drawing, recalculate", the Fourier degree and four
// buttons that change it. It is laid out once, at construction; the status
// texts are padded to their longest form so that the box never has to grow.

#include "zrgl/gui/HandlerRegistry.h"
#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/OGLLineLabel.h"
#include "zrgl/gui/OGLPanel.h"
#include "zrgl/gui/OGLRootPanel.h"
#include "zrgl/gui/RasterFont.h"

#include <memory>
#include <optional>
#include <vector>

class NBodyData;
class InputCurvePart;

class InputCurveMenu : public zrGUI::OGLRootPanel {
public:
  InputCurveMenu(int width, int height, NBodyData* data, InputCurvePart* part);
  ~InputCurveMenu() override;

  // Each rewrites its line only when the value differs from the one shown.
  void updateDrawingLabel(bool drawing);
  void updateCurveReadyLabel(bool ready);
  void updateApproximationLabel(bool ready);
  void updateDegreeLabel(int degree);

  // Adds `step` to a fit degree unless the result would leave
  // [1, the engine's ceiling]; the degree keys and buttons share this rule.
  static void stepDegree(int& degree, int step);

private:
  void createComponents();
  void layoutComponents();
  void connectHandlers();

  void onResetAll(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onEndDrawing(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onDegreeButton(zrGUI::Component* source, const zrGUI::MouseEvent& e);

  static constexpr int degreeSteps[] = {-10, -1, 1, 10};
  static constexpr int degreeRowGap = 5;

  zrGUI::HandlerRegistry<InputCurveMenu> handlers{this};
  zrGUI::RasterFont font;
  std::unique_ptr<zrGUI::OGLPanel> panel;
  std::unique_ptr<zrGUI::OGLLineLabel> resetAllButton;
  std::unique_ptr<zrGUI::LineLabel> drawingLabel;
  std::unique_ptr<zrGUI::LineLabel> curveReadyLabel;
  std::unique_ptr<zrGUI::LineLabel> approximationLabel;
  std::unique_ptr<zrGUI::OGLLineLabel> endDrawingButton;
  std::unique_ptr<zrGUI::OGLPanel> degreePanel;
  std::vector<std::unique_ptr<zrGUI::OGLLineLabel>> degreeButtons; // as degreeSteps
  std::unique_ptr<zrGUI::LineLabel> degreeLabel;
  NBodyData* data;
  InputCurvePart* part;

  std::optional<bool> shownDrawing;
  std::optional<bool> shownCurveReady;
  std::optional<bool> shownApproximation;
  int shownDegree = 0; // no degree is below 1, so the first update writes
};
