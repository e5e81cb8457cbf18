#pragma once
// Files that a whole-file reader must refuse at once, each made under a name
// of the test's choosing so that it can carry the extension a reader picks
// by: a folder, a FIFO (reading one waits for a writer), a link to /dev/zero
// (which never ends) and a sparse file one byte over the size bound.

#include "zrgl/file/WholeFile.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

enum class OddFile { Folder, Fifo, EndlessDevice, Oversize };

inline constexpr std::array<OddFile, 4> kOddFiles{OddFile::Folder, OddFile::Fifo,
                                                  OddFile::EndlessDevice, OddFile::Oversize};

inline const char* oddFileKind(OddFile kind) {
  switch (kind) {
  case OddFile::Folder: return "folder";
  case OddFile::Fifo: return "FIFO";
  case OddFile::EndlessDevice: return "link to /dev/zero";
  case OddFile::Oversize: return "oversize file";
  }
  return "";
}

inline void makeOddFile(OddFile kind, const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  fs::remove_all(path);
  switch (kind) {
  case OddFile::Folder: fs::create_directory(path); break;
  case OddFile::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; break;
  case OddFile::EndlessDevice: fs::create_symlink("/dev/zero", path); break;
  case OddFile::Oversize:
    std::ofstream(path).put('%');
    fs::resize_file(path, kMaxWholeFileBytes + 1);
    break;
  }
}

// A reader that blocks ends the test's process with SIGALRM rather than
// hanging the run. The signal may come in ignored from the parent process.
class HangGuard {
public:
  explicit HangGuard(unsigned seconds = 30) : previous(std::signal(SIGALRM, SIG_DFL)) {
    ::alarm(seconds);
  }
  ~HangGuard() {
    ::alarm(0);
    std::signal(SIGALRM, previous);
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

private:
  void (*previous)(int);
};
