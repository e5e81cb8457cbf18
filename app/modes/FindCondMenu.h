#pragma once
// The find-conditions menu: a column in the top-left corner with the Newton
// refinement's state (step count, last closure error, force exponent), the
// integration and force-continuation settings, the buttons of the engine's
// condition operations and the three check boxes that the screen reads every
// frame; and a strip along the bottom edge with the animation slider. Its
// layout is computed once, at construction.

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
class FindCondPart;

class FindCondMenu : public zrGUI::OGLRootPanel {
public:
  FindCondMenu(int width, int height, NBodyData* data, FindCondPart* part);
  ~FindCondMenu() override;

  // The status lines, then the value bindings; once a frame.
  void refresh();

  zrGUI::CheckBox& runEnhanceBox() { return *runEnhanceBox_; }
  zrGUI::CheckBox& speedVectorsBox() { return *speedVectorsBox_; }
  zrGUI::CheckBox& animationBox() { return *animationBox_; }

private:
  void createComponents();
  void createRows();
  void layoutComponents();
  void connectHandlers();
  void unfocusEdits();
  void updateBindings();

  void updateStepLabel();
  void updateErrLabel();
  void updateForceLabel();

  void onFindBestStart(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onResetConditions(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onEnhanceStep(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onComputeTrajectory(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onPanelMouse(zrGUI::Component* source, const zrGUI::MouseEvent& e);

  zrGUI::HandlerRegistry<FindCondMenu> handlers{this};
  zrGUI::RasterFont font;
  std::unique_ptr<zrGUI::OGLPanel> panel;
  std::unique_ptr<zrGUI::OGLPanel> timeStepsPanel;
  std::unique_ptr<zrGUI::LineLabel> timeStepsLabel;
  std::unique_ptr<zrGUI::OGLEditDecimal> timeStepsEdit;
  zrGUI::DecimalBinding<int> timeStepsBinding;
  std::unique_ptr<zrGUI::OGLLineLabel> findBestStartButton;
  std::unique_ptr<zrGUI::OGLLineLabel> resetConditionsButton;
  std::unique_ptr<zrGUI::LineLabel> stepLabel;
  std::unique_ptr<zrGUI::OGLLineLabel> enhanceStepButton;
  std::unique_ptr<zrGUI::OGLLineLabel> computeTrajectoryButton;
  std::unique_ptr<zrGUI::LineLabel> errLabel;
  std::unique_ptr<zrGUI::LineLabel> forceValueLabel;
  std::unique_ptr<zrGUI::LineLabel> forceLabel;
  std::unique_ptr<zrGUI::OGLPanel> forceStepPanel;
  std::unique_ptr<zrGUI::LineLabel> forceStepLabel;
  std::unique_ptr<zrGUI::OGLEditDecimal> forceStepEdit;
  zrGUI::DecimalBinding<double> forceStepBinding;
  std::unique_ptr<zrGUI::OGLPanel> errThresholdPanel;
  std::unique_ptr<zrGUI::LineLabel> errThresholdLabel;
  std::unique_ptr<zrGUI::OGLEditDecimal> errThresholdEdit;
  zrGUI::DecimalBinding<double> errThresholdBinding;
  std::unique_ptr<zrGUI::OGLPanel> trajectoryTimePanel;
  std::unique_ptr<zrGUI::LineLabel> trajectoryTimeLabel;
  std::unique_ptr<zrGUI::OGLEditDecimal> trajectoryTimeEdit;
  std::unique_ptr<zrGUI::OGLPanel> sliderPanel;
  std::unique_ptr<zrGUI::OGLSlider> animationSlider;
  zrGUI::DecimalBinding<double> animationBinding;
  std::unique_ptr<zrGUI::OGLCheckBox> runEnhanceBox_;
  std::unique_ptr<zrGUI::OGLCheckBox> speedVectorsBox_;
  std::unique_ptr<zrGUI::OGLCheckBox> animationBox_;
  NBodyData* data;
  FindCondPart* part;
  Logger log = Logger::forClass("FindCondMenu"); // the engine errors its handlers catch

  // What the status lines show; the first refresh writes the error and the
  // force, and the step count once it leaves 0.
  int shownStep = 0;
  double shownErr = -1.0;
  double shownForce = -1.0;
};
