// The program's entry: the log, the command line, the working state and the
// application object, torn down in a fixed order.

#include "app/CommandLine.h"
#include "app/EscapeGuard.h"
#include "app/MainOpenGL.h"
#include "engine/NBodyData.h"
#include "zrgl/log/Logger.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace {

constexpr int targetFramesPerSecond = 30;

void runWindow(const StartupSettings& settings, NBodyData& data) {
  auto application = std::make_unique<MainOpenGL>(settings.width, settings.height,
                                                  settings.fullscreen, "TALVORO", &data);
  application->targetFps = targetFramesPerSecond;
  application->run();
}

int runProgram(int argc, char** argv, std::ofstream& logFile, const Logger& log) {
  const CommandLine commandLine = readArguments(argc, argv, log, std::cout);
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  NBodyData data;
  runWindow(commandLine.settings, data);
  logFile.close(); // what the working state writes from here on stays out of the file
  return exitOk;
}

} // namespace

int main(int argc, char** argv) {
  std::ofstream logFile("log.txt", std::ios::out | std::ios::trunc);
  Logger::logFile = &logFile;
  Logger::levelMask &= ~Logger::DEBUG;
  const Logger log = Logger::forClass("main");
  return runLogged(log, [&] { return runProgram(argc, argv, logFile, log); });
}
