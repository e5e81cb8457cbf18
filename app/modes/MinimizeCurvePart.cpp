/*
 * Drives the minimiser from the frame loop and draws the bodies on the curve it yields. update()
 * refreshes the menu, starts a minimisation while there are no coefficients, turns a checked run
 * box into a request and then runs a batch if one is due, after which the curve is sampled again.
 * Engine results and the time shift live in the shared NBodyData, while the menu's check box alone
 * holds whether the minimiser keeps running.
 */
#include "app/modes/MinimizeCurvePart.h"

#include "app/modes/KeyModifiers.h"
#include "app/modes/SceneMarks.h"
#include "engine/NBodyData.h"
#include "numerics/FourierInverse.h"
#include "zrgl/zrglOrthoCam.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <sstream>

namespace {

// Sizes in units of the camera's size, so that they keep their size on screen.
constexpr double bodyRadius = 0.015;
constexpr double speedScale = 0.15;
// At camera size 1 a speed of 1 gives an arrow 0.15 long, and speeds above 2 are cut to the cap of
// 0.3.
constexpr double speedCap = 0.3;
constexpr double arrowHeadPos = 0.75;

} // namespace

MinimizeCurvePart::MinimizeCurvePart(int width, int height, NBodyData* data, zrglOrthoCam* camera)
    : ComputePart(width, height, "MinimizeCurvePart"), data(data), camera(camera) {
  log.log(Logger::DEBUG, "constructor", "creating minimize action part...");
  menu = std::make_unique<MinimizeCurveMenu>(width, height, data, this);
  menu->depthTest = true;
  data->shift = 0.0;
  log.log(Logger::DEBUG, "constructor", "minimize action part created");
}

MinimizeCurvePart::~MinimizeCurvePart() {
  log.log(Logger::DEBUG, "destructor", "destroing MinimizeCurvePart...");
}

zrGUI::OGLRootPanel* MinimizeCurvePart::getGUI() { return menu.get(); }

void MinimizeCurvePart::stopRunning() { menu->runBox().checked = false; }

int MinimizeCurvePart::coefficientCount() const {
  return static_cast<int>(data->minimize_fourier_x.size());
}

void MinimizeCurvePart::handleEvent(SDL_Event* event) {
  if (event->type != SDL_KEYDOWN) return;
  const SDL_keysym& key = event->key.keysym;
  if (key.sym == SDLK_r && ctrlHeld(key)) menu->runBox().checked = !menu->runBox().checked;
}

void MinimizeCurvePart::update(double dt) {
  menu->refresh();
  if (coefficientCount() == 0)
    runEngine(log, "update", [this] {
      data->startMinimization();
      resampleCurve();
      return coefficientCount() != 0;
    });
  if (menu->runBox().checked) {
    requestStep();
    // A NaN does not stop the loop; the request just made still runs.
    if (data->minimizer.deltaA < stopDeltaA) menu->runBox().checked = false;
  }
  if (takeDueRequest()) runEngine(log, "realNextMinStep", [this] { return realNextMinStep(); });
  if (menu->animationBox().checked) {
    // A body takes 2 units of dt to reach the next one's place, 1/N of the period: with N = 3 and
    // dt = 0.06 the shift grows by 0.01.
    data->shift += dt / (2.0 * data->N);
    // Dropping whole periods, 1.02 becoming 0.02, moves no body because the curve is periodic.
    data->shift -= std::trunc(data->shift);
  }
}

bool MinimizeCurvePart::realNextMinStep() {
  if (coefficientCount() == 0) return false;
  const std::uint32_t start = SDL_GetTicks();
  const int accepted = data->minimizer.incStep;
  double elapsed = 0.0;
  // The clock is read only after a step, so at least one step runs and a batch can outlast the
  // limit by part of its last step.
  do {
    data->minimizeStep();
    elapsed = secondsSince(start);
  } while (data->minimizer.incStep == accepted && elapsed < batchSeconds);
  std::ostringstream msg;
  msg << "  N=" << data->N << " FS_deg=" << data->minimizedDegree() << " min_step_time=" << elapsed;
  log.log(Logger::DEBUG, "realNextMinStep", msg.str());
  resampleCurve();
  return true;
}

void MinimizeCurvePart::resampleCurve() {
  if (coefficientCount() != 0)
    data->sampleMinimizedCurve(NBodyData::screenIntervals(data->minimizedDegree()));
}

void MinimizeCurvePart::draw() {
  {
    // The inner scope ends before the menu is rendered, so that the line settings for the bodies
    // do not reach it.
    const SmoothLines lines(data->lineWidth);
    drawBodies();
  }
  if (data->showInterface) menu->render();
  drawNotice(menu->runBox().checked);
}

// Body i sits at t = i T / n + T shift on the minimised curve, n the body
// count the minimiser was last reset with.
void MinimizeCurvePart::drawBodies() {
  const int n = data->minimizer.action.N;
  if (coefficientCount() == 0 || n <= 0) return;
  const double s = camera->size;
  const double dT = data->period / n;
  num::FourierInverse px, py;
  num::FourierInversePrim vx, vy;
  px.setCoefficients(data->minimize_fourier_x);
  py.setCoefficients(data->minimize_fourier_y);
  vx.setCoefficients(data->minimize_fourier_x);
  vy.setCoefficients(data->minimize_fourier_y);
  for (int i = 0; i < n; ++i) {
    glColor3f(0.0f, 0.0f, 0.0f);
    // With n = 3 and a shift of 0.5, body 1 is at T/3 + T/2 = 5T/6.
    const double t = i * dT + data->period * data->shift;
    const double x = px(t);
    const double y = py(t);
    if (menu->showBodiesBox().checked) drawBodyMark(x, y, bodyRadius * s);
    if (menu->showSpeedBox().checked)
      drawSpeedArrow(x, y, vx(t), vy(t), speedScale * s, speedCap * s, quadric.get(), arrowHeadPos);
  }
}
