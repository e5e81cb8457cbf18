#pragma once
// The application's permanent control panel, three translucent boxes in the
// corners of the window: top right the mode choice, the help hint and
// "Quit"; bottom right navigation, the camera buttons and the four curve
// views; bottom left the data file's name, Load, Save, Overwrite and a status
// line. The menu acts only for its six buttons; the rest is state that the
// application object reads and sets. It is laid out once, at construction.

#include "app/OGLFileNameEdit.h"
#include "zrgl/gui/HandlerRegistry.h"
#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/OGLCheckBox.h"
#include "zrgl/gui/OGLLineLabel.h"
#include "zrgl/gui/OGLPanel.h"
#include "zrgl/gui/OGLRadioBox.h"
#include "zrgl/gui/OGLRootPanel.h"
#include "zrgl/gui/RasterFont.h"
#include "zrgl/log/Logger.h"

#include <array>
#include <memory>
#include <vector>

class MainOpenGL;
class NBodyData;
class zrglOrthoCam;

class MainMenu : public zrGUI::OGLRootPanel {
public:
  // The curve views, in the order of their check boxes.
  enum View : int { SKETCH_VIEW = 0, FOURIER_VIEW = 1, MINIMIZED_VIEW = 2, SOLUTION_VIEW = 3 };
  static constexpr int viewCount = 4;

  MainMenu(int width, int height, zrglOrthoCam* camera, NBodyData* data, MainOpenGL* owner);
  ~MainMenu() override;

  // The data-file actions of Load, Save, Ctrl+L and Ctrl+S; the outcome shows
  // in the status line, the reason of a failure in the log.
  void loadFile();
  void saveFile();
  // Ends the typing of a file name; every mouse press does it first.
  void unfocusFileName();

  Logger log = Logger::forClass("MainMenu");
  zrGUI::HandlerRegistry<MainMenu> handlers{this};
  NBodyData* data;
  MainOpenGL* owner;
  zrGUI::RasterFont font;
  std::unique_ptr<zrGUI::OGLPanel> modePanel;
  std::vector<std::unique_ptr<zrGUI::OGLCheckBox>> modeBoxes; // by mode
  std::unique_ptr<zrGUI::OGLAutoRadioBox> modeRadioBox;       // its selection is the mode
  std::unique_ptr<zrGUI::LineLabel> helpLabel;
  std::unique_ptr<zrGUI::OGLLineLabel> quitButton;
  std::unique_ptr<zrGUI::OGLPanel> viewPanel;
  std::array<std::unique_ptr<zrGUI::OGLCheckBox>, viewCount> viewBoxes;
  float curveColours[viewCount][3] = {}; // red, green, blue of each view's curve
  std::unique_ptr<zrGUI::OGLCheckBox> navigationBox;
  std::unique_ptr<zrGUI::OGLPanel> zoomPanel;
  std::unique_ptr<zrGUI::OGLLineLabel> zoomInButton;
  std::unique_ptr<zrGUI::OGLLineLabel> zoomOutButton;
  std::unique_ptr<zrGUI::OGLLineLabel> resetViewButton;
  std::unique_ptr<zrGUI::OGLPanel> filePanel;
  std::unique_ptr<zrGUI::OGLPanel> fileNamePanel;
  std::unique_ptr<zrGUI::LineLabel> fileNameLabel;
  std::unique_ptr<OGLFileNameEdit> fileNameEdit;
  std::unique_ptr<zrGUI::OGLPanel> fileButtonsPanel;
  std::unique_ptr<zrGUI::OGLLineLabel> loadButton;
  std::unique_ptr<zrGUI::OGLLineLabel> saveButton;
  std::unique_ptr<zrGUI::OGLCheckBox> overwriteBox;
  std::unique_ptr<zrGUI::LineLabel> statusLabel;
  int fileNameWidth = 24; // least width of the file-name field, in characters
  zrglOrthoCam* camera;

private:
  void createComponents();
  void createModeGroup();
  void createViewGroup();
  void createFileGroup();
  void layoutComponents();
  void connectHandlers();

  void onQuit(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onResetView(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onZoomIn(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onZoomOut(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onLoad(zrGUI::Component* source, const zrGUI::MouseEvent& e);
  void onSave(zrGUI::Component* source, const zrGUI::MouseEvent& e);

  // Both bottom boxes stand this much higher than the edge margin puts them.
  static constexpr int bottomRaise = 28;
  static constexpr double zoomStep = 0.75;
  // The hue of view i is 65 i degrees.
  static constexpr float viewHueStep = 65.0f;
};
