/*
 * Measures how far each finished frame lies from its due time; restart sets the tick that elapsed
 * time counts from.
 */
#include "zrgl/FrameSchedule.h"

#include <cassert>

void FrameSchedule::restart(std::uint32_t now) {
  lastTick = now;
  elapsedMs = 0;
  frameNo = 0;
}

std::int64_t FrameSchedule::finishFrame(std::uint32_t now, int targetFps) {
  assert(targetFps >= 1);
  // Unsigned subtraction survives the counter's wrap: from 4294967290 to 5 gives 11.
  elapsedMs += static_cast<std::uint32_t>(now - lastTick);
  lastTick = now;
  const std::int64_t due = (frameNo * 1000 + 1000) / targetFps;
  ++frameNo;
  return due - elapsedMs;
}
