// Input routing: the menus get characters and GUI mouse events, the global
// keys and Ctrl shortcuts act here, navigation moves the camera, and the raw
// event goes on to the current mode unless a menu or navigation claims it.

#include "app/KeyCharacter.h"
#include "app/MainOpenGL.h"

#include "app/modes/KeyModifiers.h"
#include "engine/NBodyData.h"

namespace {

constexpr int minLineWidth = 1;
constexpr int maxLineWidth = 3;

// 1 left, 2 middle, 3 right; the wheel and extra buttons are "other".
std::int16_t guiButton(Uint8 button) {
  switch (button) {
  case SDL_BUTTON_LEFT: return zrGUI::MouseEvent::LEFT;
  case SDL_BUTTON_MIDDLE: return zrGUI::MouseEvent::MIDDLE;
  case SDL_BUTTON_RIGHT: return zrGUI::MouseEvent::RIGHT;
  default: return zrGUI::MouseEvent::OTHER;
  }
}

} // namespace

void MainOpenGL::handleEvent(SDL_Event* event) {
  zrGamePart* part = currentPart();
  const Hit hit = hitTest(*event, part);
  switch (event->type) {
  case SDL_KEYDOWN: onKeyDown(event->key.keysym, part); break;
  case SDL_MOUSEMOTION: onMotion(event->motion.x, event->motion.y, hit, part); break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: onButton(event->button, hit, part); break;
  case SDL_QUIT: quitFlag = true; break;
  default: break;
  }
  if (!navigation()) endCameraDrag();
  if ((navigation() && !hit.overPartGui) || hit.overMenu) return;
  if (part != nullptr) part->handleEvent(event);
}

// A hidden menu is not there for the pointer: it neither takes the event
// nor keeps it from the mode.
MainOpenGL::Hit MainOpenGL::hitTest(const SDL_Event& event, zrGamePart* part) const {
  int x = 0;
  int y = 0;
  if (event.type == SDL_MOUSEMOTION) {
    x = event.motion.x;
    y = event.motion.y;
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    x = event.button.x;
    y = event.button.y;
  } else {
    return {};
  }
  Hit hit;
  hit.overMenu = mainMenuActive() && menu->isOverComponent(x, y);
  zrGUI::OGLRootPanel* gui = partGui(part);
  hit.overPartGui = gui != nullptr && gui->isOverComponent(x, y);
  return hit;
}

// The part's menu while the interface is shown, else null.
zrGUI::OGLRootPanel* MainOpenGL::partGui(zrGamePart* part) const {
  auto* havingGui = dynamic_cast<zrGUI::HavingGUI*>(part);
  if (havingGui == nullptr || !data->showInterface) return nullptr;
  return havingGui->getGUI();
}

bool MainOpenGL::mainMenuActive() const { return data->showInterface && showMenu; }

bool MainOpenGL::navigation() const { return menu->navigationBox->checked; }

void MainOpenGL::onKeyDown(const SDL_keysym& key, zrGamePart* part) {
  if (ctrlHeld(key)) {
    onShortcut(key.sym);
    return;
  }
  switch (key.sym) {
  case SDLK_ESCAPE: data->showHelp = false; return;
  case SDLK_F1:
  case SDLK_F2:
  case SDLK_F3:
  case SDLK_F4: data->showHelp = !data->showHelp; return;
  case SDLK_F12: ++screenshotsRequested; return;
  default: break;
  }
  const zrGUI::KeyEvent character(keysymToChar(&key), true);
  if (mainMenuActive()) menu->keyEvent(character);
  if (zrGUI::OGLRootPanel* gui = partGui(part)) gui->keyEvent(character);
}

void MainOpenGL::onShortcut(int sym) {
  switch (sym) {
  case SDLK_1: menu->modeRadioBox->select(SKETCH); break;
  case SDLK_2: menu->modeRadioBox->select(MINIMIZE); break;
  case SDLK_3: menu->modeRadioBox->select(FIND_CONDITIONS); break;
  case SDLK_b:
    data->lineWidth += 1;
    if (data->lineWidth > maxLineWidth) data->lineWidth = minLineWidth;
    break;
  case SDLK_d:
  case 'D': Logger::levelMask ^= Logger::DEBUG; break;
  case SDLK_g: showMenu = !showMenu; break;
  case SDLK_h: data->showInterface = !data->showInterface; break;
  case SDLK_l: menu->loadFile(); break;
  case SDLK_n:
  case 'N': menu->navigationBox->checked = !menu->navigationBox->checked; break;
  case SDLK_q: quitFlag = true; break;
  case SDLK_s: menu->saveFile(); break;
  case SDLK_x: showAxes = !showAxes; break;
  default: break;
  }
}

void MainOpenGL::onMotion(int x, int y, const Hit& hit, zrGamePart* part) {
  if (mainMenuActive()) menu->mouseMove(x, y);
  if (zrGUI::OGLRootPanel* gui = partGui(part)) gui->mouseMove(x, y);
  if (!hit.overMenu && !hit.overPartGui && navigation()) {
    camera.mouseX = x;
    camera.mouseY = y;
  }
}

void MainOpenGL::onButton(const SDL_MouseButtonEvent& button, const Hit& hit, zrGamePart* part) {
  const bool pressed = button.type == SDL_MOUSEBUTTONDOWN;
  moveCameraDrag(button, hit);
  if (pressed) menu->unfocusFileName();
  const zrGUI::MouseEvent event(button.x, button.y, guiButton(button.button), 1, pressed);
  if (zrGUI::OGLRootPanel* gui = partGui(part)) gui->mouseEvent(event);
  if (mainMenuActive()) menu->mouseEvent(event);
}

// With navigation on, the left button pans and the right one zooms from a
// press outside the menus. A release ends the drag wherever it happens.
void MainOpenGL::moveCameraDrag(const SDL_MouseButtonEvent& button, const Hit& hit) {
  if (button.type == SDL_MOUSEBUTTONUP) {
    if (button.button == SDL_BUTTON_LEFT) camera.endPan();
    if (button.button == SDL_BUTTON_RIGHT) camera.endZoom();
    return;
  }
  if (!navigation() || hit.overMenu || hit.overPartGui) return;
  if (button.button == SDL_BUTTON_LEFT) camera.startPan(button.x, button.y);
  if (button.button == SDL_BUTTON_RIGHT) camera.startZoom(button.x, button.y);
}

// A drag lives only while navigation is on. When it goes off, by Ctrl+N or
// by the check box, the drag ends at the view last drawn: the picture stays
// put, and the mode, which maps the pointer through the stored view, sees
// the scene where it is drawn.
void MainOpenGL::endCameraDrag() {
  camera.endPan();
  camera.endZoom();
}
