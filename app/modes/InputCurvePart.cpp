/*
 * Turns mouse input into a closed curve in world coordinates and keeps a Fourier fit of it in the
 * shared data. A left press outside the menu starts a drawing and discards the previous curve;
 * ending it closes and centres the points and forces a fit. From then on each update refits when
 * the degree has changed, whether by key or by menu button, since both only write the degree.
 */
#include "app/modes/InputCurvePart.h"

#include "app/modes/KeyModifiers.h"
#include "app/modes/SceneMarks.h"
#include "engine/NBodyData.h"
#include "zrgl/Drawing.h"
#include "zrgl/zrglOrthoCam.h"

#include <GL/gl.h>

#include <algorithm>

InputCurvePart::InputCurvePart(int width, int height, NBodyData* data, zrglOrthoCam* camera)
    : data(data), camera(camera) {
  log.log(Logger::DEBUG, "constructor", "creating input curve part...");
  this->width = width;
  this->height = height;
  menu = std::make_unique<InputCurveMenu>(width, height, data, this);
  menu->depthTest = true;
  log.log(Logger::DEBUG, "constructor", "input curve part created");
}

InputCurvePart::~InputCurvePart() {
  log.log(Logger::DEBUG, "destructor", "destroing InputCurvePart...");
}

zrGUI::OGLRootPanel* InputCurvePart::getGUI() { return menu.get(); }

void InputCurvePart::handleEvent(SDL_Event* event) {
  switch (event->type) {
  case SDL_KEYDOWN:
    if (!ctrlHeld(event->key.keysym)) changeDegree(event->key.keysym.sym);
    break;
  case SDL_MOUSEMOTION:
    // The state is compared for equality, so a drag with a second button also held adds no points.
    if (drawing && event->motion.state == SDL_BUTTON(SDL_BUTTON_LEFT) &&
        !overMenu(event->motion.x, event->motion.y))
      addPoint(event->motion.x, event->motion.y);
    break;
  case SDL_MOUSEBUTTONDOWN:
    if (overMenu(event->button.x, event->button.y)) break;
    if (event->button.button == SDL_BUTTON_LEFT) {
      if (!drawing) startDrawing();
      // Starting clears the old points, so it has to come before this first one is added.
      addPoint(event->button.x, event->button.y);
    } else if (event->button.button == SDL_BUTTON_RIGHT) {
      endDrawing();
    }
    break;
  default: break;
  }
}

// The degree stays within [1, the engine's ceiling]: a step that would leave
// it is not taken at all.
void InputCurvePart::changeDegree(int keySym) {
  int step = 0;
  switch (keySym) {
  case SDLK_UP: step = 10; break;
  case SDLK_DOWN: step = -10; break;
  case SDLK_RIGHT: step = 1; break;
  case SDLK_LEFT: step = -1; break;
  default: return;
  }
  InputCurveMenu::stepDegree(data->minFourierDegree, step);
}

// A hidden menu covers nothing.
bool InputCurvePart::overMenu(int x, int y) const {
  return data->showInterface && menu->isOverComponent(x, y);
}

bool InputCurvePart::curveReady() const {
  return data->curveReady && data->curve_x.size() >= minPoints;
}

void InputCurvePart::startDrawing() {
  data->clearCurve();
  drawing = true;
  menu->updateDrawingLabel(true);
}

void InputCurvePart::addPoint(int x, int y) {
  if (!drawing) return;
  double wx = 0.0;
  double wy = 0.0;
  camera->screenToWorld(x, y, wx, wy);
  data->addCurvePoint(wx, wy);
}

void InputCurvePart::endDrawing() {
  if (!drawing) return;
  const auto& xs = data->curve_x;
  const auto& ys = data->curve_y;
  // The two lists are indexed in parallel, so only the length both have is used.
  const std::size_t n = std::min(xs.size(), ys.size());
  if (n < minPoints) return;
  // A curve of length zero has no arc-length parameter to fit over.
  const auto differsFromFirst = [&](std::size_t i) { return !(xs[i] == xs[0] && ys[i] == ys[0]); };
  bool spread = false;
  for (std::size_t i = 1; i < n && !spread; ++i) spread = differsFromFirst(i);
  if (!spread) return;

  drawing = false;
  menu->updateDrawingLabel(false);
  // The sketch (0,0), (1,0), (0,1) gains a fourth point (0,0); one that already ends on its first
  // point gets no duplicate.
  if (differsFromFirst(n - 1)) data->addCurvePoint(xs[0], ys[0]);
  data->centerCurve();
  // Forced, because a new curve may have the same degree as the last fit, and the degree test
  // alone would skip it.
  updateApproximation(true);
}

void InputCurvePart::cancelDrawing() {
  if (!drawing) return;
  drawing = false;
  menu->updateDrawingLabel(false);
}

void InputCurvePart::updateApproximation(bool force) {
  if (!curveReady()) return;
  if (!force && data->minFourierDegree == fittedDegree) return;
  fittedDegree = data->minFourierDegree;
  data->fitFourier();
  data->sampleFourierCurve(NBodyData::screenIntervals(fittedDegree));
}

void InputCurvePart::update(double) {
  // The refit comes first so that the labels below describe the current curve and fit.
  updateApproximation(false);
  menu->updateDegreeLabel(data->minFourierDegree);
  menu->updateCurveReadyLabel(curveReady());
  menu->updateApproximationLabel(!data->fourier_approx_x.empty());
}

void InputCurvePart::draw() {
  if (drawing) {
    const SmoothLines lines(data->lineWidth);
    drawSketch();
  }
  if (data->showInterface) menu->render();
}

// The points so far in black, and in grey the segment that will close them.
void InputCurvePart::drawSketch() const {
  constexpr float closingGrey = 0.6f;
  const auto& xs = data->curve_x;
  const auto& ys = data->curve_y;
  glColor3f(0.0f, 0.0f, 0.0f);
  drawPolyline(xs, ys);
  const std::size_t n = std::min(xs.size(), ys.size());
  // With fewer than three points the drawing cannot be ended yet, so no closing segment is shown;
  // this also keeps n - 1 from wrapping round at zero.
  if (n < minPoints) return;
  glColor3f(closingGrey, closingGrey, closingGrey);
  glBegin(GL_LINES);
  glVertex3d(xs[n - 1], ys[n - 1], 0.0);
  glVertex3d(xs[0], ys[0], 0.0);
  glEnd();
}
