#include "app/modes/HelpScreen.h"
#include "tests/app/modes/ModesFixture.h"

#include <string>
#include <vector>

namespace {

struct Box {
  int x, y, w, h;
};

Box boxOf(const HelpScreen& s) {
  return {s.box().x, s.box().y, s.box().getWidth(), s.box().getHeight()};
}

void expectBox(const HelpScreen& s, Box want) {
  const Box got = boxOf(s);
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.w, want.w);
  EXPECT_EQ(got.h, want.h);
}

} // namespace

// Lines of at most c characters: 9c + 6 wide at the right edge, each line 13
// high (an empty one 1) with 3 between them and around them,
// centred vertically, the centre rounded toward zero.
TEST(HelpScreenTest, HelpBoxFitsItsLinesAtTheRightEdge) {
  struct Case {
    int width, height;
    std::vector<std::string> lines;
    Box box;
  };
  const Case cases[] = {
      {800, 600, {"abc"}, {800 - 27 - 9, (600 - 19) / 2, 33, 19}},
      {800,
       600,
       {"a", "longer line", ""},
       {800 - 99 - 9, (600 - 39) / 2, 105, 13 + 13 + 1 + 6 + 6}},
      {801, 601, {"odd"}, {801 - 27 - 9, (601 - 19) / 2, 33, 19}},
  };
  for (const Case& c : cases) {
    HelpScreen s(c.width, c.height);
    for (const std::string& line : c.lines) s.addLine(line);
    expectBox(s, c.box);
    for (const auto& line : s.textLines()) EXPECT_EQ(line->x, 3);
  }
}

TEST(HelpScreenTest, LinesStackWithAGapOfThreeAndAnEmptyLineTakesOnePixel) {
  HelpScreen s(800, 600);
  for (const char* line : {"one", "", "three"}) s.addLine(line);
  ASSERT_EQ(s.textLines().size(), 3u);
  EXPECT_EQ(s.textLines()[0]->y, 3);
  EXPECT_EQ(s.textLines()[1]->y, 3 + 13 + 3);
  EXPECT_EQ(s.textLines()[2]->y, 3 + 13 + 3 + 1 + 3);
}

TEST(HelpScreenTest, NoticeIsCentredWithItsSpacing) {
  HelpScreen s(800, 600);
  s.hAlign = zrGUI::ALIGN_CENTRED;
  s.vAlign = zrGUI::ALIGN_CENTRED;
  s.spacing = 10;
  expectBox(s, {0, 0, 0, 0}); // nothing placed before a relayout
  s.relayout();
  expectBox(s, {390, 290, 20, 20});
  s.addLine("Calculating...");
  expectBox(s, {327, 283, 146, 33});
}

TEST(HelpScreenTest, SettingsTakeEffectOnlyAtTheNextRelayout) {
  HelpScreen s(800, 600);
  s.addLine("abc");
  const Box before = boxOf(s);
  s.spacing = 10;
  s.hAlign = zrGUI::ALIGN_NEAR;
  expectBox(s, before);
  s.relayout();
  s.relayout();
  expectBox(s, {3, (600 - 33) / 2, 47, 33});
}

// Like every panel class it carries a handler registry of its own, which
// stays empty: the screen takes no input.
TEST(HelpScreenTest, CarriesAnEmptyHandlerRegistryOfItsOwn) {
  HelpScreen s(800, 600);
  s.addLine("abc");
  EXPECT_EQ(s.handlers.owner, &s);
  EXPECT_TRUE(s.handlers.listeners.empty());
}

// In a real window: the box darkens the scene to 40 % and the text is white.
TEST(HelpScreenTest, NoticeCoversTheSceneWithTranslucentBlack) {
  testWindow();
  HelpScreen s(windowWidth, windowHeight);
  s.hAlign = zrGUI::ALIGN_CENTRED;
  s.vAlign = zrGUI::ALIGN_CENTRED;
  s.spacing = 10;
  s.relayout();
  s.addLine("Calculating...");
  beginPixelFrame(windowWidth, windowHeight, white);
  s.render();
  const Pixels p = Pixels::read(windowWidth, windowHeight);
  const Rgb shaded = p.at(330, 286);
  EXPECT_NEAR(shaded[0], 102, 2);
  EXPECT_EQ(shaded[0], shaded[1]);
  EXPECT_TRUE(p.isColour(326, 283, white));
  EXPECT_TRUE(p.isColour(474, 317, white));
  EXPECT_GT(p.countNot(shaded, 337, 293, 463, 306), 20); // the glyphs
}
