/*
 * Builds the control panel in three passes: create the widgets, nest and place them, then connect
 * the buttons. The menu owns its widgets through unique pointers, while panels and the radio box
 * are given raw pointers to them. Button presses change the shared camera, call the data-file
 * actions or ask the owner to quit. Check boxes and the mode choice are plain state, which the
 * application object reads when it updates and draws.
 */
#include "app/MainMenu.h"

#include "app/MainOpenGL.h"
#include "app/modes/MenuStyle.h"
#include "zrgl/Drawing.h"
#include "zrgl/zrglOrthoCam.h"

#include <algorithm>

using namespace menu_style;

namespace {

constexpr int charWidth = 9; // of the raster font, with its advance
constexpr float viewBoxSaturation = 0.8f;
constexpr float curveSaturation = 0.5f;
constexpr float curveValue = 0.75f;
constexpr zrGUI::Rgba viewBoxBackground{0.0f, 0.0f, 0.0f, 0.4f};

} // namespace

MainMenu::MainMenu(int width, int height, zrglOrthoCam* camera, NBodyData* data, MainOpenGL* owner)
    : data(data), owner(owner), camera(camera) {
  coverWindow(*this, width, height);
  // The order matters: the next two calls dereference the widgets that this one creates.
  createComponents();
  layoutComponents();
  connectHandlers();
}

MainMenu::~MainMenu() = default;

void MainMenu::createComponents() {
  createModeGroup();
  createViewGroup();
  createFileGroup();
}

void MainMenu::createModeGroup() {
  // Option 0, the sketch, starts selected.
  for (const char* text : {"Sketch", "Minimize action", "Find conditions"}) {
    const bool first = modeBoxes.empty();
    modeBoxes.push_back(makeCheckBox(text, &font, first));
  }
  // Built around the first box alone; layoutComponents adds the other two, in mode order, before
  // it selects option 0.
  modeRadioBox = std::make_unique<zrGUI::OGLAutoRadioBox>(modeBoxes[0].get());
  modeRadioBox->background = noFill; // inside its own outline
  modePanel = makePanel(boxColour);
  helpLabel = makeLabel("F1 - help screen", &font);
  quitButton = makeButton("Quit", &font);
}

void MainMenu::createViewGroup() {
  viewPanel = makePanel(boxColour);
  const char* texts[viewCount] = {"Sketch", "Fourier approximation", "Minimized approximation",
                                  "Best solution"};
  // The hues are 0, 65, 130 and 195 degrees. A view's box and its curve share the hue, so the box
  // serves as the curve's legend; the curve is paler and darker. For view 0 the box is (1, 0.2,
  // 0.2) and the curve (0.75, 0.375, 0.375).
  for (int view = 0; view < viewCount; ++view) {
    auto& box = viewBoxes[view];
    box = std::make_unique<zrGUI::OGLCheckBox>(texts[view], &font, true);
    const float hue = viewHueStep * static_cast<float>(view);
    hsvToRgb(hue, viewBoxSaturation, 1.0f, &box->foreground[0], &box->foreground[1],
             &box->foreground[2]);
    box->background = viewBoxBackground;
    // MainOpenGL::drawCurves takes its colours from here, by the same view index.
    float* rgb = curveColours[view];
    hsvToRgb(hue, curveSaturation, curveValue, &rgb[0], &rgb[1], &rgb[2]);
  }
  zoomPanel = makePanel(noFill);
  zoomInButton = makeButton("Zoom in", &font);
  zoomOutButton = makeButton("Zoom out", &font);
  resetViewButton = makeButton("Reset view", &font);
  navigationBox = makeCheckBox("Navigation", &font, false);
}

void MainMenu::createFileGroup() {
  filePanel = makePanel(boxColour);
  fileButtonsPanel = makePanel(noFill);
  fileNamePanel = makePanel(noFill);
  fileNameLabel = makeLabel("File name:", &font);
  fileNameEdit = std::make_unique<OGLFileNameEdit>("", &font);
  fileNameEdit->background = controlColour;
  loadButton = makeButton("Load", &font);
  saveButton = makeButton("Save", &font);
  overwriteBox = makeCheckBox("Overwrite", &font, false);
  // Blank until loadFile or saveFile puts its outcome here.
  statusLabel = makeLabel(" ", &font);
}

// Works from the inside out: each inner panel gets its children and layout before it joins the box
// that holds it, and the three boxes are aligned only once they are children of the menu.
void MainMenu::layoutComponents() {
  modeRadioBox->addOption(modeBoxes[1].get());
  modeRadioBox->addOption(modeBoxes[2].get());
  modeRadioBox->doLayout();
  // The selected index is what MainOpenGL::currentMode returns, so the options must keep the order
  // of the modes.
  modeRadioBox->select(0);
  addChildren(*modePanel, {modeRadioBox.get(), helpLabel.get(), quitButton.get()});
  setFlowLayout(*modePanel, columnGap, columnBorder, false);
  addChildren(*zoomPanel, {zoomInButton.get(), zoomOutButton.get(), resetViewButton.get()});
  setFlowLayout(*zoomPanel, rowGap, 0, true);
  addChildren(*viewPanel, {navigationBox.get(), zoomPanel.get()});
  for (auto& box : viewBoxes) viewPanel->add(box.get());
  setFlowLayout(*viewPanel, columnGap, columnBorder, false);
  // 24 characters of 9 pixels each make a least width of 216 pixels.
  fileNameEdit->setMinWidth(fileNameWidth * charWidth);
  fileNameEdit->setMinHeight(fieldHeight);
  layoutRow(*fileNamePanel, *fileNameLabel, *fileNameEdit);
  addChildren(*fileButtonsPanel, {loadButton.get(), saveButton.get(), overwriteBox.get()});
  setFlowLayout(*fileButtonsPanel, rowGap, 0, true);
  addChildren(*filePanel, {fileNamePanel.get(), fileButtonsPanel.get(), statusLabel.get()});
  setFlowLayout(*filePanel, columnGap, columnBorder, false);
  addChildren(*this, {modePanel.get(), viewPanel.get(), filePanel.get()});
  alignChild(modePanel.get(), zrGUI::ALIGN_FAR, zrGUI::ALIGN_NEAR, edgeMargin);
  alignChild(viewPanel.get(), zrGUI::ALIGN_FAR, zrGUI::ALIGN_FAR, edgeMargin);
  alignChild(filePanel.get(), zrGUI::ALIGN_NEAR, zrGUI::ALIGN_FAR, edgeMargin);
  // An offset from the place the alignment gave, so it has to follow the alignChild calls. Window
  // y grows downward, hence the minus.
  viewPanel->y -= bottomRaise;
  filePanel->y -= bottomRaise;
}

void MainMenu::connectHandlers() {
  handlers.addHandler(resetViewButton.get(), &MainMenu::onResetView);
  handlers.addHandler(zoomInButton.get(), &MainMenu::onZoomIn);
  handlers.addHandler(zoomOutButton.get(), &MainMenu::onZoomOut);
  handlers.addHandler(loadButton.get(), &MainMenu::onLoad);
  handlers.addHandler(saveButton.get(), &MainMenu::onSave);
  handlers.addHandler(quitButton.get(), &MainMenu::onQuit);
}

// Like the other handlers it acts on the press alone; an event with `pressed` false does nothing,
// so one click acts once.
void MainMenu::onQuit(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (e.pressed) owner->quit();
}

void MainMenu::onResetView(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (!e.pressed) return;
  camera->size = zrglOrthoCam::initialSize;
  camera->centreX = 0.0;
  camera->centreY = 0.0;
}

// The camera's own bounds hold for the buttons too, so that no number of
// presses makes the view empty or infinite.
void MainMenu::onZoomIn(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  // A smaller size shows less of the scene, which makes it look larger. Size 2 becomes 1.5, and
  // zooming out divides by the same 0.75 and returns to 2, unless a bound cut the step short.
  if (e.pressed) camera->size = std::max(camera->size * zoomStep, zrglOrthoCam::minSize);
}

void MainMenu::onZoomOut(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (e.pressed) camera->size = std::min(camera->size / zoomStep, zrglOrthoCam::maxSize);
}

void MainMenu::onLoad(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (e.pressed) loadFile();
}

void MainMenu::onSave(zrGUI::Component*, const zrGUI::MouseEvent& e) {
  if (e.pressed) saveFile();
}

// Clears only the flag; the name typed so far stays in the field for loading, saving and
// screenshots.
void MainMenu::unfocusFileName() { fileNameEdit->editing = false; }
