/*
 * Connects the minimiser's settings and commands to widgets. Bindings tie the fields and the
 * slider to variables in the shared data, while the labels only show results read from it. The
 * owner has to call refresh repeatedly to keep both current. Button presses go to the part or
 * straight to the data, after the panel's own mouse handler has taken any typed values. The
 * constructor creates, lays out and connects in that order, since each stage uses pointers set by
 * the one before.
 */
#include "app/modes/MinimizeCurveMenu.h"

#include "app/modes/MenuStyle.h"
#include "app/modes/MinimizeCurvePart.h"
#include "engine/EngineLimits.h"
#include "engine/NBodyData.h"

#include <sstream>

using namespace menu_style;

namespace {

// A least width, so captions up to 80 pixels wide put their fields at the same x.
constexpr int captionWidth = 80;
constexpr int smallField = 40;
constexpr int wideField = 80;
constexpr int statusPrecision = 16;

std::string withValue(const char* caption, double v) {
  std::ostringstream text;
  // Up to 16 significant digits, so that late steps, where the action changes very little, still
  // show a difference; the stream's default is 6.
  text.precision(statusPrecision);
  text << caption << v;
  return text.str();
}

} // namespace

MinimizeCurveMenu::MinimizeCurveMenu(int width, int height, NBodyData* data,
                                     MinimizeCurvePart* part)
    : data(data), part(part) {
  coverWindow(*this, width, height);
  createComponents();
  layoutComponents();
  connectHandlers();
}

MinimizeCurveMenu::~MinimizeCurveMenu() = default;

void MinimizeCurveMenu::createComponents() {
  mainPanel = makePanel(boxColour);
  resetCurveButton = makeButton("Reset curve", &font);
  minimizationStepButton = makeButton("Minimization step", &font);
  minimizeRestartButton = makeButton("Minimize restart", &font);
  runBox_ = makeCheckBox("Run minimization", &font, false);
  showBodiesBox_ = makeCheckBox("Show bodies", &font, true);
  showSpeedBox_ = makeCheckBox("Show speed vectors", &font, false);
  animationBox_ = makeCheckBox("Animation", &font, false);
  stepLabel = makeLabel("Step=0", &font);
  actionLabel = makeLabel("Action=", &font);
  diffActionLabel = makeLabel("diff(Action)=", &font);
  degreeTitleLabel = makeLabel("Fourier series degree:", &font);
  currentDegreeLabel = makeLabel("  current=", &font);
  createFields();
  sliderPanel = makePanel(boxColour);
  shiftSlider = makeSlider(width);
}

void MinimizeCurveMenu::createFields() {
  nPanel = makePanel(noFill);
  nLabel = makeLabel("N=", &font, captionWidth);
  // The rules are point, exponent and least width, so a body count takes digits only.
  nEdit = makeField(3, &font, {false, false, smallField});
  forcePanel = makePanel(noFill);
  forceLabel = makeLabel("Force=", &font, captionWidth);
  forceEdit = makeField(1, &font, {true, false, smallField});
  limitPanel = makePanel(noFill);
  limitLabel = makeLabel("  limit=", &font, captionWidth);
  limitEdit = makeField(1, &font, {false, false, smallField});
  incPanel = makePanel(noFill);
  incLabel = makeLabel("  inc if diff(A)<", &font, captionWidth);
  // The exponent is allowed here so that a small threshold can be typed as 1e-4; the wider field
  // gives it room.
  incEdit = makeField(0.0001, &font, {true, true, wideField});
}

void MinimizeCurveMenu::layoutComponents() {
  // The rows and the strip need their sizes before the column and the root can place them.
  layoutRow(*nPanel, *nLabel, *nEdit);
  layoutRow(*forcePanel, *forceLabel, *forceEdit);
  layoutRow(*limitPanel, *limitLabel, *limitEdit);
  layoutRow(*incPanel, *incLabel, *incEdit);
  layoutSliderStrip(*sliderPanel, *shiftSlider);
  addChildren(*mainPanel, {nPanel.get(), resetCurveButton.get(), forcePanel.get(), stepLabel.get(),
                           actionLabel.get(), diffActionLabel.get(), degreeTitleLabel.get(),
                           currentDegreeLabel.get(), limitPanel.get(), incPanel.get(),
                           minimizationStepButton.get(), runBox_.get(), showBodiesBox_.get(),
                           showSpeedBox_.get(), animationBox_.get()});
  setFlowLayout(*mainPanel, columnGap, columnBorder, false);
  placeColumnAndStrip(*this, *mainPanel, *sliderPanel);
}

// The fields stop at the engine's ceilings as at their lower bounds.
void MinimizeCurveMenu::connectHandlers() {
  handlers.addHandler(resetCurveButton.get(), &MinimizeCurveMenu::onResetCurve);
  handlers.addHandler(minimizationStepButton.get(), &MinimizeCurveMenu::onMinimizationStep);
  handlers.addHandler(minimizeRestartButton.get(), &MinimizeCurveMenu::onMinimizeRestart);
  handlers.addHandler(this, &MinimizeCurveMenu::onPanelMouse);
  // Each binding keeps the address of a variable inside data, so data must outlive this menu's use
  // of the bindings.
  forceBinding.bind(&data->force, forceEdit.get());
  forceBinding.setMin(0.0);
  nBinding.bind(&data->N, nEdit.get());
  nBinding.setMin(2);
  nBinding.setMax(engine_limits::kMaxMinimizeBodies);
  limitBinding.bind(&data->maxFourierDegree, limitEdit.get());
  limitBinding.setMin(1);
  limitBinding.setMax(engine_limits::kMaxFourierDegree);
  incBinding.bind(&data->deltaActionFourierIncrease, incEdit.get());
  incBinding.setMin(0.0);
  shiftBinding.bind(&data->shift, shiftSlider.get());
  shiftBinding.setMin(0.0);
  shiftBinding.setMax(1.0);
}

void MinimizeCurveMenu::refresh() {
  updateStepLabel();
  updateActionLabel();
  updateDiffActionLabel();
  updateDegreeLabel();
  updateBindings();
}

void MinimizeCurveMenu::updateBindings() {
  // A binding added in connectHandlers must be added here too, since both refresh and the mouse
  // handler rely on this list.
  forceBinding.update();
  nBinding.update();
  limitBinding.update();
  incBinding.update();
  shiftBinding.update();
}

void MinimizeCurveMenu::unfocusEdits() {
  // A new edit field belongs in this list too, otherwise a press would leave it in editing mode.
  forceEdit->editing = false;
  nEdit->editing = false;
  limitEdit->editing = false;
  incEdit->editing = false;
}

void MinimizeCurveMenu::updateStepLabel() {
  const int step = data->minimizer.incStep;
  if (changesShown(shownStep, step)) stepLabel->setText("Step=" + std::to_string(step));
}

void MinimizeCurveMenu::updateActionLabel() {
  const double action = data->minimizer.value;
  // changesShown remembers the value as it tests it, so a true result must be followed by the
  // write, or the label would stay stale until the next change.
  if (changesShown(shownAction, action)) actionLabel->setText(withValue("Action=", action));
}

void MinimizeCurveMenu::updateDiffActionLabel() {
  const double delta = data->minimizer.deltaA;
  if (changesShown(shownDiffAction, delta))
    diffActionLabel->setText(withValue("diff(Action)=", delta));
}

void MinimizeCurveMenu::updateDegreeLabel() {
  const int degree = data->minimizedDegree();
  if (changesShown(shownDegree, degree))
    currentDegreeLabel->setText("  current=" + std::to_string(degree));
}

void MinimizeCurveMenu::onResetCurve(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (!e.pressed) return;
  // Both calls go to runEngine as one callback, so the curve is resampled in the same run, after
  // startMinimization. The callback reports true whatever the two calls did.
  part->runEngine(log, "onResetCurve", [this] {
    data->startMinimization();
    part->resampleCurve();
    return true;
  });
}

void MinimizeCurveMenu::onMinimizationStep(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (e.pressed) part->requestStep();
}

void MinimizeCurveMenu::onMinimizeRestart(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (e.pressed) data->minimizer.resetLambda();
}

// The menu hears every press and release before its widgets do. A press
// ends all editing and takes the typed values at once, so that the button
// under the pointer acts on what the fields show; a release ends a slider
// drag wherever it happens.
void MinimizeCurveMenu::onPanelMouse(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (!e.pressed) {
    shiftSlider->dragging = false;
    return;
  }
  // Editing ends first, so the bindings run on fields that are no longer in editing mode.
  unfocusEdits();
  updateBindings();
}
