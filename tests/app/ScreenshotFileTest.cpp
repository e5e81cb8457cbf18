#include "app/ScreenshotFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(ScreenshotFile, NameIsTheFieldTextAndTheCounter) {
  EXPECT_EQ(screenshotName("", 0), "0.bmp");
  EXPECT_EQ(screenshotName("orbit", 1), "orbit.1.bmp");
  EXPECT_EQ(screenshotName("eight.txt", 12), "eight.txt.12.bmp");
  EXPECT_EQ(screenshotName("shots/a b", 2), "shots/a b.2.bmp");
}

TEST(ScreenshotFile, CounterPassesOverTakenNames) {
  const std::filesystem::path folder = "screenshot_names";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "orbit.2.bmp"); // a folder is taken too
  const std::string base = (folder / "orbit").string();
  std::ofstream(screenshotName(base, 0)) << "x";
  std::ofstream(screenshotName(base, 1)) << "x";
  EXPECT_EQ(firstFreeScreenshot(base, 0), 3);
  EXPECT_EQ(firstFreeScreenshot(base, 3), 3);
  EXPECT_EQ(firstFreeScreenshot(base, 1), 3);
  EXPECT_EQ(firstFreeScreenshot((folder / "missing" / "x").string(), 5), 5);
  // Names that no counter can make usable end the search at once; it would
  // never end otherwise.
  EXPECT_EQ(firstFreeScreenshot((folder / std::string(300, 'n')).string(), 4), 4);
  EXPECT_EQ(firstFreeScreenshot((folder / "orbit.0.bmp" / "x").string(), 6), 6);
  std::filesystem::remove_all(folder);
}

TEST(ScreenshotFile, BmpRowsArePaddedToFourBytes) {
  EXPECT_EQ(bmpFileSize(800, 600), 54u + 2400u * 600u);
  EXPECT_EQ(bmpFileSize(801, 600), 54u + 2404u * 600u);
  EXPECT_EQ(bmpFileSize(803, 2), 54u + 2412u * 2u);
}

} // namespace
