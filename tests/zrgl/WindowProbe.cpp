// Opens a window as the program does, logging to the file named by the first
// argument; the window tests run it where no window can be opened.
#include "zrgl/zrSDLOpenGL.h"

#include <fstream>

namespace {

class Probe : public zrSDLOpenGL {
public:
  Probe() : zrSDLOpenGL(320, 240, false, "probe") {}
  void handleEvent(SDL_Event*) override {}
  void draw() override {}
  void update(double) override {}
};

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ofstream logFile(argv[1]);
  Logger::logFile = &logFile;
  const Probe probe;
  return 0;
}
