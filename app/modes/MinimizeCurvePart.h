#pragma once
// Minimise-action mode: the engine minimises the action over the Fourier
// coefficients of the sketch's fit in batches that each end at the first
// accepted step or after 10 s. The part keeps the samples of the minimised
// curve up to date for the application's curve view and draws the bodies on
// the curve at the current time shift, with optional speed vectors, the
// shift optionally animated.

#include "app/modes/ComputePart.h"
#include "app/modes/MinimizeCurveMenu.h"

#include <memory>

class NBodyData;
class zrglOrthoCam;

class MinimizeCurvePart : public ComputePart {
public:
  MinimizeCurvePart(int width, int height, NBodyData* data, zrglOrthoCam* camera);
  ~MinimizeCurvePart() override;

  // Ctrl+R toggles "Run minimization".
  void handleEvent(SDL_Event* event) override;
  void draw() override;
  void update(double dt) override;
  zrGUI::OGLRootPanel* getGUI() override;

  // Samples the minimised curve anew for the screen; without a minimised
  // curve the old samples stay.
  void resampleCurve();

private:
  void stopRunning() override;
  // One batch of minimiser steps: until a step is accepted or 10 s passed.
  // False when there is no minimised curve to step.
  bool realNextMinStep();
  void drawBodies();
  int coefficientCount() const;

  static constexpr double batchSeconds = 10.0;
  // Below this change of the action "Run minimization" stops itself.
  static constexpr double stopDeltaA = 1e-14;

  std::unique_ptr<MinimizeCurveMenu> menu;
  NBodyData* data;
  zrglOrthoCam* camera;
};
