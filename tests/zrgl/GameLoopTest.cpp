#include "zrgl/zrGamePart.h"

#include "tests/zrgl/support/WindowSuite.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

// A participant on a simulated clock: time passes only when the loop sleeps
// or when a frame's update says it worked for a while, so the loop's timing
// is checked without depending on the machine.
class ScriptedPart : public zrGamePart {
public:
  explicit ScriptedPart(int frames) : frames(frames) {}

  void handleEvent(SDL_Event* event) override {
    if (event->type == SDL_USEREVENT) quit();
  }
  void update(double dt) override {
    dts.push_back(dt);
    now += workMs(static_cast<int>(dts.size()) - 1);
    if (static_cast<int>(dts.size()) == frames) quit();
  }
  void draw() override { ++draws; }
  void swapBuffers() override { ++swaps; }

  std::function<std::uint32_t(int frame)> workMs = [](int) { return 0u; };
  std::vector<double> dts;
  std::vector<std::uint32_t> sleeps;
  int draws = 0, swaps = 0;

protected:
  std::uint32_t ticks() override { return now; }
  void sleep(std::uint32_t ms) override {
    sleeps.push_back(ms);
    now += ms;
  }

private:
  int frames;
  std::uint32_t now = 100000;
};

// One real window for the whole suite: the loop polls its events and reads
// its OpenGL error flag. Standard output is captured to see the loop's lines.
class GameLoopTest : public WindowSuite<64, 64> {
protected:
  void SetUp() override {
    Logger::levelMask = 31;
    saved = std::cout.rdbuf(out.rdbuf());
  }
  void TearDown() override {
    std::cout.rdbuf(saved);
    WindowSuite::TearDown();
  }

  int count(const std::string& text) const {
    int n = 0;
    for (auto at = out.str().find(text); at != std::string::npos; at = out.str().find(text, at + 1))
      ++n;
    return n;
  }

  std::ostringstream out;
  std::streambuf* saved = nullptr;
};

TEST_F(GameLoopTest, FastFramesSleepTowardTheTargetRate) {
  ScriptedPart part(30);
  part.targetFps = 30;
  part.workMs = [](int) { return 2u; };
  part.run();
  ASSERT_EQ(part.sleeps.size(), 30u);
  // Frame k ends 2 ms into its slot and waits for (k + 1) 1000 / 30.
  for (std::size_t k = 0; k < part.sleeps.size(); ++k) EXPECT_LE(part.sleeps[k], 33u) << k;
  EXPECT_EQ(part.sleeps[0], 31u);
  EXPECT_EQ(part.sleeps[2], 32u); // 100 - 68
  EXPECT_NEAR(part.dts[1], 1.0 / 30, 2e-3);
  EXPECT_EQ(part.draws, 30);
  EXPECT_EQ(part.swaps, 30);
}

TEST_F(GameLoopTest, TimeStepIsClampedToItsBounds) {
  ScriptedPart part(4);
  part.limitFps = false;
  part.workMs = [](int frame) { return frame == 1 ? 3000u : 2u; };
  part.run();
  EXPECT_TRUE(part.sleeps.empty());
  ASSERT_EQ(part.dts.size(), 4u);
  EXPECT_DOUBLE_EQ(part.dts[1], double(1.0f / 120)); // 2 ms after the first
  EXPECT_DOUBLE_EQ(part.dts[2], 0.25);               // 3 s after the second
  EXPECT_DOUBLE_EQ(part.dts[3], double(1.0f / 120));
  EXPECT_EQ(count("reset FPS control"), 0) << "no limiter, no schedule reset";
}

TEST_F(GameLoopTest, ALongFrameRestartsTheScheduleOnce) {
  ScriptedPart part(6);
  part.targetFps = 30;
  part.workMs = [](int frame) { return frame == 2 ? 2000u : 0u; };
  part.run();
  EXPECT_EQ(count("DEBUG|zrGamePart::mainLoop| reset FPS control"), 1) << out.str();
  EXPECT_DOUBLE_EQ(part.dts[3], 0.25);
  // The late frame waits not at all; the frames after it are due 33, 66 and
  // 100 ms after its end, as after the start (a wait is at most 33 ms).
  EXPECT_EQ(part.sleeps, (std::vector<std::uint32_t>{33, 33, 33, 33, 33}));
}

// Behind by exactly 500 ms is still on schedule; by 501 it is not.
TEST_F(GameLoopTest, ScheduleRestartsOnlyBeyondHalfASecondBehind) {
  for (const std::uint32_t late : {500u, 501u}) {
    out.str("");
    ScriptedPart part(2);
    part.targetFps = 10;
    part.workMs = [late](int frame) { return frame == 0 ? 100u + late : 0u; };
    part.run();
    EXPECT_EQ(count("reset FPS control"), late > 500 ? 1 : 0) << late;
  }
}

TEST_F(GameLoopTest, AverageRateIsReportedEveryFiveSecondsOfSteps) {
  ScriptedPart part(30 * 11);
  part.targetFps = 30;
  part.run();
  EXPECT_EQ(count("DEBUG|zrGamePart::mainLoop| AvgFPS=30\n"), 2) << out.str();
  EXPECT_NEAR(part.avgFps, 30, 0.5);
}

TEST_F(GameLoopTest, QuitDuringEventsStillFinishesTheFrame) {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  ASSERT_EQ(SDL_PushEvent(&event), 0);
  ScriptedPart part(1000);
  part.run();
  EXPECT_EQ(part.dts.size(), 1u);
  EXPECT_EQ(part.draws, 1);
  EXPECT_EQ(part.swaps, 1);
}

TEST_F(GameLoopTest, OneOpenGLErrorIsLoggedPerFrame) {
  ScriptedPart part(2);
  part.workMs = [](int) {
    glEnable(GL_TEXTURE_2D + 0x7fff); // an enum OpenGL rejects
    glMatrixMode(GL_PROJECTION + 0x7fff);
    return 0u;
  };
  part.run();
  EXPECT_EQ(count("ERROR|zrGamePart::mainLoop| OpenGL Error: invalid enumerant"), 2) << out.str();
  while (glGetError() != GL_NO_ERROR) {
  }
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// On the real clock: a second of frames at 20 a second takes a second of wall
// time, and a loop that waited by spinning would burn all of it.
TEST_F(GameLoopTest, LoopSleepsBetweenFrames) {
  class RealPart : public zrGamePart {
  public:
    void handleEvent(SDL_Event*) override {}
    void update(double) override {
      if (++frames == 20) quit();
    }
    void draw() override { glClear(GL_COLOR_BUFFER_BIT); }
    int frames = 0;
  } part;
  part.targetFps = 20;
  const double cpu0 = cpuSeconds();
  const auto wall0 = std::chrono::steady_clock::now();
  part.run();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  const double cpu = cpuSeconds() - cpu0;
  EXPECT_GE(wall, 0.95);
  EXPECT_LT(cpu, 0.5 * wall) << "cpu " << cpu << " s in " << wall << " s";
}

} // namespace
