/*
 * Checks where a flow layout and alignChild put children and what size the container ends up with.
 * A layout pass reads the children's reported sizes, places them one after another with a gap, and
 * then fits the container through setSize. A panel that ignores setSize keeps its size but still
 * has its children placed. Nested boxes must be laid out before the box around them is aligned,
 * because alignment uses their finished size. The last tests apply these rules to text boxes and
 * to a labelled field.
 */
#include "tests/zrgl/gui/RecordingFont.h"

#include "zrgl/gui/Container.h"
#include "zrgl/gui/EditDecimal.h"
#include "zrgl/gui/FlowLayoutManager.h"
#include "zrgl/gui/LineLabel.h"
#include "zrgl/gui/RootPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zrGUI {
namespace {

// Only the size matters to a layout, so drawing is left empty.
class Box : public Component {
public:
  Box(int w, int h) { setSize(w, h); }
  void drawAt(int /*x*/, int /*y*/) override {}
};

// A panel whose size only its owner sets, as the drawn root panel's.
class FixedPanel : public RootPanel {
public:
  void setSize(int /*w*/, int /*h*/) override {}
};

// A container holding boxes of the given sizes under a flow layout.
struct Flow {
  Flow(int horizontal, int gap, int border, std::vector<std::pair<int, int>> sizes) {
    auto owned = std::make_unique<FlowLayoutManager>(horizontal, gap);
    owned->setBorder(border);
    // The raw pointer has to be taken before the move below empties the unique_ptr. It stays
    // usable while the container keeps the layout, and lets tests set alignment and margin
    // afterwards.
    layout = owned.get();
    container.setLayout(std::move(owned));
    for (const auto& [w, h] : sizes) boxes.push_back(std::make_unique<Box>(w, h));
    // The container receives plain pointers; the boxes vector remains the owner, so both must live
    // equally long, as members of one struct do.
    for (const auto& box : boxes) container.add(box.get());
  }
  std::vector<std::pair<int, int>> places() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& box : boxes) out.emplace_back(box->x, box->y);
    return out;
  }
  Container container;
  FlowLayoutManager* layout;
  std::vector<std::unique_ptr<Box>> boxes;
};

using Places = std::vector<std::pair<int, int>>;

TEST(FlowLayout, ColumnPlacesChildrenAndFitsTheContainer) {
  // Each y is the previous y plus that child's height and the gap: 3, then 3 + 15 + 3 = 21, then
  // 21 + 15 + 3 = 39.
  Flow flow(FlowLayoutManager::COLUMN, 3, 3, {{50, 15}, {80, 15}, {30, 20}});
  flow.container.doLayout();
  EXPECT_EQ(flow.places(), (Places{{3, 3}, {3, 21}, {3, 39}}));
  EXPECT_EQ(flow.container.width, 86);  // 80 + 2 x 3
  EXPECT_EQ(flow.container.height, 62); // 15 + 3 + 15 + 3 + 20 + 2 x 3
}

TEST(FlowLayout, RowAlignsTopEdgesAndTakesTheTallestChild) {
  Flow flow(FlowLayoutManager::ROW, 3, 2, {{5, 10}, {5, 25}, {5, 12}});
  flow.container.doLayout();
  EXPECT_EQ(flow.places(), (Places{{2, 2}, {10, 2}, {18, 2}}));
  EXPECT_EQ(flow.container.width, 25);  // 5 + 3 + 5 + 3 + 5 + 2 x 2
  EXPECT_EQ(flow.container.height, 29); // 25 + 2 x 2
}

// A gap is counted after every child and the last one is taken off if the length is greater than
// the gap. One child of 40 gives 43 - 3 = 40, but a child of height 0 gives 3, which is not
// greater than 3, so the height is 3 + 2 x 2 = 7. Without children only the two borders remain.
TEST(FlowLayout, SizesAtTheEdges) {
  struct Case {
    const char* what;
    int horizontal, gap, border;
    std::vector<std::pair<int, int>> sizes;
    Places places;
    int width, height;
  };
  const std::vector<Case> cases = {
      {"no children", FlowLayoutManager::COLUMN, 3, 4, {}, {}, 8, 8},
      {"one child in a row", FlowLayoutManager::ROW, 3, 0, {{40, 10}}, {{0, 0}}, 40, 10},
      // The length equals the gap, which the strict test keeps.
      {"a child of height 0", FlowLayoutManager::COLUMN, 3, 2, {{5, 0}}, {{2, 2}}, 9, 7},
      // Each child starts on the previous child's last column.
      {"gap 0", FlowLayoutManager::ROW, 0, 0, {{10, 4}, {10, 4}}, {{0, 0}, {10, 0}}, 20, 4},
  };
  for (const Case& c : cases) {
    Flow flow(c.horizontal, c.gap, c.border, c.sizes);
    flow.container.doLayout();
    EXPECT_EQ(flow.places(), c.places) << c.what;
    EXPECT_EQ(flow.container.width, c.width) << c.what;
    EXPECT_EQ(flow.container.height, c.height) << c.what;
  }
}

// Alignment works with the size the container has on entry, and fitting comes afterwards. The
// result therefore depends on earlier setSize calls or layout passes.
TEST(FlowLayout, CentredAndFarUseTheContainerSizeFromBeforeTheLayout) {
  Flow wide(FlowLayoutManager::ROW, 0, 0, {{121, 5}});
  wide.layout->hAlign = ALIGN_CENTRED;
  wide.container.setSize(100, 5);
  wide.container.doLayout();
  EXPECT_EQ(wide.boxes[0]->x, -10); // (100 - 121) / 2, truncated toward zero

  Flow far(FlowLayoutManager::COLUMN, 0, 1, {{20, 10}});
  far.layout->hAlign = ALIGN_FAR;
  far.layout->vAlign = ALIGN_FAR;
  far.layout->setMargin(4);
  far.container.setSize(100, 50);
  far.container.doLayout();
  EXPECT_EQ(far.places(), (Places{{77, 37}})); // 100 - 20 - 4 + 1, 50 - 10 - 4 + 1

  // A centred block that fits exactly starts at the border, so laying out
  // again moves its children to twice the border.
  Flow centred(FlowLayoutManager::COLUMN, 0, 5, {{20, 10}});
  centred.layout->hAlign = ALIGN_CENTRED;
  centred.container.doLayout();
  EXPECT_EQ(centred.boxes[0]->x, -5); // (0 - 20) / 2 + 5
  // The first pass fitted the container to 20 + 2 x 5 = 30, so this pass starts from 30 instead of
  // 0.
  centred.container.doLayout();
  EXPECT_EQ(centred.boxes[0]->x, 10); // (30 - 20) / 2 + 5
}

TEST(FlowLayout, PanelThatKeepsItsSizeStillPlacesItsChildren) {
  FixedPanel panel;
  panel.width = 800;
  panel.height = 600;
  auto layout = std::make_unique<FlowLayoutManager>(FlowLayoutManager::COLUMN, 3);
  layout->setBorder(3);
  panel.setLayout(std::move(layout));
  Box a(10, 10), b(10, 10);
  panel.add(&a);
  panel.add(&b);
  panel.doLayout();
  // Border 3, the first box's height 10 and the gap 3 add up to 16.
  EXPECT_EQ(b.y, 16);
  EXPECT_EQ(panel.getWidth(), 800);
  EXPECT_EQ(panel.getHeight(), 600);
}

// The margin counts for near and far but not for centred: far x is 200 - 50 - 3 = 147, centred y
// is (101 - 20) / 2 = 40 after truncation. An alignment of 7 places the child as near does, at the
// margin.
TEST(AlignChild, PlacesOneChildAndLeavesSizesAlone) {
  Container container;
  container.setSize(200, 101);
  Box child(50, 20);
  struct Case {
    int hAlign, vAlign, x, y;
  };
  for (const Case c : {Case{ALIGN_FAR, ALIGN_CENTRED, 147, 40}, Case{ALIGN_NEAR, ALIGN_FAR, 3, 78},
                       Case{ALIGN_CENTRED, 7, 75, 3}}) {
    container.alignChild(&child, c.hAlign, c.vAlign, 3);
    EXPECT_EQ(child.x, c.x);
    EXPECT_EQ(child.y, c.y);
  }
  EXPECT_EQ(child.getWidth(), 50);
  EXPECT_EQ(container.getWidth(), 200);
}

// A box of text lines as the overlays build it: a column with gap 3 whose
// border is the spacing around the text, placed in a window-sized panel.
struct TextBox {
  TextBox(const std::vector<std::string>& texts, int spacing) {
    auto owned = std::make_unique<FlowLayoutManager>(FlowLayoutManager::COLUMN, 3);
    owned->setBorder(spacing);
    box.setLayout(std::move(owned));
    for (const std::string& text : texts) lines.push_back(std::make_unique<LineLabel>(text, &font));
    for (const auto& line : lines) box.add(line.get());
    // The box must have its final size before a test aligns it in the window.
    box.doLayout();
    window.width = 800;
    window.height = 600;
    window.add(&box);
  }
  // Declared first so that it is destroyed last: the labels give their stamps back to this font
  // when they go.
  fakes::RecordingFont font;
  FixedPanel window;
  Container box;
  std::vector<std::unique_ptr<LineLabel>> lines;
};

// Height: three lines of 13, two gaps of 3 and two borders of 3 make 39 + 6 + 6 = 51.
TEST(PanelSizes, HelpBoxIsNineColumnsPerCharacterAndSixteenRowsPerLine) {
  // n = 3 lines of at most c = 12 characters: (9c + 6) x (16n + 3).
  TextBox help({"Hello", "Hi", "Longest line"}, 3);
  EXPECT_EQ(help.box.width, 114);
  EXPECT_EQ(help.box.height, 51);
  EXPECT_EQ(help.lines[2]->x, 3);
  EXPECT_EQ(help.lines[2]->y, 35); // 3 + 2 x (13 + 3)
  help.window.alignChild(&help.box, ALIGN_FAR, ALIGN_CENTRED, 3);
  EXPECT_EQ(help.box.x, 683); // 800 - 9 x 12 - 9
  EXPECT_EQ(help.box.y, 274); // (600 - 51) / 2
}

// Fourteen characters make 14 x 9 + 2 x 10 = 146 by 13 + 2 x 10 = 33. Centring gives (800 - 146) /
// 2 = 327 and (600 - 33) / 2 = 283, with the half pixel dropped.
TEST(PanelSizes, CalculatingNoticeIsCentredInTheWindow) {
  TextBox notice({"Calculating..."}, 10);
  EXPECT_EQ(notice.box.width, 146);
  EXPECT_EQ(notice.box.height, 33);
  notice.window.alignChild(&notice.box, ALIGN_CENTRED, ALIGN_CENTRED, 3);
  EXPECT_EQ(notice.box.x, 327);
  EXPECT_EQ(notice.box.y, 283);
}

TEST(PanelSizes, EmptyLineAdvancesTheNextByFourPixels) {
  TextBox box({"", "x"}, 3);
  EXPECT_EQ(box.lines[1]->y, 7); // 3 + 1 + 3
  EXPECT_EQ(box.box.height, 23); // 1 + 3 + 13 + 2 x 3
}

// The text "3" needs only 9 columns, but the layout measures with the minimum applied: 18 + 3 + 72
// = 93.
TEST(PanelSizes, RowOfLabelAndFieldSeesTheFieldsMinimumWidth) {
  fakes::RecordingFont font;
  LineLabel label("N=", &font);
  EditDecimal field(3, &font);
  field.setMinWidth(72);
  Container row;
  row.setLayout(std::make_unique<FlowLayoutManager>(FlowLayoutManager::ROW, 3));
  row.add(&label);
  row.add(&field);
  row.doLayout();
  EXPECT_EQ(field.x, 21); // 2 x 9 + 3
  EXPECT_EQ(row.width, 93);
  EXPECT_EQ(row.height, 13);
}

} // namespace
} // namespace zrGUI
