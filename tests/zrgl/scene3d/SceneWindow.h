#pragma once
// One real window for the scene tests, a projection of one unit per pixel
// with y up, a working folder of each test's own, and small files written
// for a test.

#include "zrgl/scene3d/GlName.h"
// GlName.h brings the OpenGL header that must come before the others.
#include "tests/support/TestFolder.h"
#include "tests/zrgl/support/WindowSuite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

inline constexpr int SIDE = 64;

// A fresh folder that is the working folder while the object lives, so that
// tests run side by side never see one another's files.
class WorkingFolder {
public:
  WorkingFolder() : previous(std::filesystem::current_path()), folder(makeTestFolder()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
  std::filesystem::path previous;
  std::filesystem::path folder;
};

class SceneWindowTest : public WindowSuite<SIDE, SIDE> {
protected:
  // Clears to black with depth test off; scene (x, y) is pixel (x, SIDE - 1 - y).
  void SetUp() override {
    workingFolder.emplace();
    beginSceneFrame(SIDE, SIDE, 0, SIDE, 0, SIDE, 300, black);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
  }
  void TearDown() override {
    WindowSuite::TearDown();
    workingFolder.reset();
  }

  // Scene pixel (x, y), y up.
  static Rgb at(const Pixels& p, int x, int y) { return p.at(x, SIDE - 1 - y); }

  std::optional<WorkingFolder> workingFolder;
};

// A file in the test's working folder, removed when the object goes.
class TempFile {
public:
  TempFile(std::string name, const std::vector<std::uint8_t>& bytes) : path(std::move(name)) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  ~TempFile() { std::filesystem::remove(path); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::string path;
};
