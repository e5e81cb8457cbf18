/*
 * Two flags carry a request from frame to frame. drawNotice sets popupShown while a request waits,
 * and takeDueRequest refuses until then, so a draw must fall between request and computation.
 * Failures in runEngine end in stopRunning, which the derived screen supplies.
 */
#include "app/modes/ComputePart.h"

#include "app/modes/ErrorText.h"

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

bool ComputePart::runEngine(const Logger& owner, const char* method,
                            const std::function<bool()>& action) {
  std::string error;
  try {
    if (action()) lastError.reset();
    // An action that found nothing to do also ends here; false means it threw.
    return true;
  } catch (const std::exception& e) {
    error = errorText(e);
  } catch (int code) {
    error = "engine error code " + std::to_string(code);
  }
  if (lastError != error) owner.error(method, error);
  lastError = error;
  stopRunning();
  return false;
}

void ComputePart::drawNotice(bool running) {
  if (stepRequested) popupShown = true;
  if (stepRequested || running) popup->render();
}

double ComputePart::secondsSince(std::uint32_t start) {
  constexpr double ticksPerSecond = 1000.0;
  // Unsigned subtraction survives the wrap: a start of 4294967290 and a count of 10 give 16 ticks,
  // 0.016 s.
  const std::uint32_t elapsed = SDL_GetTicks() - start;
  return elapsed / ticksPerSecond;
}

bool ComputePart::takeDueRequest() {
  if (!stepRequested || !popupShown) return false;
  stepRequested = false;
  popupShown = false;
  return true;
}
