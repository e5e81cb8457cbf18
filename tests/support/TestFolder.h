#pragma once
// A folder of the running test's own, so that tests run side by side never
// see one another's files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

// Makes an empty folder named after the running test and this process,
// removing whatever an earlier run left under that name. The caller removes
// it when the test ends.
inline std::filesystem::path makeTestFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       (std::string("talvoro-") + test->test_suite_name() + "-" +
                                        test->name() + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A suite whose every test has such a folder, removed when the test ends.
class InTestFolder : public testing::Test {
protected:
  void SetUp() override { folder = makeTestFolder(); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  std::filesystem::path folder;
};
