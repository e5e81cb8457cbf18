/*
 * Checks the component tree: hit tests, the passing of mouse, key and hover events from a root
 * down to its children, drawing positions, child removal and the ownership of layouts. Box is a
 * leaf that records where it was drawn, and Journal objects attached to several components write
 * into one shared list, so the order of calls across the tree can be compared. Mouse positions and
 * drawing offsets are translated at each container on the way down, while keys go to the whole
 * tree.
 */
#include "zrgl/gui/Container.h"
#include "zrgl/gui/FlowLayoutManager.h"
#include "zrgl/gui/RootPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zrGUI {
namespace {

// A component that draws nothing, with a size and a place.
class Box : public Component {
public:
  // The position is relative to the parent, whatever container the box is added to later.
  Box(int x0, int y0, int w, int h) {
    x = x0;
    y = y0;
    setSize(w, h);
  }
  void drawAt(int px, int py) override { drawnAt.push_back({px, py}); }
  std::vector<std::pair<int, int>> drawnAt;
};

using Panel = RootPanel;

// Writes "<name>:<x>,<y>" for every mouse event and "<name>:key<k>" for every
// key event into a shared journal.
class Journal : public MouseListener, public KeyListener {
public:
  // Keeps a reference to the list, which must therefore outlive the journal; the tests declare the
  // list first.
  Journal(std::string name, std::vector<std::string>& out) : name(std::move(name)), out(out) {}
  void onMouse(Component* /*source*/, const MouseEvent& e) override {
    out.push_back(name + ":" + std::to_string(e.x) + "," + std::to_string(e.y) +
                  (e.pressed ? "" : " up"));
  }
  void onKey(Component* /*source*/, const KeyEvent& e) override {
    out.push_back(name + ":key" + std::to_string(e.key));
  }

private:
  std::string name;
  std::vector<std::string>& out;
};

MouseEvent press(int x, int y) { return {x, y, MouseEvent::LEFT, 1, true}; }
MouseEvent release(int x, int y) { return {x, y, MouseEvent::LEFT, 1, false}; }

TEST(HitTest, RectangleIncludesItsRightAndBottomEdges) {
  const Box box(0, 0, 10, 4);
  struct Case {
    int x, y;
    bool inside;
  };
  // A width of 10 covers x 0 to 10, which is 11 positions. Neighbours placed edge to edge
  // therefore share a line of points, and both are hit there.
  for (const Case c : {Case{0, 0, true}, Case{10, 4, true}, Case{-1, 0, false}, Case{11, 0, false},
                       Case{5, 5, false}, Case{5, -1, false}}) {
    EXPECT_EQ(box.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  }
}

TEST(HitTest, EmptyContainerContainsOnlyItsPosition) {
  Panel container;
  container.x = 5;
  container.y = 5;
  // With inclusive edges a rectangle without size still covers one point, its own corner.
  EXPECT_TRUE(container.contains(5, 5));
  EXPECT_FALSE(container.contains(6, 5));
  EXPECT_FALSE(container.contains(5, 4));
}

TEST(HitTest, ContainerContainsChildrenOutsideItsRectangle) {
  Panel container;
  container.x = 100;
  container.setSize(10, 10);
  Box child(50, 50, 5, 5); // at (150..155, 50..55) in the parent's space
  container.add(&child);
  EXPECT_TRUE(container.contains(152, 53));
  // Only the rectangle from 100 to 110 and the child from 150 to 155 count; the gap at 140 is
  // outside, so the area is not one box drawn around both.
  EXPECT_FALSE(container.contains(140, 53));
}

TEST(MouseDispatch, ReachesEveryChildAtThePointInChildOrder) {
  std::vector<std::string> journal;
  Journal panelJ("panel", journal), firstJ("first", journal), secondJ("second", journal);
  Panel panel;
  panel.setSize(100, 100);
  Box first(0, 0, 10, 10);
  Box second(10, 0, 10, 10);
  panel.add(&first);
  panel.add(&second);
  panel.addMouseListener(&panelJ);
  first.addMouseListener(&firstJ);
  second.addMouseListener(&secondJ);

  // x 10 is the right edge of the first box and the left edge of the second. Both are told, after
  // the panel's own listener, so a hit does not stop the search among siblings.
  panel.mouseEvent(press(10, 5));
  EXPECT_EQ(journal, (std::vector<std::string>{"panel:10,5", "first:10,5", "second:10,5"}));

  journal.clear();
  panel.mouseEvent(press(50, 50)); // over no child
  EXPECT_EQ(journal, std::vector<std::string>{"panel:50,50"});
  // isOverComponent asks about children only: the point lies in the panel itself, yet the answer
  // is false.
  EXPECT_FALSE(panel.isOverComponent(50, 50));
  EXPECT_TRUE(panel.isOverComponent(10, 5));
}

TEST(MouseDispatch, NestedChildGetsThePointInItsParentsCoordinates) {
  std::vector<std::string> journal;
  Journal leafJ("leaf", journal);
  Panel root;
  root.setSize(200, 200);
  Panel group;
  group.x = 20;
  group.y = 30;
  group.setSize(10, 10);
  Box leaf(40, 40, 10, 10); // partly outside the group's rectangle
  leaf.addMouseListener(&leafJ);
  root.add(&group);
  group.add(&leaf);

  // The group subtracts its own position: 65 - 20 = 45 and 75 - 30 = 45. The leaf's listener gets
  // the point in the group's space, not relative to the leaf, which would be 5,5.
  root.mouseEvent(press(65, 75));
  EXPECT_EQ(journal, std::vector<std::string>{"leaf:45,45"});
  journal.clear();
  root.mouseEvent(release(0, 0)); // a release elsewhere never reaches it
  EXPECT_TRUE(journal.empty());
}

TEST(KeyDispatch, ReachesTheWholeTreeWhateverThePointer) {
  std::vector<std::string> journal;
  Journal rootJ("root", journal), leafJ("leaf", journal), otherJ("other", journal);
  Panel root, a, b;
  Box leaf(500, 500, 1, 1);
  Box other(0, 0, 1, 1);
  root.add(&a);
  a.add(&b);
  b.add(&leaf);
  root.add(&other);
  root.addKeyListener(&rootJ);
  leaf.addKeyListener(&leafJ);
  other.addKeyListener(&otherJ);

  // A parent hears the key before its children, and a whole branch is finished before the next
  // sibling: root, then leaf through a and b, then other. No pointer position was given, and 113
  // is the code of 'q'.
  root.keyEvent(KeyEvent('q', true));
  EXPECT_EQ(journal, (std::vector<std::string>{"root:key113", "leaf:key113", "other:key113"}));
}

TEST(PointerMotion, SetsHoverThroughTheTree) {
  Panel root;
  root.setSize(100, 100);
  Panel group;
  group.x = 10;
  group.y = 10;
  Box leaf(5, 5, 10, 10);
  root.add(&group);
  group.add(&leaf);

  // The leaf covers 15 to 25 in root coordinates, as the group adds 10 to its 5. The group was
  // given no size and is hovered only through the leaf.
  root.mouseMove(20, 20);
  EXPECT_TRUE(root.hover);
  EXPECT_TRUE(group.hover); // it contains its child's area
  EXPECT_TRUE(leaf.hover);
  root.mouseMove(90, 90);
  EXPECT_TRUE(root.hover);
  EXPECT_FALSE(leaf.hover);
  root.mouseMove(20, 20);
  // Clears the flags down the tree without a pointer position, where a move would set them anew.
  root.clearHover();
  EXPECT_FALSE(leaf.hover);
}

TEST(Drawing, ChildrenDrawAtTheirAbsolutePositionsInOrder) {
  Panel root;
  Panel group;
  group.x = 7;
  group.y = 9;
  Box a(1, 2, 1, 1);
  Box b(3, 4, 1, 1);
  root.add(&group);
  group.add(&a);
  group.add(&b);
  root.draw();
  // Parent and child positions add up: 7 + 1 = 8 and 9 + 2 = 11. The single entry also shows that
  // one draw of the root draws the box once.
  EXPECT_EQ(a.drawnAt, (std::vector<std::pair<int, int>>{{8, 11}}));
  EXPECT_EQ(b.drawnAt, (std::vector<std::pair<int, int>>{{10, 13}}));
}

TEST(Children, RemoveTakesEveryEntryOfTheChildAndKeepsTheOrder) {
  Panel panel;
  Box a(0, 0, 1, 1), b(0, 0, 1, 1), c(0, 0, 1, 1), stranger(0, 0, 1, 1);
  panel.add(&a);
  panel.add(&b);
  // Adding the same child twice keeps two entries, so the count is 4 and one remove must take
  // both. Removing a component that was never added changes nothing.
  panel.add(&a);
  panel.add(&c);
  panel.remove(&stranger);
  EXPECT_EQ(panel.count(), 4);
  panel.remove(&a);
  EXPECT_EQ(panel.children(), (std::vector<Component*>{&b, &c}));
}

// Counts its own destruction.
class CountedLayout : public LayoutManager {
public:
  explicit CountedLayout(int& deleted) : deleted(deleted) {}
  // Destroying a copy would raise the counter as well and falsify the ownership checks.
  CountedLayout(const CountedLayout&) = delete;
  CountedLayout& operator=(const CountedLayout&) = delete;
  ~CountedLayout() override { ++deleted; }
  void doLayout() override { ++runs; }
  int runs = 0;

private:
  int& deleted;
};

TEST(Layout, OwnedLayoutAttachedTwiceIsDeletedOnceWithItsContainer) {
  int deleted = 0;
  {
    Panel panel;
    panel.doLayout(); // without a layout: nothing
    auto owned = std::make_unique<CountedLayout>(deleted);
    // Taken before the move, which leaves the unique_ptr empty.
    CountedLayout* layout = owned.get();
    panel.setLayout(std::move(owned));
    // Attaching by plain pointer normally only borrows, but this layout already belongs to the
    // panel. It must stay owned, or ownsLayout() would turn false, and it must not be recorded
    // twice, or it would be deleted twice.
    panel.setLayout(layout);
    EXPECT_TRUE(panel.ownsLayout());
    panel.doLayout();
    EXPECT_EQ(layout->runs, 1);
    EXPECT_EQ(deleted, 0);
  }
  EXPECT_EQ(deleted, 1);
}

TEST(Layout, ReplacedLayoutsStayAliveAndBorrowedOnesAreNotDeleted) {
  int deleted = 0;
  // Declared outside the panel's scope, so it outlives the panel that borrows it; its own
  // destruction raises the counter only after the last check.
  CountedLayout borrowed(deleted);
  {
    Panel panel;
    panel.setLayout(std::make_unique<CountedLayout>(deleted));
    // Replacing the owned layout does not delete it at once: the count stays 0 until the panel
    // itself goes, so pointers to a replaced layout remain valid until then.
    panel.setLayout(&borrowed);
    EXPECT_FALSE(panel.ownsLayout());
    EXPECT_EQ(deleted, 0);
    panel.doLayout();
    EXPECT_EQ(borrowed.runs, 1);
  }
  EXPECT_EQ(deleted, 1); // the owned one, not the borrowed one
}

} // namespace
} // namespace zrGUI
