// The main menu in a real window: where its boxes stand, its state at start,
// its camera buttons and its data-file actions.

#include "tests/app/support/AppFixture.h"

#include <fstream>

namespace {

using MainMenuTest = AppFixture;

// One expected placement. x and y count from the enclosing panel, not from the window, so a child
// of a panel can stand at 3, 3 wherever that panel is. The component is only pointed to and stays
// owned by the menu.
struct Box {
  const zrGUI::Component* component;
  int x, y, width, height;
};

TEST_F(MainMenuTest, BoxesStandWhereTheLayoutPutsThem) {
  const MainMenu& menu = *app->menu;
  // The two right-hand panels share a right edge, 628 + 169 = 548 + 249 = 797, and the view and
  // file panels share a bottom edge, 446 + 123 = 514 + 55 = 569. A change of one size therefore
  // has to keep these sums.
  const Box boxes[] = {
      {menu.modePanel.get(), 628, 3, 169, 109},   {menu.modeRadioBox.get(), 3, 3, 163, 67},
      {menu.helpLabel.get(), 3, 73, 144, 13},     {menu.quitButton.get(), 3, 89, 40, 17},
      {menu.viewPanel.get(), 548, 446, 249, 123}, {menu.navigationBox.get(), 3, 3, 108, 17},
      {menu.zoomPanel.get(), 3, 23, 243, 17},     {menu.resetViewButton.get(), 149, 0, 94, 17},
      {menu.viewBoxes[2].get(), 3, 83, 225, 17},  {menu.viewBoxes[3].get(), 3, 103, 135, 17},
      {menu.filePanel.get(), 3, 514, 315, 55},    {menu.fileNamePanel.get(), 3, 3, 309, 13},
      {menu.fileNameEdit.get(), 93, 0, 216, 13},  {menu.fileButtonsPanel.get(), 3, 19, 185, 17},
      {menu.overwriteBox.get(), 86, 0, 99, 17},   {menu.statusLabel.get(), 3, 39, 9, 13},
  };
  for (const Box& box : boxes) {
    EXPECT_EQ(box.component->x, box.x) << box.x << "," << box.y;
    EXPECT_EQ(box.component->y, box.y) << box.x << "," << box.y;
    EXPECT_EQ(box.component->getWidth(), box.width) << box.x << "," << box.y;
    EXPECT_EQ(box.component->getHeight(), box.height) << box.x << "," << box.y;
  }
  EXPECT_EQ(menu.modeBoxes[2]->y, 45);
}

TEST_F(MainMenuTest, StartsInSketchModeWithEveryViewTicked) {
  const MainMenu& menu = *app->menu;
  EXPECT_EQ(app->currentMode(), MainOpenGL::SKETCH);
  EXPECT_TRUE(menu.modeBoxes[0]->checked);
  EXPECT_FALSE(menu.modeBoxes[1]->checked);
  EXPECT_FALSE(menu.modeBoxes[2]->checked);
  for (const auto& box : menu.viewBoxes) EXPECT_TRUE(box->checked);
  EXPECT_FALSE(menu.navigationBox->checked);
  EXPECT_FALSE(menu.overwriteBox->checked);
  EXPECT_EQ(menu.fileNameEdit->getText(), "");
  EXPECT_FALSE(menu.fileNameEdit->editing);
  EXPECT_EQ(menu.statusLabel->getText(), " ");
  // Each view's curve in HSV(65 i, 0.5, 0.75), its box text in HSV(65 i, 0.8, 1).
  const float curves[4][3] = {{0.75f, 0.375f, 0.375f},
                              {0.71875f, 0.75f, 0.375f},
                              {0.375f, 0.75f, 0.4375f},
                              {0.375f, 0.65625f, 0.75f}};
  // For view 1 the hue is 65, which is 5 degrees past yellow, so red starts to fall: 1 - 0.8 * 5 /
  // 60 = 14 / 15, with green at 1 and blue at 1 - 0.8 = 0.2.
  const float boxes[4][3] = {
      {1.0f, 0.2f, 0.2f}, {14.0f / 15, 1.0f, 0.2f}, {0.2f, 1.0f, 1.0f / 3}, {0.2f, 0.8f, 1.0f}};
  for (int view = 0; view < MainMenu::viewCount; ++view) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(menu.curveColours[view][c], curves[view][c], 1e-6) << view;
      EXPECT_NEAR(menu.viewBoxes[view]->foreground[c], boxes[view][c], 1e-6) << view;
    }
  }
}

TEST_F(MainMenuTest, CameraButtonsActOnPressesOnly) {
  // Window points are sums of nested offsets: 548, 446 for the view panel, 3, 23 for the zoom
  // panel in it, and 30, 8 to land inside the button, giving 581, 477. They must follow the layout
  // when it changes.
  const int zoomIn[2] = {548 + 3 + 30, 446 + 23 + 8};
  const int zoomOut[2] = {548 + 3 + 70 + 30, 446 + 23 + 8};
  const int reset[2] = {548 + 3 + 149 + 40, 446 + 23 + 8};
  press(zoomIn[0], zoomIn[1]);
  EXPECT_DOUBLE_EQ(app->camera.size, 1.15 * 0.75);
  release(zoomIn[0], zoomIn[1]);
  // The release must not zoom a second time, which would give 1.15 * 0.75 * 0.75.
  EXPECT_DOUBLE_EQ(app->camera.size, 1.15 * 0.75);
  click(zoomIn[0], zoomIn[1], SDL_BUTTON_RIGHT);
  click(zoomOut[0], zoomOut[1]);
  click(zoomOut[0], zoomOut[1], SDL_BUTTON_WHEELDOWN);
  EXPECT_NEAR(app->camera.size, 1.15, 1e-15);
  app->camera.centreX = 0.5;
  click(reset[0], reset[1]);
  EXPECT_EQ(app->camera.size, 1.15);
  EXPECT_EQ(app->camera.centreX, 0.0);
  // Without a lower limit, 10000 factors of 0.75 would underflow the size to zero, and the frame
  // drawn next would have a view of no extent.
  for (int i = 0; i < 10000; ++i) click(zoomIn[0], zoomIn[1]);
  EXPECT_GE(app->camera.size, zrglOrthoCam::minSize);
  frame();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(MainMenuTest, SaveAndLoadReportInTheStatusLine) {
  const int field[2] = {150, 523};
  const int load[2] = {3 + 3 + 20, 514 + 19 + 8};
  const int save[2] = {3 + 3 + 43 + 20, 514 + 19 + 8};
  const int overwrite[2] = {3 + 3 + 86 + 50, 514 + 19 + 8};
  click(save[0], save[1]); // no name
  EXPECT_EQ(app->menu->statusLabel->getText(), "Can't save file, look to log.txt");
  click(field[0], field[1]);
  type("a.txt");
  ctrl(SDLK_s); // Ctrl+S saves while the field is editing and types nothing
  EXPECT_EQ(app->menu->fileNameEdit->getText(), "a.txt");
  EXPECT_EQ(app->menu->statusLabel->getText(), "file saved");
  // Marks the file from outside. With overwriting unticked the next save must be refused, and
  // finding the mark afterwards shows that the content was left alone.
  std::ofstream("a.txt", std::ios::app) << "% mine\n";
  click(save[0], save[1]);
  EXPECT_EQ(app->menu->statusLabel->getText(), "Can't save file, look to log.txt");
  std::ifstream kept("a.txt");
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(kept), {}).find("% mine"),
            std::string::npos);
  click(overwrite[0], overwrite[1]);
  EXPECT_TRUE(app->menu->overwriteBox->checked);
  click(save[0], save[1]);
  EXPECT_EQ(app->menu->statusLabel->getText(), "file saved");
  // Differs from the 3 that was saved, so only a load that really replaces the data can bring 3
  // back.
  data->N = 7;
  click(load[0], load[1]);
  EXPECT_EQ(app->menu->statusLabel->getText(), "file loaded");
  EXPECT_EQ(data->N, 3);
  app->menu->fileNameEdit->setText("missing.txt");
  ctrl(SDLK_l);
  EXPECT_EQ(app->menu->statusLabel->getText(), "Can't load file, look to log.txt");
  EXPECT_EQ(app->menu->statusLabel->x, 3); // the line keeps its place
}

// Conditions for more bodies than the engine integrates: the load must not
// end the program.
TEST_F(MainMenuTest, ALoadBeyondTheEnginesCeilingsDoesNotEndTheProgram) {
  std::ofstream file("many.txt");
  file << "N = 100\nconditions = [";
  // Four numbers for each body, so 100 bodies need 400.
  for (int i = 0; i < 400; ++i) file << (i ? ", " : " ") << i;
  file << " ]\n";
  // Closed before the load, as the text may still sit in the stream's buffer and the application
  // would read a cut-off file.
  file.close();
  app->menu->fileNameEdit->setText("many.txt");
  ctrl(SDLK_l);
  EXPECT_NE(logText().find("|ERROR|"), std::string::npos) << logText();
  // Drawing has to go on after the logged error, first in the starting mode and then in the
  // find-condition mode.
  frame();
  ctrl(SDLK_3);
  frame();
  frame();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Force= shows 1.0000001 as "1". Typing 1 and ending the edit, by Enter or
// by a press elsewhere, makes the force 1, and the saved file holds 1.
TEST_F(MainMenuTest, ATypedNumberThatReadsAsTheShownOneIsSaved) {
  const int forceField[2] = {6 + 80 + 3 + 10, 42 + 6}; // right of "Force=" in the minimise menu
  for (const bool byEnter : {true, false}) {
    SCOPED_TRACE(byEnter ? "Enter" : "a press elsewhere");
    std::ofstream("close.txt") << "N = 3\nforce = 1.0000001\n";
    app->menu->fileNameEdit->setText("close.txt");
    ctrl(SDLK_l);
    // Compared exactly, to be sure that the load kept the small difference which the field does
    // not show.
    ASSERT_EQ(data->force, 1.0000001);
    ctrl(SDLK_2);
    frame();
    click(forceField[0], forceField[1]);
    key(SDLK_BACKSPACE);
    type("1");
    if (byEnter)
      key(SDLK_RETURN);
    else
      click(400, 300);
    frame();
    // Also exact: a field that compared only the shown text would see no change and leave
    // 1.0000001 in place.
    EXPECT_EQ(data->force, 1.0);
    app->menu->fileNameEdit->setText("typed.txt");
    // The loop runs twice with overwriting unticked. A file left by the first pass could block the
    // second save, and the check would then read the old result.
    std::filesystem::remove("typed.txt");
    ctrl(SDLK_s);
    std::ifstream saved("typed.txt");
    const std::string text(std::istreambuf_iterator<char>(saved), {});
    EXPECT_NE(text.find("\nforce = 1.000000e+00\n"), std::string::npos) << text;
  }
}

} // namespace
