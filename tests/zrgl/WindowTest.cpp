#include "zrgl/GlExtensions.h"
#include "zrgl/zrglOrthoCam.h"

#include "tests/zrgl/support/WindowSuite.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ProbeRun {
  int status = -1;
  std::string out, log;
};

// Runs the probe in an environment prepared by `envPrefix` (an env command).
// SDL's text drivers end the process themselves when TERM names no terminal,
// so the probe gets one where the caller has none.
ProbeRun runProbe(const std::string& envPrefix, const std::string& name) {
  const std::string logPath = name + ".log.txt", outPath = name + ".out.txt";
  const std::string command = envPrefix + " TERM=\"${TERM:-dumb}\" " + WINDOW_PROBE + " " +
                              logPath + " > " + outPath + " 2>&1";
  const int raw = std::system(command.c_str());
  ProbeRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = readFile(outPath);
  run.log = readFile(logPath);
  return run;
}

int countLines(const std::string& text, const std::string& part) {
  int n = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) n += line.find(part) != std::string::npos;
  return n;
}

// The lines of `text` that the logger wrote.
std::string logLines(const std::string& text) {
  std::string lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find("|ERROR|");
    if (at != std::string::npos && at >= 8) lines += line.substr(at - 8) + "\n";
  }
  return lines;
}

// Without a display SDL may still start on a text driver, and then the video
// mode fails; either way the process ends with its ERROR lines and status 1.
TEST(WindowFailure, NoDisplayEndsTheProcessWithStatusOne) {
  const ProbeRun runs[] = {runProbe("env -u DISPLAY", "nodisplay"),
                           runProbe("env DISPLAY=:4711", "nowhere"),
                           runProbe("env SDL_VIDEODRIVER=x11 DISPLAY=:4711", "nowhere-x11")};
  for (const ProbeRun& run : runs) {
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(countLines(run.out, "INFO|"), 0) << run.out;
    // A text driver may write terminal codes of its own to standard output.
    EXPECT_EQ(logLines(run.out), run.log) << "both outputs get every line";
    const bool initFailed =
        countLines(run.out, "ERROR|zrGamePart::OGLInit| Failed to initialize SDL Video!");
    const bool modeFailed =
        countLines(run.out, "ERROR|zrGamePart::OGLInit| Couldn't set video mode!");
    EXPECT_TRUE(initFailed || modeFailed) << run.out;
    // The video mode's failure comes with SDL's reason on a line of its own.
    EXPECT_EQ(countLines(run.out, "ERROR|"), modeFailed ? 2 : 1) << run.out;
  }
}

TEST(WindowFailure, ProbeOpensAWindowWhereThereIsADisplay) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "window tests need a display";
  const ProbeRun run = runProbe("env", "display");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(countLines(run.log, "INFO|zrGamePart::OGLInit| Vendor: "), 1) << run.log;
  EXPECT_EQ(countLines(run.log, "INFO|zrGamePart::OGLInit| Renderer: "), 1);
  EXPECT_EQ(countLines(run.log, "INFO|zrGamePart::OGLInit| OpenGLVersion: "), 1);
}

using WindowTest = WindowSuite<800, 600>;

TEST_F(WindowTest, WindowHasTheRequestedSizeAndBuffers) {
  ASSERT_NE(window->screen, nullptr);
  EXPECT_EQ(window->screen->w, 800);
  EXPECT_EQ(window->screen->h, 600);
  EXPECT_FALSE(window->screen->flags & SDL_FULLSCREEN);
  int doubleBuffered = 0, depth = 0;
  SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffered);
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
  EXPECT_EQ(doubleBuffered, 1);
  EXPECT_GE(depth, 16);
  char* title = nullptr;
  SDL_WM_GetCaption(&title, nullptr);
  EXPECT_STREQ(title, "test");
}

TEST_F(WindowTest, ExtensionsOfTheContextAreWholeWords) {
  const std::string list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  const std::string first = list.substr(0, list.find(' '));
  std::istringstream words(list);
  std::string last;
  for (std::string word; words >> word;) last = word;
  EXPECT_TRUE(isExtensionSupported(first.c_str()));
  EXPECT_TRUE(isExtensionSupported(last.c_str()));
  EXPECT_FALSE(isExtensionSupported(first.substr(0, first.size() - 1).c_str()));
  EXPECT_FALSE(isExtensionSupported(last.substr(1).c_str()));
  EXPECT_FALSE(isExtensionSupported(""));
}

TEST_F(WindowTest, MissingExtensionEndsTheLoopWhenAskedTo) {
  std::ostringstream out;
  auto* saved = std::cout.rdbuf(out.rdbuf());
  EXPECT_FALSE(window->checkIsExt("GL_no_such_thing", false));
  EXPECT_FALSE(window->quitFlag);
  EXPECT_FALSE(window->checkIsExt("GL_no_such_thing", true));
  EXPECT_TRUE(window->quitFlag);
  window->cancelQuit();
  EXPECT_TRUE(window->checkIsExt("GL_ARB_multitexture", true));
  std::cout.rdbuf(saved);
  EXPECT_EQ(countLines(out.str(), "ERROR|zrGamePart::checkIsExt| GL_no_such_thing - not supported"),
            2);
  EXPECT_EQ(countLines(out.str(), "INFO|zrGamePart::checkIsExt| GL_ARB_multitexture - supported"),
            1);
  EXPECT_FALSE(window->quitFlag);
}

// The projection that apply() loads previews a drag without storing it.
TEST_F(WindowTest, CameraProjectionFollowsADragInProgress) {
  zrglOrthoCam cam(800, 600);
  cam.apply(1); // the preview converts at the scale of the last frame
  cam.startPan(400, 300);
  cam.startZoom(400, 300);
  cam.mouseX = 500; // the pan moves the centre left by 23/60
  cam.mouseY = 600; // and up by 1.15; the zoom makes the size 1.5 times as large
  glMatrixMode(GL_MODELVIEW);
  cam.apply(1);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  GLdouble m[16];
  glGetDoublev(GL_PROJECTION_MATRIX, m);
  const double s = 1.15 * 1.5, halfW = s * 4 / 3, cx = -23.0 / 60;
  EXPECT_NEAR(m[0], 1 / halfW, 1e-6);
  EXPECT_NEAR(m[5], 1 / s, 1e-6);
  EXPECT_NEAR(m[12], -cx / halfW, 1e-6);
  EXPECT_NEAR(m[13], -1.15 / s, 1e-6);
  EXPECT_EQ(cam.size, 1.15);
  EXPECT_EQ(cam.centreX, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
