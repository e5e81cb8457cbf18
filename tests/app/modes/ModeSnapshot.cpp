// Draws one mode screen with its menu into a window of the given size and
// saves the frame as a PPM file, for looking at the screens before the
// application exists and at sizes the tests do not open:
//   mode_snapshot WIDTH HEIGHT MODE OUT.ppm    (MODE 0 sketch, 1 minimise, 2 conditions)
// The minimise and conditions screens are caught with their notice showing.

#include "app/modes/FindCondPart.h"
#include "app/modes/InputCurvePart.h"
#include "app/modes/MinimizeCurvePart.h"
#include "engine/NBodyData.h"
#include "tests/app/modes/SceneFrame.h"
#include "tests/zrgl/support/TestWindow.h"
#include "zrgl/Drawing.h"
#include "zrgl/gui/CheckBox.h"
#include "zrgl/zrglOrthoCam.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>

namespace {

// The figure-eight x = 0.9 sin(t + 0.3), y = 0.35 sin(2t + 0.6) + 0.02 cos t.
void sketchEight(NBodyData& data, int points) {
  data.clearCurve();
  for (int i = 0; i <= points; ++i) {
    const double t = 2 * std::numbers::pi * i / points;
    data.addCurvePoint(0.9 * std::sin(t + 0.3), 0.35 * std::sin(2 * t + 0.6) + 0.02 * std::cos(t));
  }
  data.centerCurve();
  data.fitFourier();
}

void beginScene(zrglOrthoCam& camera, const NBodyData& data) {
  beginSceneFrame(camera);
  glLineWidth(2);
  glColor3f(0.5f, 0.6f, 0.75f);
  drawPolyline(data.minCurveX, data.minCurveY);
  glLineWidth(1);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: mode_snapshot WIDTH HEIGHT MODE OUT.ppm\n";
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const int mode = std::atoi(argv[3]);
  TestWindow window(width, height);
  NBodyData data;
  zrglOrthoCam camera(width, height);
  std::unique_ptr<zrGamePart> part;
  if (mode == 0) {
    auto sketch = std::make_unique<InputCurvePart>(width, height, &data, &camera);
    for (int i = 0; i < 40; ++i) {
      const double t = 1.5 * std::numbers::pi * i / 40;
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Uint16>(0.5 * width + 200 * std::cos(t));
      e.button.y = static_cast<Uint16>(0.5 * height - 150 * std::sin(t));
      sketch->handleEvent(&e);
    }
    part = std::move(sketch);
  } else {
    sketchEight(data, 80);
    data.startMinimization();
    auto minimize = std::make_unique<MinimizeCurvePart>(width, height, &data, &camera);
    for (int i = 0; i < 40; ++i) data.minimizeStep();
    minimize->resampleCurve();
    if (mode == 1) {
      dynamic_cast<MinimizeCurveMenu*>(minimize->getGUI())->showSpeedBox().checked = true;
      minimize->requestStep();
      part = std::move(minimize);
    } else {
      auto conditions = std::make_unique<FindCondPart>(width, height, &data, &camera);
      conditions->update(0.0);
      dynamic_cast<FindCondMenu*>(conditions->getGUI())->speedVectorsBox().checked = true;
      conditions->requestStep();
      part = std::move(conditions);
    }
  }
  part->update(0.0);
  beginScene(camera, data);
  part->draw();
  Pixels::read(width, height).savePpm(argv[4]);
  return 0;
}
