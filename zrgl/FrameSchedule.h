#pragma once
// The frame limiter's timetable: after a restart, frame k is due at
// start + (k + 1) * 1000 / fps milliseconds. Each due time is computed from
// the frame number, so rounding never accumulates (at 30 frames a second the
// frames fall at 33, 66, 100, 133, ... ms).
//
// The frame number and the elapsed time are 64-bit, and the elapsed time is
// summed from unsigned 32-bit tick differences, so neither a long run nor the
// wrap of the millisecond counter after 49.7 days disturbs the schedule.

#include <cstdint>

class FrameSchedule {
public:
  // A frame that ends more than this far behind its due time restarts the
  // schedule from the present instead of hurrying to catch up.
  static constexpr std::int64_t maxLagMs = 500;

  void restart(std::uint32_t now);

  // Milliseconds from `now` to the due time of the frame that just ended
  // (negative when late); the frame then counts as done.
  std::int64_t finishFrame(std::uint32_t now, int targetFps);

  std::int64_t framesSinceRestart() const { return frameNo; }

private:
  std::uint32_t lastTick = 0;
  std::int64_t elapsedMs = 0;
  std::int64_t frameNo = 0;
};
