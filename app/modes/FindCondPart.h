#pragma once
// Find-conditions mode: the initial positions and velocities of the bodies,
// taken from the minimised curve, are refined by Newton steps of the engine,
// one per request and one every second frame while "Run enhance" is ticked.
// The part animates the bodies along the computed trajectory and draws them,
// and on request their speed vectors.

#include "app/modes/ComputePart.h"
#include "app/modes/FindCondMenu.h"

#include <memory>
#include <vector>

class NBodyData;
class zrglOrthoCam;

class FindCondPart : public ComputePart {
public:
  FindCondPart(int width, int height, NBodyData* data, zrglOrthoCam* camera);
  ~FindCondPart() override;

  // Right and Left step the animation; Ctrl+R toggles "Run enhance".
  void handleEvent(SDL_Event* event) override;
  void draw() override;
  void update(double dt) override;
  zrGUI::OGLRootPanel* getGUI() override;

private:
  void stopRunning() override;
  // One timed Newton step; false when there are no conditions to step.
  bool nextStep();
  void drawSpeedVectors();
  void drawBodies(double pos);
  // The recorded state at animation position pos, or null when the recorded
  // trajectory does not start at the current conditions.
  const std::vector<double>* stateAt(double pos) const;
  void advanceAnimation(double dt);

  // "Run enhance" stops itself once the error leaves (1e-12, 100).
  static constexpr double divergedErr = 100.0;
  static constexpr double convergedErr = 1e-12;
  static constexpr double keyStep = 0.001;

  std::unique_ptr<FindCondMenu> menu;
  NBodyData* data;
  zrglOrthoCam* camera;
};
