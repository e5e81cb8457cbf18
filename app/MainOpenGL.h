#pragma once
// The application object: the window, the main menu, the three mode screens
// and their help screens. Each frame it lets the current mode update and
// draws the white scene with the axes, the ticked curve views of the working
// state, the current mode, the main menu and the help. All input arrives in
// handleEvent, which feeds the menus, performs the global keys and
// shortcuts, moves the camera and passes the raw event on to the mode.

#include "app/MainMenu.h"
#include "app/modes/FindCondPart.h"
#include "app/modes/HelpScreen.h"
#include "app/modes/InputCurvePart.h"
#include "app/modes/MinimizeCurvePart.h"
#include "zrgl/GlHandles.h"
#include "zrgl/zrSDLOpenGL.h"
#include "zrgl/zrglOrthoCam.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

class NBodyData;

class MainOpenGL : public zrSDLOpenGL {
public:
  enum Mode : int { SKETCH = 0, MINIMIZE = 1, FIND_CONDITIONS = 2 };

  MainOpenGL(int width, int height, bool fullscreen, const std::string& caption, NBodyData* data);
  ~MainOpenGL() override;

  void handleEvent(SDL_Event* event) override;
  void update(double dt) override;
  void draw() override;

  // The selection of the main menu's mode radio box.
  int currentMode() const;
  // Null for a mode that indexes no part.
  zrGamePart* currentPart() const;

  // Saves the window as it was last drawn to the next free screenshot name.
  void screenShot();
  // Tells the sketch that a data file has replaced its curve.
  void dataFileLoaded();

  NBodyData* data;
  zrglOrthoCam camera; // lent to the menu and the parts, so it outlives them
  std::unique_ptr<MainMenu> menu;
  std::vector<zrGamePart*> parts; // by mode
  std::unique_ptr<InputCurvePart> sketchPart;
  std::unique_ptr<MinimizeCurvePart> minimizePart;
  std::unique_ptr<FindCondPart> findCondPart;
  std::vector<std::unique_ptr<HelpScreen>> helpScreens; // by mode
  GluQuadric quadric;
  bool showAxes = true;
  bool showMenu = true; // the main menu only; the modes' menus do not look at it
  int screenshotCounter = 0;
  // Presses of F12 since the last drawing; each takes its picture after the
  // next drawing, before its swap.
  int screenshotsRequested = 0;

private:
  // Where an event is, for the forwarding rule; events without a pointer
  // position are over no menu.
  struct Hit {
    bool overMenu = false;
    bool overPartGui = false;
  };

  void initGL();
  void fillHelpScreens();

  Hit hitTest(const SDL_Event& event, zrGamePart* part) const;
  zrGUI::OGLRootPanel* partGui(zrGamePart* part) const;
  bool mainMenuActive() const;
  bool navigation() const;
  void onKeyDown(const SDL_keysym& key, zrGamePart* part);
  void onShortcut(int sym);
  void onMotion(int x, int y, const Hit& hit, zrGamePart* part);
  void onButton(const SDL_MouseButtonEvent& button, const Hit& hit, zrGamePart* part);
  void moveCameraDrag(const SDL_MouseButtonEvent& button, const Hit& hit);
  void endCameraDrag();

  void drawAxes();
  void drawCurves();
  void drawInitialBodies();
  void drawTrajectory();
};
