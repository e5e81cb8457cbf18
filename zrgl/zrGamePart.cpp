/*
 * Runs the frame loop: drain events, measure and clamp the time step, update, draw, swap, wait,
 * then record the rate and check for an OpenGL error. Loop timing goes through the virtual ticks
 * and sleep, so an override replaces the clock throughout. Quitting only sets a flag, which the
 * loop tests between frames.
 */
#include "zrgl/zrGamePart.h"

#include "zrgl/FrameSchedule.h"
#include "zrgl/GlExtensions.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <sstream>
#include <string>

void zrGamePart::swapBuffers() { SDL_GL_SwapBuffers(); }

void zrGamePart::run() { mainLoop(); }

void zrGamePart::cancelQuit() { quitFlag = false; }

void zrGamePart::quit() { quitFlag = true; }

std::uint32_t zrGamePart::ticks() { return SDL_GetTicks(); }

void zrGamePart::sleep(std::uint32_t ms) { SDL_Delay(ms); }

void zrGamePart::mainLoop() {
  FrameSchedule schedule;
  std::uint32_t last = ticks();
  schedule.restart(last);
  FpsMeter meter{ticks()};
  while (!quitFlag) {
    handlePendingEvents();
    // Unsigned subtraction survives the counter's wrap: from 4294967290 to 10 is 16 ms, a step of
    // 0.016 s.
    const std::uint32_t now = ticks();
    const double dt = clampDt(static_cast<std::uint32_t>(now - last) / 1000.0);
    last = now;
    update(dt);
    draw();
    swapBuffers();
    limitFrame(schedule);
    measureFps(meter, dt);
    checkGlError();
  }
}

void zrGamePart::handlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(&event);
}

double zrGamePart::clampDt(double dt) const {
  if (minDt > dt) dt = minDt;
  if (dt > maxDt) dt = maxDt;
  return dt;
}

// The wait falls between the buffer swap and the next event poll, and never
// exceeds one frame period.
void zrGamePart::limitFrame(FrameSchedule& schedule) {
  // Runs even with the limiter off, so the schedule is told of each frame's end before the early
  // return.
  const std::int64_t remaining = schedule.finishFrame(ticks(), targetFps);
  if (!limitFps) return;
  if (remaining > 0) {
    // Integer division: 60 frames per second give a 16 ms cap, and a targetFps of 0 would divide
    // by zero.
    const std::int64_t period = 1000 / targetFps;
    sleep(static_cast<std::uint32_t>(std::min(remaining, period)));
  }
  if (remaining < -FrameSchedule::maxLagMs) {
    log.log(Logger::DEBUG, "mainLoop", "reset FPS control");
    schedule.restart(ticks());
  }
}

void zrGamePart::measureFps(FpsMeter& meter, double dt) {
  ++meter.frames;
  meter.summedDt += dt;
  // The interval counts clamped steps, the rate wall time: a 2 s stall adds at most maxDt here but
  // its full length to the divisor below.
  if (meter.summedDt <= reportSeconds) return;
  const std::uint32_t now = ticks();
  avgFps =
      static_cast<float>(meter.frames * 1000.0 / static_cast<std::uint32_t>(now - meter.start));
  meter = FpsMeter{ticks()};
  std::ostringstream text;
  text.precision(2);
  text << "AvgFPS=" << avgFps;
  log.log(Logger::DEBUG, "mainLoop", text.str());
}

void zrGamePart::checkGlError() {
  const GLenum code = glGetError();
  if (code == GL_NO_ERROR) return;
  // gluErrorString returns null for a code it doesn't know, and a std::string must not be built
  // from null.
  const auto* text = reinterpret_cast<const char*>(gluErrorString(code));
  log.error("mainLoop", "OpenGL Error: " + (text ? std::string(text)
                                                 : "unknown error code " + std::to_string(code)));
}

bool zrGamePart::checkIsExt(const char* name, bool quitIfMissing) {
  if (isExtensionSupported(name)) {
    log.info("checkIsExt", std::string(name) + " - supported");
    return true;
  }
  log.error("checkIsExt", std::string(name) + " - not supported");
  // The caller still gets false and carries on; the loop stops at its next flag test, unless
  // cancelQuit clears it before then.
  if (quitIfMissing) quit();
  return false;
}
