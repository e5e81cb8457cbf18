#include "zrgl/FrameSchedule.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(FrameSchedule, FramesFallDueWithoutAccumulatingRounding) {
  FrameSchedule schedule;
  schedule.restart(1000);
  // Frames that take no time at all: the remaining time is the due time.
  const std::int64_t due[] = {33, 66, 100, 133, 166, 200};
  for (std::int64_t expected : due) EXPECT_EQ(schedule.finishFrame(1000, 30), expected);
}

TEST(FrameSchedule, RemainingTimeIsNegativeWhenLate) {
  FrameSchedule schedule;
  schedule.restart(0);
  EXPECT_EQ(schedule.finishFrame(2000, 30), 33 - 2000);
  schedule.restart(2000);
  EXPECT_EQ(schedule.finishFrame(2010, 30), 23);
}

// At 30 frames a second a 32-bit frameNo * 1000 overflows after frame 2.1
// million (about 20 hours); the millisecond counter wraps here too.
TEST(FrameSchedule, DaysOfFramesKeepTheirDueTimes) {
  constexpr std::uint32_t start = 0xffffffffu - 1000;
  constexpr std::int64_t frames = 3'000'000;
  FrameSchedule schedule;
  schedule.restart(start);
  std::int64_t framesOffSchedule = 0;
  for (std::int64_t k = 0; k < frames; ++k) {
    const std::int64_t dueMs = (k + 1) * 1000 / 30; // each frame ends on time
    const auto now = static_cast<std::uint32_t>(start + dueMs);
    framesOffSchedule += schedule.finishFrame(now, 30) != 0;
  }
  EXPECT_EQ(framesOffSchedule, 0);
  EXPECT_EQ(schedule.framesSinceRestart(), frames);
}

} // namespace
