// The frame: the scene under the camera, then the menus and the help.

#include "app/MainOpenGL.h"

#include "app/modes/SceneMarks.h"
#include "engine/NBodyData.h"
#include "zrgl/Drawing.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// The scene's layers, stacked by depth (larger is nearer) rather than by the
// order of drawing: the axes behind the four curve views.
constexpr double axesDepth = -0.1;
constexpr double firstViewDepth = -0.04;
constexpr double viewDepthStep = 0.01;
constexpr float squareColour[3] = {0.8f, 0.8f, 0.8f};
constexpr float xAxisColour[3] = {0.8f, 0.6f, 0.6f};
constexpr float yAxisColour[3] = {0.6f, 0.8f, 0.6f};
constexpr double arrowHeadAt = 0.95;
constexpr int minSketchPoints = 3;
// Initial bodies keep their size on screen: a fraction of the camera size.
constexpr double bodyRadiusOfCamera = 0.025;

} // namespace

void MainOpenGL::draw() {
  zrGamePart* part = currentPart();
  const int mode = currentMode();
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  camera.apply(0);
  if (showAxes) {
    const SmoothLines axisLines(1.0);
    drawAxes();
  }
  {
    const SmoothLines curveLines(data->lineWidth);
    drawCurves();
  }
  glPushMatrix();
  if (part != nullptr) part->draw();
  glPopMatrix();
  if (data->showInterface && showMenu) menu->render();
  if (data->showHelp && mode >= 0 && mode < static_cast<int>(helpScreens.size())) {
    helpScreens[mode]->render();
  }
  for (; screenshotsRequested > 0; --screenshotsRequested) screenShot();
}

void MainOpenGL::drawAxes() {
  glTranslated(0.0, 0.0, axesDepth);
  glColor3fv(squareColour);
  glBegin(GL_LINES);
  glVertex2d(-1.0, -1.0);
  glVertex2d(-1.0, 1.0);
  glVertex2d(-1.0, 1.0);
  glVertex2d(1.0, 1.0);
  glVertex2d(1.0, 1.0);
  glVertex2d(1.0, -1.0);
  glVertex2d(1.0, -1.0);
  glVertex2d(-1.0, -1.0);
  glEnd();
  glColor3fv(xAxisColour);
  drawArrow(-1.0, 0.0, 0.0, 1.0, 0.0, 0.0, quadric.get(), arrowHeadAt);
  glColor3fv(yAxisColour);
  drawArrow(0.0, -1.0, 0.0, 0.0, 1.0, 0.0, quadric.get(), arrowHeadAt);
  glTranslated(0.0, 0.0, -axesDepth);
}

void MainOpenGL::drawCurves() {
  glPushMatrix();
  glTranslated(0.0, 0.0, firstViewDepth);
  const auto ticked = [this](int view) { return menu->viewBoxes[view]->checked; };
  if (data->curveReady && std::min(data->curve_x.size(), data->curve_y.size()) >= minSketchPoints &&
      ticked(MainMenu::SKETCH_VIEW)) {
    glColor3fv(menu->curveColours[MainMenu::SKETCH_VIEW]);
    drawPolyline(data->curve_x, data->curve_y);
  }
  glTranslated(0.0, 0.0, viewDepthStep);
  if (!data->approxX.empty() && ticked(MainMenu::FOURIER_VIEW)) {
    glColor3fv(menu->curveColours[MainMenu::FOURIER_VIEW]);
    drawPolyline(data->approxX, data->approxY);
  }
  glTranslated(0.0, 0.0, viewDepthStep);
  if (!data->minCurveX.empty() && ticked(MainMenu::MINIMIZED_VIEW)) {
    glColor3fv(menu->curveColours[MainMenu::MINIMIZED_VIEW]);
    drawPolyline(data->minCurveX, data->minCurveY);
  }
  glTranslated(0.0, 0.0, viewDepthStep);
  if ((data->simPointCount() > 0 || !data->conditions.empty()) && ticked(MainMenu::SOLUTION_VIEW)) {
    glColor3fv(menu->curveColours[MainMenu::SOLUTION_VIEW]);
    if (data->conditions.empty() || data->simMatchesConditions()) {
      glPushMatrix();
      drawTrajectory();
      glPopMatrix();
    } else {
      drawInitialBodies();
    }
    glTranslated(0.0, 0.0, viewDepthStep);
  }
  glPopMatrix();
}

// Each state holds x, y, vx, vy per body. The bodies drawn are those that
// both states of a segment hold, whatever N or the solver's count say now.
void MainOpenGL::drawTrajectory() {
  const auto& points = data->trajectory.points;
  glBegin(GL_LINES);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const std::size_t bodies = std::min(points[i].size(), points[i + 1].size()) / valuesPerBody;
    for (std::size_t j = 0; j < bodies; ++j) {
      glVertex2d(points[i][valuesPerBody * j], points[i][valuesPerBody * j + 1]);
      glVertex2d(points[i + 1][valuesPerBody * j], points[i + 1][valuesPerBody * j + 1]);
    }
  }
  glEnd();
}

void MainOpenGL::drawInitialBodies() {
  const auto& conditions = data->conditions;
  const double radius = bodyRadiusOfCamera * camera.size;
  for (std::size_t i = 0; i + valuesPerBody <= conditions.size(); i += valuesPerBody)
    drawBodyMark(conditions[i], conditions[i + 1], radius);
}
