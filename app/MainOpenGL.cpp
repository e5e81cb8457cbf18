/*
 * Assembles the application and holds the parts of it that are neither input nor drawing. The
 * constructor lends one camera and one data object to the menu and the three mode parts, fills the
 * help screens and sets the OpenGL state. From then on the menu's radio box is the single source
 * of the current mode: updating, drawing and the choice of help all index by it, so the parts,
 * help screens and result views must keep one order.
 */
#include "app/MainOpenGL.h"

#include "app/HelpTexts.h"
#include "app/ScreenshotFile.h"
#include "engine/NBodyData.h"

#include <GL/gl.h>

#include <array>
#include <string>

namespace {

// Light 0 is set up although lighting stays off everywhere.
constexpr std::array<GLfloat, 4> lightAmbient = {0.1f, 0.1f, 0.1f, 1.0f};
constexpr std::array<GLfloat, 4> lightDiffuse = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr std::array<GLfloat, 4> lightPosition = {0.0f, 0.0f, 10.0f, 1.0f};

// The view box of each mode's result, which update keeps ticked.
constexpr std::array<int, 3> resultViewOfMode = {MainMenu::FOURIER_VIEW, MainMenu::MINIMIZED_VIEW,
                                                 MainMenu::SOLUTION_VIEW};

} // namespace

MainOpenGL::MainOpenGL(int width, int height, bool fullscreen, const std::string& caption,
                       NBodyData* data)
    : zrSDLOpenGL(width, height, fullscreen, caption), data(data), camera(width, height) {
  log = Logger::forClass("MainOpenGL");
  log.log(Logger::DEBUG, "constructor", "creating application...");
  menu = std::make_unique<MainMenu>(width, height, &camera, data, this);
  menu->depthTest = true;
  sketchPart = std::make_unique<InputCurvePart>(width, height, data, &camera);
  minimizePart = std::make_unique<MinimizeCurvePart>(width, height, data, &camera);
  findCondPart = std::make_unique<FindCondPart>(width, height, data, &camera);
  // Borrowed pointers in the order of Mode; the unique pointers beside them keep the ownership.
  parts = {sketchPart.get(), minimizePart.get(), findCondPart.get()};
  for (int mode = 0; mode < helpScreenCount; ++mode) {
    helpScreens.push_back(std::make_unique<HelpScreen>(width, height));
    helpScreens.back()->depthTest = false;
  }
  fillHelpScreens();
  // The OpenGL calls in here need a current context, which is why they wait until the base class
  // has opened the window.
  initGL();
  log.log(Logger::DEBUG, "constructor", "application created...");
}

// The members go in reverse order: the quadric, the help screens, the three
// parts from the last, the main menu; then the base closes the window.
MainOpenGL::~MainOpenGL() { log.log(Logger::DEBUG, "destructor", "destroing..."); }

void MainOpenGL::initGL() {
  glShadeModel(GL_SMOOTH);
  // Equal depth passes, so of two things at the same depth the one drawn later shows.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DEPTH_TEST);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glFrontFace(GL_CCW);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient.data());
  glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse.data());
  glLightfv(GL_LIGHT0, GL_POSITION, lightPosition.data());
  glEnable(GL_LIGHT0);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  camera.apply(0);
  quadric = makeQuadric();
}

void MainOpenGL::fillHelpScreens() {
  // The loop below indexes all three screens, so it must not start with fewer.
  if (helpScreens.size() < static_cast<std::size_t>(helpScreenCount)) return;
  for (int mode = 0; mode < helpScreenCount; ++mode) {
    for (const std::string_view line : helpLines(mode)) {
      helpScreens[mode]->addLine(std::string(line));
    }
  }
}

int MainOpenGL::currentMode() const { return menu->modeRadioBox->selected; }

// Callers must check for null, as update and draw do.
zrGamePart* MainOpenGL::currentPart() const {
  const int mode = currentMode();
  if (mode < 0 || mode >= static_cast<int>(parts.size())) return nullptr;
  return parts[mode];
}

void MainOpenGL::update(double dt) {
  const int mode = currentMode();
  if (mode >= 0 && mode < static_cast<int>(resultViewOfMode.size())) {
    // Set again on each update, so unticking the current mode's own result does not last. In mode
    // 1 this is the minimized view; the other three boxes keep what the user chose.
    menu->viewBoxes[resultViewOfMode[mode]]->checked = true;
  }
  if (zrGamePart* part = currentPart()) part->update(dt);
}

// loadFile calls this for every outcome but a refusal, so a load that ended in an exception
// cancels the drawing too.
void MainOpenGL::dataFileLoaded() { sketchPart->cancelDrawing(); }

void MainOpenGL::screenShot() {
  const std::string base = menu->fileNameEdit->getText();
  // The search starts from the last counter rather than from zero.
  screenshotCounter = firstFreeScreenshot(base, screenshotCounter);
  const std::string name = screenshotName(base, screenshotCounter);
  const bool written = writeScreenshot(name, width, height);
  log.info("screenShot",
           "Saving screenshot to file: \"" + name + "\": " + (written ? "successful" : "error"));
  // Moves on even after a failed write, so the next picture tries a later number.
  ++screenshotCounter;
}
