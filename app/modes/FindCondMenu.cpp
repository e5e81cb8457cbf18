/*
 * Builds the menu's widgets and carries values between them and the working state.
 * FindCondPart::update calls refresh each frame, which rewrites the status lines that changed and
 * updates the bindings of three fields and the slider. A mouse press reaches onPanelMouse first,
 * which settles the typed values, and then the handler of the button under the pointer. Three
 * buttons call the engine through part->runEngine inside the click, while a Newton step is only
 * requested and runs in a later update.
 */
#include "app/modes/FindCondMenu.h"

#include "app/modes/FindCondPart.h"
#include "app/modes/MenuStyle.h"
#include "engine/EngineLimits.h"
#include "engine/NBodyData.h"

#include <sstream>

using namespace menu_style;

namespace {

// The three captions beside the wide fields share this width, so that their fields line up; the
// trajectory caption is given none.
constexpr int captionWidth = 164;
constexpr int wideField = 80;
constexpr int timeField = 50;
constexpr int errPrecision = 3;
constexpr int forcePrecision = 8;

} // namespace

// FindCondPart passes itself here from its own constructor, before its menu pointer is set. Store
// part but do not call through it yet: a failing runEngine would reach stopRunning, which
// dereferences that still empty pointer.
FindCondMenu::FindCondMenu(int width, int height, NBodyData* data, FindCondPart* part)
    : data(data), part(part) {
  coverWindow(*this, width, height);
  createComponents();
  layoutComponents();
  connectHandlers();
}

FindCondMenu::~FindCondMenu() = default;

void FindCondMenu::createComponents() {
  panel = makePanel(boxColour);
  createRows();
  findBestStartButton = makeButton("Find the best start point", &font);
  resetConditionsButton = makeButton("Reset conditions", &font);
  // This text has to agree with the initial 0 of shownStep, because the label is not rewritten
  // until the count differs from it.
  stepLabel = makeLabel("Step=0", &font);
  errLabel = makeLabel("Last err=", &font);
  forceLabel = makeLabel("Force:", &font);
  forceValueLabel = makeLabel("  current=", &font);
  enhanceStepButton = makeButton("Enhance step", &font);
  runEnhanceBox_ = makeCheckBox("Run enhance", &font, false);
  computeTrajectoryButton = makeButton("Compute trajectory", &font);
  speedVectorsBox_ = makeCheckBox("Show speed vectors", &font, false);
  animationBox_ = makeCheckBox("Animation", &font, false);
  sliderPanel = makePanel(boxColour);
  animationSlider = makeSlider(width);
}

void FindCondMenu::createRows() {
  timeStepsPanel = makePanel(noFill);
  timeStepsLabel = makeLabel("Time steps=", &font, captionWidth);
  timeStepsEdit = makeField(2048, &font, {false, false, wideField});
  forceStepPanel = makePanel(noFill);
  forceStepLabel = makeLabel("  decrease step=", &font, captionWidth);
  forceStepEdit = makeField(0.01, &font, {true, true, wideField});
  errThresholdPanel = makePanel(noFill);
  errThresholdLabel = makeLabel("  decrease if err<", &font, captionWidth);
  errThresholdEdit = makeField(1e-12, &font, {true, true, wideField});
  trajectoryTimePanel = makePanel(noFill);
  trajectoryTimeLabel = makeLabel("Trajetory time=2PI/N*", &font);
  trajectoryTimeEdit = makeField(1, &font, {true, true, timeField});
}

void FindCondMenu::layoutComponents() {
  layoutRow(*timeStepsPanel, *timeStepsLabel, *timeStepsEdit);
  layoutRow(*forceStepPanel, *forceStepLabel, *forceStepEdit);
  layoutRow(*errThresholdPanel, *errThresholdLabel, *errThresholdEdit);
  layoutRow(*trajectoryTimePanel, *trajectoryTimeLabel, *trajectoryTimeEdit);
  layoutSliderStrip(*sliderPanel, *animationSlider);
  // The panel is handed raw pointers while the unique_ptr members keep ownership, so replacing a
  // widget later would leave the panel with a dangling child.
  addChildren(*panel, {timeStepsPanel.get(), findBestStartButton.get(), resetConditionsButton.get(),
                       stepLabel.get(), errLabel.get(), forceLabel.get(), forceValueLabel.get(),
                       forceStepPanel.get(), errThresholdPanel.get(), enhanceStepButton.get(),
                       runEnhanceBox_.get(), trajectoryTimePanel.get(),
                       computeTrajectoryButton.get(), speedVectorsBox_.get(), animationBox_.get()});
  setFlowLayout(*panel, columnGap, columnBorder, false);
  placeColumnAndStrip(*this, *panel, *sliderPanel);
}

// The time steps stop at the engine's ceiling as at their lower bound.
void FindCondMenu::connectHandlers() {
  handlers.addHandler(findBestStartButton.get(), &FindCondMenu::onFindBestStart);
  handlers.addHandler(resetConditionsButton.get(), &FindCondMenu::onResetConditions);
  handlers.addHandler(enhanceStepButton.get(), &FindCondMenu::onEnhanceStep);
  handlers.addHandler(computeTrajectoryButton.get(), &FindCondMenu::onComputeTrajectory);
  handlers.addHandler(this, &FindCondMenu::onPanelMouse);
  timeStepsBinding.bind(&data->stepsPerShift, timeStepsEdit.get());
  timeStepsBinding.setMin(1);
  timeStepsBinding.setMax(engine_limits::kMaxTimeSteps);
  forceStepBinding.bind(&data->forceStep, forceStepEdit.get());
  forceStepBinding.setMin(0.0);
  errThresholdBinding.bind(&data->errNormForceDecrease, errThresholdEdit.get());
  errThresholdBinding.setMin(0.0);
  animationBinding.bind(&data->trajectoryAnimPos, animationSlider.get());
  animationBinding.setMin(0.0);
  animationBinding.setMax(1.0);
}

// The screen's update calls this before it runs a due step, so the labels show that step's count,
// error and force one frame later.
void FindCondMenu::refresh() {
  updateStepLabel();
  updateErrLabel();
  updateForceLabel();
  updateBindings();
}

void FindCondMenu::updateBindings() {
  timeStepsBinding.update();
  forceStepBinding.update();
  errThresholdBinding.update();
  animationBinding.update();
}

void FindCondMenu::unfocusEdits() {
  timeStepsEdit->editing = false;
  errThresholdEdit->editing = false;
  forceStepEdit->editing = false;
  trajectoryTimeEdit->editing = false;
}

void FindCondMenu::updateStepLabel() {
  const int step = data->newtonStepCount;
  if (changesShown(shownStep, step)) stepLabel->setText("Step=" + std::to_string(step));
}

void FindCondMenu::updateErrLabel() {
  const double err = data->err;
  if (!changesShown(shownErr, err)) return;
  std::ostringstream text;
  // In scientific form the precision counts the digits after the point: 0.00001234 shows as
  // 1.234e-05.
  text.precision(errPrecision);
  text << std::scientific << "Last err=" << err;
  errLabel->setText(text.str());
}

void FindCondMenu::updateForceLabel() {
  const double force = data->force;
  if (!changesShown(shownForce, force)) return;
  std::ostringstream text;
  // With no format flag set, the precision counts significant digits, not decimals: 1.23456789
  // shows as 1.2345679.
  text.precision(forcePrecision);
  text << "  current=" << force;
  forceValueLabel->setText(text.str());
}

void FindCondMenu::onFindBestStart(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  // Releases arrive here as well as presses; without this test one click would run the engine
  // twice.
  if (!e.pressed) return;
  part->runEngine(log, "onFindBestStart", [this] {
    // When the shift search throws, the reset below is skipped and runEngine logs the error and
    // stops the enhance loop.
    data->condFindShift();
    data->condReset();
    return true;
  });
}

void FindCondMenu::onResetConditions(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (e.pressed)
    part->runEngine(log, "onResetConditions", [this] {
      data->condReset();
      return true;
    });
}

void FindCondMenu::onEnhanceStep(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  // The request is a single flag, so further presses before the pending step runs add no steps.
  if (e.pressed) part->requestStep();
}

// Integrates the typed time, in units of T/N, and restarts the animation. A
// time whose trajectory the engine would not record is refused before the
// stored trajectory is touched.
void FindCondMenu::onComputeTrajectory(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (!e.pressed) return;
  // This field has no binding to the working state, so its value is read here, after onPanelMouse
  // has ended the editing.
  const double time = trajectoryTimeEdit->getValue();
  part->runEngine(log, "onComputeTrajectory", [this, time] {
    data->simCheckRestart(time);
    data->simInit();
    data->simAdvance(time);
    // Reached only when the check and the integration did not throw; after a failure the animation
    // keeps its position.
    data->trajectoryAnimPos = 0.0;
    return true;
  });
}

// The menu hears every press and release before its widgets do. A press
// ends all editing and takes the typed values at once, so that the button
// under the pointer acts on what the fields show; a release ends a slider
// drag wherever it happens.
void FindCondMenu::onPanelMouse(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (!e.pressed) {
    animationSlider->dragging = false;
    return;
  }
  unfocusEdits();
  updateBindings();
}
