/*
 * Checks that reading a whole file gives either all of its bytes or no result. The first test
 * writes files and compares the byte and text reads with what went in. The second expects no
 * result for a missing path, a null path and each kind in kOddFiles.
 */
#include "zrgl/file/WholeFile.h"

#include "tests/support/OddFiles.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class WholeFile : public InTestFolder {};

TEST_F(WholeFile, ReadsEveryByteOfARegularFileUpToTheBound) {
  std::string bytes(10000, '\0');
  // Steps of 7 run through all 256 byte values, so a read that stopped at a zero byte would fail.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::ofstream(path("bytes"), std::ios::binary) << bytes;
  std::ofstream(path("empty"), std::ios::binary);
  const auto read = readWholeFile(path("bytes").c_str());
  ASSERT_TRUE(read);
  EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
  EXPECT_EQ(readWholeText(path("bytes").c_str()), bytes);
  EXPECT_EQ(readWholeText(path("bytes").c_str(), bytes.size()), bytes);
  // The bound is inclusive: 10000 bytes pass a bound of 10000, while 9999 gives no result rather
  // than a shortened one.
  EXPECT_FALSE(readWholeText(path("bytes").c_str(), bytes.size() - 1));
  EXPECT_EQ(readWholeText(path("empty").c_str()), std::string());
  fs::create_symlink("bytes", folder / "link");
  EXPECT_EQ(readWholeText(path("link").c_str()), bytes);
  // A file whose stated size is 0 is read to its end all the same.
  EXPECT_TRUE(readWholeText("/proc/self/status").value_or("").starts_with("Name:"));
}

TEST_F(WholeFile, RefusesWhatIsNotARegularFileWithinTheBoundAtOnce) {
  EXPECT_FALSE(readWholeFile(path("missing").c_str()));
  EXPECT_FALSE(readWholeFile(nullptr));
  for (const OddFile kind : kOddFiles) {
    makeOddFile(kind, folder / "odd");
    const HangGuard guard;
    EXPECT_FALSE(readWholeFile(path("odd").c_str())) << oddFileKind(kind);
    EXPECT_FALSE(readWholeText(path("odd").c_str())) << oddFileKind(kind);
  }
}

} // namespace
