/*
 * Builds a fixed column of widgets and turns presses on its buttons into edits of the shared data
 * or a call to the drawing part. Widgets are created, then laid out, then wired to handlers, since
 * each stage uses the pointers made before it. After that the owner pushes state in through the
 * label updates, which show the values they are given and do not read the data themselves.
 */
#include "app/modes/InputCurveMenu.h"

#include "app/modes/InputCurvePart.h"
#include "app/modes/MenuStyle.h"
#include "engine/EngineLimits.h"
#include "engine/NBodyData.h"

#include <cstddef>
#include <string>

using namespace menu_style;

InputCurveMenu::InputCurveMenu(int width, int height, NBodyData* data, InputCurvePart* part)
    : data(data), part(part) {
  coverWindow(*this, width, height);
  createComponents();
  layoutComponents();
  connectHandlers();
}

InputCurveMenu::~InputCurveMenu() = default;

void InputCurveMenu::createComponents() {
  panel = makePanel(boxColour);
  resetAllButton = makeButton("Reset all", &font);
  drawingLabel = makeLabel("Drawing mode: no ", &font);
  curveReadyLabel = makeLabel("Curve ready: no ", &font);
  approximationLabel = makeLabel("Approximation ready: no ", &font);
  endDrawingButton = makeButton("End drawing, recalculate", &font);
  degreeLabel = makeLabel("Fourier series degree=1  ", &font);
  degreePanel = makePanel(noFill);
  // This order must match degreeSteps, because a press is turned into a step by the button's
  // index.
  for (const char* text : {"-10", "-1", "+1", "+10"})
    degreeButtons.push_back(makeButton(text, &font));
}

void InputCurveMenu::layoutComponents() {
  addChildren(*panel, {resetAllButton.get(), drawingLabel.get(), curveReadyLabel.get(),
                       approximationLabel.get(), endDrawingButton.get(), degreeLabel.get()});
  for (auto& b : degreeButtons) degreePanel->add(b.get());
  // The inner row is laid out first, so it already has its size when the outer column places it.
  setFlowLayout(*degreePanel, degreeRowGap, columnBorder, true);
  panel->add(degreePanel.get());
  setFlowLayout(*panel, columnGap, columnBorder, false);
  add(panel.get());
  alignChild(panel.get(), zrGUI::ALIGN_NEAR, zrGUI::ALIGN_NEAR, edgeMargin);
}

void InputCurveMenu::connectHandlers() {
  for (auto& b : degreeButtons) handlers.addHandler(b.get(), &InputCurveMenu::onDegreeButton);
  handlers.addHandler(endDrawingButton.get(), &InputCurveMenu::onEndDrawing);
  handlers.addHandler(resetAllButton.get(), &InputCurveMenu::onResetAll);
}

void InputCurveMenu::onResetAll(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (e.pressed) data->clear();
}

void InputCurveMenu::onEndDrawing(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (e.pressed) part->endDrawing();
}

void InputCurveMenu::onDegreeButton(zrGUI::Component* source, const zrGUI::MouseEvent& e) {
  if (!e.pressed) return;
  for (std::size_t i = 0; i < degreeButtons.size(); ++i)
    if (source == degreeButtons[i].get()) stepDegree(data->minFourierDegree, degreeSteps[i]);
}

void InputCurveMenu::stepDegree(int& degree, int step) {
  // The sum is formed in long long, so it cannot overflow int before the range test. An
  // out-of-range step is dropped, not clamped: degree 5 with step -10 would give -5 and stays 5,
  // while 11 goes to 1.
  const long long next = static_cast<long long>(degree) + step;
  if (next >= 1 && next <= engine_limits::kMaxFourierDegree) degree = static_cast<int>(next);
}

void InputCurveMenu::updateDrawingLabel(bool drawing) {
  // shownDrawing starts empty, and an empty optional equals neither true nor false, so the first
  // call writes the text.
  if (changesShown(shownDrawing, drawing))
    drawingLabel->setText(drawing ? "Drawing mode: yes" : "Drawing mode: no");
}

void InputCurveMenu::updateCurveReadyLabel(bool ready) {
  if (changesShown(shownCurveReady, ready))
    curveReadyLabel->setText(ready ? "Curve ready: yes" : "Curve ready: no");
}

void InputCurveMenu::updateApproximationLabel(bool ready) {
  if (changesShown(shownApproximation, ready))
    approximationLabel->setText(ready ? "Approximation ready: yes" : "Approximation ready: no");
}

void InputCurveMenu::updateDegreeLabel(int degree) {
  if (changesShown(shownDegree, degree))
    degreeLabel->setText("Fourier series degree=" + std::to_string(degree));
}
