#include "app/MainMenu.h"

#include "app/MainOpenGL.h"
#include "app/modes/MenuStyle.h"
#include "zrgl/Drawing.h"
#include "zrgl/zrglOrthoCam.h"

#include <algorithm>

using menu_style::setColor;

namespace {

constexpr int charWidth = 9; // of the raster font, with its advance
constexpr float viewBoxSaturation = 0.8f;
constexpr float curveSaturation = 0.5f;
constexpr float curveValue = 0.75f;
constexpr menu_style::Rgba viewBoxBackground{0.0f, 0.0f, 0.0f, 0.4f};

template <typename Widget> std::unique_ptr<Widget> control(std::unique_ptr<Widget> widget) {
  setColor(widget->background, menu_style::controlColor);
  return widget;
}

std::unique_ptr<zrGUI::OGLPanel> panel(menu_style::Rgba color) {
  auto p = std::make_unique<zrGUI::OGLPanel>();
  setColor(p->background, color);
  return p;
}

} // namespace

MainMenu::MainMenu(int width, int height, zrglOrthoCam* camera, NBodyData* data, MainOpenGL* owner)
    : data(data), owner(owner), camera(camera) {
  this->width = width;
  this->height = height;
  x = 0;
  y = 0;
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
    modeBoxes.push_back(control(std::make_unique<zrGUI::OGLCheckBox>(text, &font, first)));
  }
  modeRadioBox = std::make_unique<zrGUI::OGLAutoRadioBox>(modeBoxes[0].get());
  setColor(modeRadioBox->background, menu_style::noFill); // inside its own outline
  modePanel = panel(menu_style::boxColor);
  helpLabel = std::make_unique<zrGUI::LineLabel>("F1 - help screen", &font);
  quitButton = control(std::make_unique<zrGUI::OGLLineLabel>("Quit", &font));
}

void MainMenu::createViewGroup() {
  viewPanel = panel(menu_style::boxColor);
  const char* texts[viewCount] = {"Sketch", "Fourier approximation", "Minimized approximation",
                                  "Best solution"};
  for (int view = 0; view < viewCount; ++view) {
    auto& box = viewBoxes[view];
    box = std::make_unique<zrGUI::OGLCheckBox>(texts[view], &font, true);
    const float hue = viewHueStep * static_cast<float>(view);
    hsvToRgb(hue, viewBoxSaturation, 1.0f, &box->foreground[0], &box->foreground[1],
             &box->foreground[2]);
    setColor(box->background, viewBoxBackground);
    float* rgb = curveColors[view];
    hsvToRgb(hue, curveSaturation, curveValue, &rgb[0], &rgb[1], &rgb[2]);
  }
  zoomPanel = panel(menu_style::noFill);
  zoomInButton = control(std::make_unique<zrGUI::OGLLineLabel>("Zoom in", &font));
  zoomOutButton = control(std::make_unique<zrGUI::OGLLineLabel>("Zoom out", &font));
  resetViewButton = control(std::make_unique<zrGUI::OGLLineLabel>("Reset view", &font));
  navigationBox = control(std::make_unique<zrGUI::OGLCheckBox>("Navigation", &font, false));
}

void MainMenu::createFileGroup() {
  filePanel = panel(menu_style::boxColor);
  fileButtonsPanel = panel(menu_style::noFill);
  fileNamePanel = panel(menu_style::noFill);
  fileNameLabel = std::make_unique<zrGUI::LineLabel>("File name:", &font);
  fileNameEdit = control(std::make_unique<OGLFileNameEdit>("", &font));
  loadButton = control(std::make_unique<zrGUI::OGLLineLabel>("Load", &font));
  saveButton = control(std::make_unique<zrGUI::OGLLineLabel>("Save", &font));
  overwriteBox = control(std::make_unique<zrGUI::OGLCheckBox>("Overwrite", &font, false));
  statusLabel = std::make_unique<zrGUI::LineLabel>(" ", &font);
}

void MainMenu::layoutComponents() {
  using menu_style::setFlowLayout;
  constexpr int gap = menu_style::columnGap;
  constexpr int border = menu_style::columnBorder;
  modeRadioBox->addOption(modeBoxes[1].get());
  modeRadioBox->addOption(modeBoxes[2].get());
  modeRadioBox->doLayout();
  modeRadioBox->select(0);
  menu_style::addChildren(*modePanel, {modeRadioBox.get(), helpLabel.get(), quitButton.get()});
  setFlowLayout(*modePanel, gap, border, false);
  menu_style::addChildren(*zoomPanel,
                          {zoomInButton.get(), zoomOutButton.get(), resetViewButton.get()});
  setFlowLayout(*zoomPanel, menu_style::rowGap, 0, true);
  menu_style::addChildren(*viewPanel, {navigationBox.get(), zoomPanel.get()});
  for (auto& box : viewBoxes) viewPanel->add(box.get());
  setFlowLayout(*viewPanel, gap, border, false);
  fileNameEdit->setMinWidth(fileNameWidth * charWidth);
  fileNameEdit->setMinHeight(menu_style::fieldHeight);
  menu_style::addChildren(*fileNamePanel, {fileNameLabel.get(), fileNameEdit.get()});
  setFlowLayout(*fileNamePanel, menu_style::rowGap, 0, true);
  menu_style::addChildren(*fileButtonsPanel,
                          {loadButton.get(), saveButton.get(), overwriteBox.get()});
  setFlowLayout(*fileButtonsPanel, menu_style::rowGap, 0, true);
  menu_style::addChildren(*filePanel,
                          {fileNamePanel.get(), fileButtonsPanel.get(), statusLabel.get()});
  setFlowLayout(*filePanel, gap, border, false);
  menu_style::addChildren(*this, {modePanel.get(), viewPanel.get(), filePanel.get()});
  constexpr int margin = menu_style::edgeMargin;
  alignChild(modePanel.get(), zrGUI::ALIGN_FAR, zrGUI::ALIGN_NEAR, margin);
  alignChild(viewPanel.get(), zrGUI::ALIGN_FAR, zrGUI::ALIGN_FAR, margin);
  alignChild(filePanel.get(), zrGUI::ALIGN_NEAR, zrGUI::ALIGN_FAR, margin);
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

void MainMenu::unfocusFileName() { fileNameEdit->editing = false; }
