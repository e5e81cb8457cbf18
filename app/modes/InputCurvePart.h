#pragma once
// Sketch mode: the user draws a closed curve with the mouse. Left presses and
// left drags add points; a right press (or the menu's "End drawing,
// recalculate") closes the curve, centres it and fits it with a Fourier
// series of the degree set by the arrow keys or the menu's degree buttons.
// The finished sketch and its fit are drawn by the application's curve
// views; this part draws only a drawing in progress and its menu.

#include "app/modes/InputCurveMenu.h"
#include "zrgl/gui/HavingGUI.h"
#include "zrgl/zrGamePart.h"

#include <memory>

class NBodyData;
class zrglOrthoCam;

class InputCurvePart : public zrGamePart, public zrGUI::HavingGUI {
public:
  InputCurvePart(int width, int height, NBodyData* data, zrglOrthoCam* camera);
  ~InputCurvePart() override;

  void handleEvent(SDL_Event* event) override;
  void draw() override;
  void update(double dt) override;
  zrGUI::OGLRootPanel* getGUI() override;

  // Ends a drawing with at least three points not all at one place: closes,
  // centres and fits the curve. Otherwise the drawing goes on.
  void endDrawing();
  // Leaves a drawing in progress without closing or fitting anything; the
  // application calls it when a loaded data file replaces the sketch.
  void cancelDrawing();
  bool isDrawing() const { return drawing; }

private:
  void startDrawing();
  // (x, y) in window pixels, y downwards.
  void addPoint(int x, int y);
  // Fits the ready curve again when forced or when the degree has changed
  // since the last fit.
  void updateApproximation(bool force);
  void changeDegree(int keySym);
  bool overMenu(int x, int y) const;
  bool curveReady() const;
  void drawSketch() const;

  static constexpr int minPoints = 3;

  Logger log = Logger::forClass("InputCurvePart"); // beside the frame loop's
  std::unique_ptr<InputCurveMenu> menu;
  NBodyData* data;
  zrglOrthoCam* camera;
  bool drawing = false;
  int fittedDegree = -1; // the degree of the last fit
};
