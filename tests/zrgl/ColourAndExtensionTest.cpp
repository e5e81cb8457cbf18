/*
 * Checks the HSV to RGB conversion inside and outside its usual hue range, and the search for a
 * name in a space-separated extension list, without opening a window.
 */
#include "zrgl/Drawing.h"
#include "zrgl/GlExtensions.h"

#include <gtest/gtest.h>

namespace {

struct HsvCase {
  float h, s, v;
  float r, g, b;
};

TEST(HsvToRgb, MatchesTheColourWheel) {
  // In the row for 65 degrees the sector is 1 and f = 65/60 - 1 = 1/12, so r = 0.75 (1 - 0.5/12) =
  // 0.71875, g = v and b = 0.75 (1 - 0.5) = 0.375.
  const HsvCase cases[] = {
      {0, 1, 1, 1, 0, 0},
      {120, 1, 1, 0, 1, 0},
      {240, 1, 1, 0, 0, 1},
      {60, 1, 1, 1, 1, 0},
      {300, 1, 1, 1, 0, 1},
      {30, 1, 1, 1, 0.5f, 0},
      {195, 0.8f, 1, 0.2f, 0.8f, 1},
      {65, 0.5f, 0.75f, 0.71875f, 0.75f, 0.375f},
      {0, 0, 0.5f, 0.5f, 0.5f, 0.5f},
      {420, 1, 1, 1, 1, 0}, // past the circle: as 60 degrees
  };
  for (const HsvCase& c : cases) {
    float r = -1, g = -1, b = -1;
    hsvToRgb(c.h, c.s, c.v, &r, &g, &b);
    EXPECT_NEAR(r, c.r, 1e-6) << c.h;
    EXPECT_NEAR(g, c.g, 1e-6) << c.h;
    EXPECT_NEAR(b, c.b, 1e-6) << c.h;
  }
}

TEST(HsvToRgb, NegativeHues) {
  // At -90 degrees no output is written, so these starting values must come back.
  float r = 7, g = 8, b = 9;
  hsvToRgb(-90, 1, 1, &r, &g, &b);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(g, 8);
  EXPECT_EQ(b, 9);
  // Between -60 and 0 the sector is 0 and f is negative: t = v (1 - s (1 - f)).
  hsvToRgb(-30, 0.5f, 1, &r, &g, &b);
  EXPECT_FLOAT_EQ(r, 1);
  EXPECT_FLOAT_EQ(g, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST(ExtensionList, ANameCountsOnlyAsAWholeWord) {
  const char* list = "GL_ARB_one GL_EXT_two_sided GL_two GL_last";
  struct Case {
    const char* name;
    bool found;
  };
  // GL_EXT_two only begins a longer word of the list and last only ends one, so a plain substring
  // search would wrongly find both.
  const Case cases[] = {
      {"GL_ARB_one", true},       {"GL_two", true},  {"GL_last", true},
      {"GL_EXT_two", false},      {"GL_ARB", false}, {"last", false},
      {"two_sided", false},       {"", false},       {"GL_ARB_one GL_two", false},
      {"GL_EXT_two_sided", true},
  };
  for (const Case& c : cases) EXPECT_EQ(extensionListHas(list, c.name), c.found) << c.name;
  EXPECT_FALSE(extensionListHas(nullptr, "GL_two"));
}

} // namespace
