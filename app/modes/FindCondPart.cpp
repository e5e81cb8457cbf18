#include "app/modes/FindCondPart.h"

#include "app/modes/KeyModifiers.h"
#include "app/modes/SceneMarks.h"
#include "engine/NBodyData.h"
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
constexpr double arrowHeadPos = 0.7;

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
  if (ctrlHeld(key)) {
    if (key.sym == SDLK_r) menu->runEnhanceBox().checked = !menu->runEnhanceBox().checked;
  } else if (key.sym == SDLK_RIGHT) {
    pos = wrapped(pos + keyStep);
  } else if (key.sym == SDLK_LEFT) {
    pos = wrapped(pos - keyStep);
  }
}

void FindCondPart::update(double dt) {
  menu->refresh();
  if (data->conditions.empty())
    runEngine(log, "update", [this] {
      data->condReset();
      return !data->conditions.empty();
    });
  if (menu->runEnhanceBox().checked) {
    requestStep();
    // The request just made still runs: one more step follows a stop.
    if (data->err > divergedErr || data->err < convergedErr) menu->runEnhanceBox().checked = false;
  }
  if (takeDueRequest()) runEngine(log, "nextStep", [this] { return nextStep(); });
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

bool FindCondPart::nextStep() {
  if (data->conditions.empty()) return false;
  const std::uint32_t start = SDL_GetTicks();
  data->condNextStep();
  const double seconds = secondsSince(start);
  std::ostringstream msg;
  msg << "\tN=" << data->N << " newton_step_time=" << seconds;
  log.log(Logger::DEBUG, "nextStep", msg.str());
  return true;
}

void FindCondPart::draw() {
  {
    const SmoothLines lines(data->lineWidth);
    glColor3f(0.0f, 0.0f, 0.0f);
    drawSpeedVectors();
    drawBodies(data->trajectoryAnimPos);
  }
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
  const double r = bodyRadius * camera->size;
  for (std::size_t k = 0; k + valuesPerBody <= state->size(); k += valuesPerBody)
    drawBodyMark((*state)[k], (*state)[k + 1], r);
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
    const auto& v = *state;
    glColor3f(0.0f, 0.0f, 0.0f);
    drawSpeedArrow(v[b], v[b + 1], v[b + 2], v[b + 3], k, cap, quadric.get(), arrowHeadPos);
  }
}
