#include "app/modes/FindCondPart.h"

#include "engine/NBodyData.h"
#include "zrgl/Drawing.h"
#include "zrgl/zrglOrthoCam.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <sstream>

namespace {

// Sizes in units of the camera's size, so that they keep their size on screen.
constexpr double bodyRadius = 0.025;
constexpr double speedScale = 0.225;
constexpr double speedCap = 0.45;
constexpr int bodySegments = 16;
constexpr double arrowHeadPos = 0.7;
constexpr int valuesPerBody = 4; // x, y, vx, vy

// Into [0, 1): values just below 0 and at or above 1 come round.
double wrapped(double p) {
  p += 1.0;
  return p - std::trunc(p);
}

} // namespace

FindCondPart::FindCondPart(int width, int height, NBodyData* data, zrglOrthoCam* camera)
    : ComputePart(width, height, "FindCondPart"), data(data), camera(camera) {
  log.log(Logger::DEBUG, "constructor", "creating find conditions part...");
  menu = std::make_unique<FindCondMenu>(width, height, data, this);
  menu->depthTest = true;
  log.log(Logger::DEBUG, "constructor", "find conditions part created");
}

FindCondPart::~FindCondPart() { log.log(Logger::DEBUG, "destructor", "destroing FindCondPart..."); }

zrGUI::OGLRootPanel* FindCondPart::getGUI() { return menu.get(); }

void FindCondPart::stopRunning() { menu->runEnhanceBox().checked = false; }

void FindCondPart::handleEvent(SDL_Event* event) {
  if (event->type != SDL_KEYDOWN) return;
  const SDL_keysym& key = event->key.keysym;
  double& pos = data->trajectoryAnimPos;
  if ((key.mod & KMOD_CTRL) != 0) {
    if (key.sym == SDLK_r) menu->runEnhanceBox().checked = !menu->runEnhanceBox().checked;
  } else if (key.sym == SDLK_RIGHT) {
    pos = wrapped(pos + keyStep);
  } else if (key.sym == SDLK_LEFT) {
    pos = wrapped(pos - keyStep);
  }
}

void FindCondPart::update(double dt) {
  menu->refresh();
  if (data->conditions.empty()) runEngine("update", [this] { data->condReset(); });
  if (menu->runEnhanceBox().checked) {
    requestStep();
    // The request just made still runs: one more step follows a stop.
    if (data->err > divergedErr || data->err < convergedErr) menu->runEnhanceBox().checked = false;
  }
  if (takeDueRequest()) runEngine("nextStep", [this] { nextStep(); });
  if (menu->animationBox().checked) advanceAnimation(dt);
}

// One period of motion plays in 2N seconds whatever share of it is recorded.
// With nothing recorded there is nothing to play, and the position stays.
void FindCondPart::advanceAnimation(double dt) {
  const double fraction = data->simComputedFraction();
  if (!(fraction > 0.0)) return;
  double& pos = data->trajectoryAnimPos;
  pos += dt / (2.0 * fraction * data->N);
  pos -= std::trunc(pos);
}

void FindCondPart::nextStep() {
  if (data->conditions.empty()) return;
  const std::uint32_t t0 = SDL_GetTicks();
  data->condNextStep();
  const std::uint32_t t1 = SDL_GetTicks();
  const double seconds = static_cast<std::uint32_t>(t1 - t0) / 1000.0;
  std::ostringstream msg;
  msg << "\tN=" << data->N << " newton_step_time=" << seconds;
  log.log(Logger::DEBUG, "nextStep", msg.str());
}

void FindCondPart::draw() {
  glEnable(GL_BLEND);
  glEnable(GL_LINE_SMOOTH);
  glLineWidth(static_cast<float>(data->lineWidth));
  glColor3f(0.0f, 0.0f, 0.0f);
  drawSpeedVectors();
  drawBodies(data->trajectoryAnimPos);
  glLineWidth(1.0f);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_BLEND);
  if (data->showInterface) menu->render();
  drawNotice(menu->runEnhanceBox().checked);
}

const std::vector<double>* FindCondPart::stateAt(double pos) const {
  if (data->conditions.empty() || !data->simMatchesConditions()) return nullptr;
  const int count = data->simPointCount();
  const auto i = static_cast<long long>(std::trunc((count - 1) * pos));
  if (i < 0 || i >= count) return nullptr;
  return &data->trajectory.points[static_cast<std::size_t>(i)];
}

// The bodies are counted in the state drawn, which may have been recorded
// for another N than the field shows now.
void FindCondPart::drawBodies(double pos) {
  const std::vector<double>* state = stateAt(pos);
  if (state == nullptr) return;
  const auto r = static_cast<float>(bodyRadius * camera->size);
  for (std::size_t k = 0; k + valuesPerBody <= state->size(); k += valuesPerBody) {
    const double x = (*state)[k];
    const double y = (*state)[k + 1];
    glPushMatrix();
    glTranslated(x, y, 0.0);
    drawCircle(r, bodySegments);
    drawCross(r);
    glTranslated(-x, -y, 0.0);
    glPopMatrix();
  }
}

// From the animated state when the recorded trajectory belongs to the
// conditions, from the conditions themselves otherwise.
void FindCondPart::drawSpeedVectors() {
  if (!menu->speedVectorsBox().checked || data->conditions.empty()) return;
  const std::vector<double>* state =
      data->simMatchesConditions() ? stateAt(data->trajectoryAnimPos) : &data->conditions;
  if (state == nullptr) return;
  const double k = speedScale * camera->size;
  const double cap = speedCap * camera->size;
  for (std::size_t b = 0; b + valuesPerBody <= state->size(); b += valuesPerBody) {
    const double x = (*state)[b];
    const double y = (*state)[b + 1];
    double dx = k * (*state)[b + 2];
    double dy = k * (*state)[b + 3];
    const double length = std::hypot(dx, dy);
    if (length > cap) {
      dx *= cap / length;
      dy *= cap / length;
    }
    glColor3f(0.0f, 0.0f, 0.0f);
    drawArrow(x, y, 0.0, x + dx, y + dy, 0.0, quadric.get(), arrowHeadPos);
  }
}
