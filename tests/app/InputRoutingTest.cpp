// What the application does with each kind of input: global keys, Ctrl
// shortcuts, characters for the fields, navigation, and hidden menus.

#include "tests/app/support/AppFixture.h"

#include "app/modes/MinimizeCurveMenu.h"

#include <fstream>

namespace {

using InputRouting = AppFixture;

constexpr int fieldX = 150, fieldY = 523; // the file-name field
constexpr int quitX = 651, quitY = 100;   // the "Quit" button
constexpr int loadX = 26, loadY = 541;    // the "Load" button
constexpr int sceneX = 400, sceneY = 300; // empty scene

TEST_F(InputRouting, ShortcutsAndGlobalKeys) {
  ctrl(SDLK_2);
  EXPECT_EQ(app->currentMode(), MainOpenGL::MINIMIZE);
  EXPECT_EQ(app->currentPart(), app->minimizePart.get());
  ctrl(SDLK_3);
  EXPECT_EQ(app->currentPart(), app->findCondPart.get());
  key(SDLK_1, KMOD_RCTRL);
  EXPECT_EQ(app->currentMode(), MainOpenGL::SKETCH);
  for (const double width : {3.0, 1.0, 2.0}) {
    ctrl(SDLK_b);
    EXPECT_EQ(data->lineWidth, width);
  }
  ctrl(SDLK_x);
  EXPECT_FALSE(app->showAxes);
  ctrl(SDLK_g);
  EXPECT_FALSE(app->showMenu);
  ctrl(SDLK_h);
  EXPECT_FALSE(data->showInterface);
  ctrl(SDLK_n);
  EXPECT_TRUE(app->menu->navigationBox->checked);
  const int mask = Logger::levelMask;
  key(SDLK_d, KMOD_LCTRL | KMOD_LSHIFT);
  EXPECT_EQ(Logger::levelMask, mask ^ Logger::DEBUG);
  ctrl(SDLK_d);
  EXPECT_EQ(Logger::levelMask, mask);
  key(SDLK_ESCAPE);
  EXPECT_FALSE(data->showHelp);
  key(SDLK_F1);
  EXPECT_TRUE(data->showHelp);
  key(SDLK_F3);
  EXPECT_FALSE(data->showHelp);
  key(SDLK_F4);
  key(SDLK_ESCAPE);
  EXPECT_FALSE(data->showHelp);
  EXPECT_FALSE(app->quitFlag);
  ctrl(SDLK_q);
  EXPECT_TRUE(app->quitFlag);
  app->quitFlag = false;
  SDL_Event close{};
  close.type = SDL_QUIT;
  send(close);
  EXPECT_TRUE(app->quitFlag);
}

TEST_F(InputRouting, TheFileFieldGetsCharacters) {
  auto& field = *app->menu->fileNameEdit;
  type("x");
  EXPECT_EQ(field.getText(), ""); // not editing yet
  click(fieldX, fieldY);
  EXPECT_TRUE(field.editing);
  key(SDLK_a, KMOD_LSHIFT);
  key(SDLK_1, KMOD_LSHIFT); // "!" is no file-name character
  key(SDLK_SEMICOLON, KMOD_RSHIFT);
  key(SDLK_KP5);
  type("b.t");
  key(SDLK_BACKSPACE);
  key(SDLK_F12); // takes a picture, types nothing
  ctrl(SDLK_x);
  EXPECT_EQ(field.getText(), "A5b.");
  EXPECT_TRUE(field.editing);
  key(SDLK_KP_ENTER);
  EXPECT_FALSE(field.editing);
  click(fieldX, fieldY);
  click(sceneX, sceneY, SDL_BUTTON_WHEELUP); // any press ends the typing
  EXPECT_FALSE(field.editing);
}

TEST_F(InputRouting, NavigationMovesTheCameraInsteadOfDrawing) {
  ctrl(SDLK_n);
  press(sceneX, sceneY);
  EXPECT_TRUE(app->camera.panning);
  move(sceneX - 100, sceneY, SDL_BUTTON_LMASK);
  EXPECT_EQ(app->camera.mouseX, sceneX - 100);
  move(loadX, loadY, SDL_BUTTON_LMASK); // over a menu the view stops following
  EXPECT_EQ(app->camera.mouseX, sceneX - 100);
  release(loadX, loadY); // released over a menu, the pan still ends
  EXPECT_FALSE(app->camera.panning);
  EXPECT_NEAR(app->camera.centreX, 2 * (1.15 * 800 / 600) * 100 / 800, 1e-12);
  EXPECT_EQ(app->menu->statusLabel->getText(), " ");
  press(sceneX, sceneY, SDL_BUTTON_RIGHT);
  move(sceneX, sceneY + 60, SDL_BUTTON_RMASK);
  release(sceneX, sceneY + 60, SDL_BUTTON_RIGHT);
  EXPECT_NEAR(app->camera.size, 1.15 * 1.1, 1e-12); // down by a tenth of the height
  frame();
  EXPECT_FALSE(app->sketchPart->isDrawing());
  EXPECT_TRUE(data->curve_x.empty());
  ctrl(SDLK_n);
  press(sceneX, sceneY);
  EXPECT_TRUE(app->sketchPart->isDrawing());
  EXPECT_FALSE(app->camera.panning);
}

// A hidden menu must not act on what looks like empty canvas.
TEST_F(InputRouting, HiddenMenusTakeNoPressesOrCharacters) {
  click(fieldX, fieldY);
  ctrl(SDLK_g);
  type("abc");
  click(quitX, quitY);
  click(loadX, loadY);
  EXPECT_FALSE(app->quitFlag);
  EXPECT_EQ(app->menu->statusLabel->getText(), " ");
  EXPECT_EQ(app->menu->fileNameEdit->getText(), "");
  EXPECT_TRUE(app->sketchPart->isDrawing()); // the press went to the scene
  ctrl(SDLK_g);
  ctrl(SDLK_h);
  click(quitX, quitY);
  EXPECT_FALSE(app->quitFlag);
  ctrl(SDLK_h);
  click(quitX, quitY);
  EXPECT_TRUE(app->quitFlag);
}

TEST_F(InputRouting, LoadingAFileEndsADrawing) {
  std::ofstream("plain.txt") << "N = 4\nforce = 1\n";
  app->menu->fileNameEdit->setText("plain.txt");
  press(sceneX, sceneY);
  move(sceneX + 20, sceneY + 5, SDL_BUTTON_LMASK);
  ASSERT_TRUE(app->sketchPart->isDrawing());
  ctrl(SDLK_l);
  EXPECT_EQ(data->N, 4);
  EXPECT_FALSE(app->sketchPart->isDrawing());
  move(sceneX + 40, sceneY + 10, SDL_BUTTON_LMASK);
  release(sceneX + 40, sceneY + 10);
  EXPECT_TRUE(data->curve_x.empty());
  frame();
}

TEST_F(InputRouting, TheModeKeepsItsKeysAndTheCurrentResultIsShown) {
  app->menu->viewBoxes[MainMenu::FOURIER_VIEW]->checked = false;
  frame();
  EXPECT_TRUE(app->menu->viewBoxes[MainMenu::FOURIER_VIEW]->checked);
  ctrl(SDLK_2);
  app->menu->viewBoxes[MainMenu::FOURIER_VIEW]->checked = false;
  app->menu->viewBoxes[MainMenu::MINIMIZED_VIEW]->checked = false;
  frame();
  EXPECT_FALSE(app->menu->viewBoxes[MainMenu::FOURIER_VIEW]->checked);
  EXPECT_TRUE(app->menu->viewBoxes[MainMenu::MINIMIZED_VIEW]->checked);
  // Ctrl+R reaches the mode wherever the pointer is, also over the main menu.
  auto& minimizeMenu = dynamic_cast<MinimizeCurveMenu&>(*app->minimizePart->getGUI());
  move(quitX, quitY);
  ctrl(SDLK_r);
  EXPECT_TRUE(minimizeMenu.runBox().checked);
  ctrl(SDLK_3);
  move(sceneX, sceneY);
  ctrl(SDLK_r); // the minimise part is not current now
  EXPECT_TRUE(minimizeMenu.runBox().checked);
}

} // namespace
