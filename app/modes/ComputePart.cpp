#include "app/modes/ComputePart.h"

#include <exception>

ComputePart::ComputePart(int width, int height, const std::string& className)
    : log(Logger::forClass(className)), quadric(makeQuadric()),
      popup(std::make_unique<HelpScreen>(width, height)) {
  this->width = width;
  this->height = height;
  popup->hAlign = zrGUI::ALIGN_CENTRED;
  popup->vAlign = zrGUI::ALIGN_CENTRED;
  popup->spacing = noticeSpacing;
  popup->relayout();
  popup->addLine("Calculating...");
  popup->depthTest = false;
}

ComputePart::~ComputePart() = default;

bool ComputePart::runEngine(const char* method, const std::function<void()>& action) {
  std::string error;
  try {
    action();
    lastError.reset();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (int code) {
    error = "engine error code " + std::to_string(code);
  }
  // The engine's texts end in a line break, which the log line adds itself.
  while (!error.empty() && error.back() == '\n') error.pop_back();
  if (lastError != error) log.error(method, error);
  lastError = error;
  stopRunning();
  return false;
}

void ComputePart::drawNotice(bool running) {
  if (stepRequested) popupShown = true;
  if (stepRequested || running) popup->render();
}

bool ComputePart::takeDueRequest() {
  if (!stepRequested || !popupShown) return false;
  stepRequested = false;
  popupShown = false;
  return true;
}
