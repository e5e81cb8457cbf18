#pragma once
// A participant of the frame loop: it takes window events, advances by a time
// step and draws a frame. mainLoop is the program's only loop; it bounds the
// time step, sleeps toward the target frame rate, reports the average rate and
// logs one pending OpenGL error per frame. Parts whose own loop never runs
// (the mode screens) are driven through handleEvent, update and draw alone.

#include "zrgl/log/Logger.h"

#include <SDL.h>

#include <cstdint>

class FrameSchedule;

class zrGamePart {
public:
  zrGamePart() = default;
  zrGamePart(const zrGamePart&) = delete;
  zrGamePart& operator=(const zrGamePart&) = delete;
  virtual ~zrGamePart() = default;

  virtual void swapBuffers();
  // Runs frames until quitFlag is found set at the top of one. quit() called
  // during a frame lets that frame finish (update, draw, swap).
  virtual void mainLoop();
  virtual void handleEvent(SDL_Event* event) = 0;
  virtual void draw() = 0;
  virtual void update(double dt) = 0;
  virtual void run();
  virtual void cancelQuit();
  virtual void quit();

  // Logs whether the current context offers the extension; a missing one
  // ends the loop after the current frame when quitIfMissing is set.
  bool checkIsExt(const char* name, bool quitIfMissing);

  int width = 0;
  int height = 0;
  bool quitFlag = false;
  Logger log = Logger::forClass("zrGamePart");
  bool limitFps = true;
  int targetFps = 60; // at least 1
  float avgFps = 0.0f;
  float minDt = 1.0f / 120.0f; // seconds
  float maxDt = 0.25f;         // seconds: a stall advances animations by no more

protected:
  // The loop's clock, in milliseconds; a test may run the loop on its own.
  virtual std::uint32_t ticks();
  virtual void sleep(std::uint32_t ms);

private:
  // Sums the clamped time steps; every reportSeconds of them the frame rate
  // measured in wall time is logged.
  struct FpsMeter {
    std::uint32_t start = 0;
    double summedDt = 0.0;
    int frames = 0;
  };
  static constexpr double reportSeconds = 5.0;

  void handlePendingEvents();
  double clampDt(double dt) const;
  void limitFrame(FrameSchedule& schedule);
  void measureFps(FpsMeter& meter, double dt);
  void checkGlError();
};
