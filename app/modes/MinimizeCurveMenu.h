#pragma once
// The minimise-action menu: a column in the top-left corner with the
// minimisation settings (N, the force exponent, the degree limit and the
// threshold for raising the degree), the minimiser's progress, the batch
// buttons and the four check boxes that the screen reads every frame; and a
// strip along the bottom edge with the time-shift slider. Its layout is
// computed once, at construction.

#include "zrgl/gui/DecimalBinding.h"
#include "zrgl/gui/HandlerRegistry.h"
#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/OGLCheckBox.h"
#include "zrgl/gui/OGLEditDecimal.h"
#include "zrgl/gui/OGLLineLabel.h"
#include "zrgl/gui/OGLPanel.h"
#include "zrgl/gui/OGLRootPanel.h"
#include "zrgl/gui/OGLSlider.h"
#include "zrgl/gui/RasterFont.h"
#include "zrgl/log/Logger.h"

#include <memory>

class NBodyData;
class MinimizeCurvePart;

class MinimizeCurveMenu : public zrGUI::OGLRootPanel {
public:
  MinimizeCurveMenu(int width, int height, NBodyData* data, MinimizeCurvePart* part);
  ~MinimizeCurveMenu() override;

  // The status lines, then the value bindings; once a frame.
  void refresh();
  // Ends editing in every field, without taking the typed values yet.
  void unfocusEdits();

  zrGUI::CheckBox& runBox() { return *runBox_; }
  zrGUI::CheckBox& showBodiesBox() { return *showBodiesBox_; }
  zrGUI::CheckBox& showSpeedBox() { return *showSpeedBox_; }
  zrGUI::CheckBox& animationBox() { return *animationBox_; }

private:
  void createComponents();
  void createFields();
  void layoutComponents();
  void connectHandlers();
  void updateBindings();

  void updateStepLabel();
  void updateActionLabel();
  void updateDiffActionLabel();
  void updateDegreeLabel();

  void onResetCurve(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onMinimizationStep(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onMinimizeRestart(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onPanelMouse(zrGUI::Component* source, const zrGUI::MouseEvent& e);

  zrGUI::HandlerRegistry<MinimizeCurveMenu> handlers{this};
  zrGUI::RasterFont font;
  std::unique_ptr<zrGUI::OGLPanel> mainPanel;
  std::unique_ptr<zrGUI::OGLPanel> nPanel;
  std::unique_ptr<zrGUI::LineLabel> nLabel;
  std::unique_ptr<zrGUI::OGLEditDecimal> nEdit;
  zrGUI::DecimalBinding<int> nBinding;
  std::unique_ptr<zrGUI::OGLLineLabel> resetCurveButton;
  std::unique_ptr<zrGUI::LineLabel> stepLabel;
  std::unique_ptr<zrGUI::OGLPanel> forcePanel;
  std::unique_ptr<zrGUI::LineLabel> forceLabel;
  std::unique_ptr<zrGUI::OGLEditDecimal> forceEdit;
  zrGUI::DecimalBinding<double> forceBinding;
  std::unique_ptr<zrGUI::LineLabel> actionLabel;
  std::unique_ptr<zrGUI::LineLabel> diffActionLabel;
  std::unique_ptr<zrGUI::LineLabel> currentDegreeLabel;
  std::unique_ptr<zrGUI::LineLabel> degreeTitleLabel;
  std::unique_ptr<zrGUI::OGLPanel> limitPanel;
  std::unique_ptr<zrGUI::LineLabel> limitLabel;
  std::unique_ptr<zrGUI::OGLEditDecimal> limitEdit;
  zrGUI::DecimalBinding<int> limitBinding;
  std::unique_ptr<zrGUI::OGLPanel> incPanel;
  std::unique_ptr<zrGUI::LineLabel> incLabel;
  std::unique_ptr<zrGUI::OGLEditDecimal> incEdit;
  zrGUI::DecimalBinding<double> incBinding;
  std::unique_ptr<zrGUI::OGLLineLabel> minimizationStepButton;
  // Built and connected, but in no panel: never drawn and never pressed.
  std::unique_ptr<zrGUI::OGLLineLabel> minimizeRestartButton;
  std::unique_ptr<zrGUI::OGLPanel> sliderPanel;
  std::unique_ptr<zrGUI::OGLSlider> shiftSlider;
  zrGUI::DecimalBinding<double> shiftBinding;
  std::unique_ptr<zrGUI::OGLCheckBox> runBox_;
  std::unique_ptr<zrGUI::OGLCheckBox> showBodiesBox_;
  std::unique_ptr<zrGUI::OGLCheckBox> showSpeedBox_;
  std::unique_ptr<zrGUI::OGLCheckBox> animationBox_;
  NBodyData* data;
  MinimizeCurvePart* part;
  Logger log = Logger::forClass("MinimizeCurveMenu"); // the engine errors its handlers catch

  // What the status lines show; 0 leaves the construction texts.
  int shownStep = 0;
  double shownAction = 0.0;
  double shownDiffAction = 0.0;
  int shownDegree = 0;
};
