#pragma once
// What the minimise-action and find-conditions screens share: a long engine
// computation never runs in the frame that asks for it. The request is noted,
// the next draw shows the "Calculating..." notice, and the update of the
// frame after that runs the computation, so the notice is on screen while the
// window waits for it. An engine failure is logged and stops the screen's
// running loop instead of ending the program.

#include "app/modes/HelpScreen.h"
#include "zrgl/GlHandles.h"
#include "zrgl/gui/HavingGUI.h"
#include "zrgl/zrGamePart.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ComputePart : public zrGamePart, public zrGUI::HavingGUI {
public:
  // Asks for one computation; a request already pending stays as it is.
  void requestStep() { stepRequested = true; }

  // Runs an engine action, which returns whether it did any work. When it
  // throws, the error is logged at ERROR on `owner`, the logger of the class
  // whose `method` asked for the action (once: the same error
  // again is not logged until an action has done its work, so that a request
  // that found nothing to do does not bring the error back), the running loop
  // is stopped, and false is returned; what the engine left in the working
  // state stays there for the user to go on with.
  bool runEngine(const Logger& owner, const char* method, const std::function<bool()>& action);

  bool isStepRequested() const { return stepRequested; }
  bool isNoticeShown() const { return popupShown; }
  const HelpScreen& notice() const { return *popup; }

protected:
  ComputePart(int width, int height, const std::string& className);
  ~ComputePart() override;

  // Draws the notice while a request waits (and marks it as seen) or while
  // the running loop is on.
  void drawNotice(bool running);
  // True, once, when the pending request's notice has been drawn: the
  // computation is due in this update.
  bool takeDueRequest();
  // Unticks the screen's running loop.
  virtual void stopRunning() = 0;
  // Seconds since the SDL tick count `start`, across a wrap of the count.
  static double secondsSince(std::uint32_t start);

  Logger log; // the screen's own, beside the frame loop's
  GluQuadric quadric;

private:
  static constexpr int noticeSpacing = 10;

  std::unique_ptr<HelpScreen> popup;
  bool stepRequested = false;
  bool popupShown = false;              // the notice was drawn since the request was made
  std::optional<std::string> lastError; // logged, and no work done since
};
