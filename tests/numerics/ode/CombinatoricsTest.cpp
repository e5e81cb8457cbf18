/*
 * Checks the index arithmetic behind higher derivatives: partitions of index positions, lists of
 * multi-indices, counting functions, and the flat layout of CnContainer. Not only the contents but
 * also the order of partitions, sequences and container entries is compared, so changing an
 * enumeration order breaks these tests. Lists are copied into plain vectors first, which lets one
 * assertion compare a whole result.
 */
#include "numerics/ode/map/Combinatorics.h"
#include "numerics/ode/map/CnContainer.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

namespace {

using ode::map::Multipointer;

Multipointer mp(std::initializer_list<int> entries) {
  return Multipointer(static_cast<int>(entries.size()), entries.begin());
}

std::vector<std::vector<int>> blocks(const ode::map::Partition& p) {
  std::vector<std::vector<int>> out;
  for (const Multipointer& b : p) out.emplace_back(b.begin(), b.end());
  return out;
}

TEST(SubIndices, SmallTablesInTheirStoredOrder) {
  ASSERT_EQ(ode::map::subIndices(1, 1).size(), 1u);
  EXPECT_EQ(blocks(ode::map::subIndices(1, 1)[0]), (std::vector<std::vector<int>>{{0}}));
  EXPECT_EQ(blocks(ode::map::subIndices(2, 2)[0]), (std::vector<std::vector<int>>{{0}, {1}}));
  // The positions 0, 1, 2 are split into two non-empty blocks. Entries ascend within a block, and
  // blocks are ordered by their smallest entry, so each split appears once.
  const auto& p = ode::map::subIndices(3, 2);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(blocks(p[0]), (std::vector<std::vector<int>>{{0, 1}, {2}}));
  EXPECT_EQ(blocks(p[1]), (std::vector<std::vector<int>>{{0, 2}, {1}}));
  EXPECT_EQ(blocks(p[2]), (std::vector<std::vector<int>>{{0}, {1, 2}}));
}

TEST(SubIndices, CountsAreStirlingNumbers) {
  // The count follows S(n, k) = k * S(n-1, k) + S(n-1, k-1); for (5, 2) that is 2 * 7 + 1 = 15.
  EXPECT_EQ(ode::map::subIndices(5, 2).size(), 15u);
  EXPECT_EQ(ode::map::subIndices(4, 2).size(), 7u);
  EXPECT_EQ(ode::map::subIndices(4, 3).size(), 6u);
  EXPECT_EQ(ode::map::subIndices(3, 3).size(), 1u);
}

TEST(SubIndices, WrongArguments) {
  for (const auto& [n, k] : {std::pair{2, 3}, {0, 0}, {3, 0}}) {
    try {
      (void)ode::map::subIndices(n, k);
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "subIndices: wrong arguments! Call with 1<= second <= first");
    }
  }
}

TEST(MultipointerLists, AllSequencesOfEachLength) {
  std::vector<std::vector<Multipointer>> lists;
  // Entry i of the result holds the sequences of length i + 1 over 0, 1, 2, so there are 3 and
  // then 9.
  ode::map::buildMultipointerLists(3, 2, lists);
  ASSERT_EQ(lists.size(), 2u);
  ASSERT_EQ(lists[0].size(), 3u);
  EXPECT_EQ(lists[0][2][0], 2);
  ASSERT_EQ(lists[1].size(), 9u);
  // The last position varies fastest, so index 3 = 1 * 3 + 0 is (1, 0). Sequences need not be
  // sorted: (0, 1) is a separate entry.
  EXPECT_EQ(std::vector<int>(lists[1][3].begin(), lists[1][3].end()), (std::vector<int>{1, 0}));
}

TEST(Multipointer, MergeSelectAndFactorials) {
  // The merged list is sorted and keeps duplicates, here both 2s.
  const Multipointer m = mp({0, 2}).merge(mp({1, 2}));
  EXPECT_EQ(std::vector<int>(m.begin(), m.end()), (std::vector<int>{0, 1, 2, 2}));
  // The argument lists positions, not values: position 3 holds 2 and position 0 holds 0. The
  // result follows the order asked for and may be unsorted.
  const Multipointer s = m.select(mp({3, 0}));
  EXPECT_EQ(std::vector<int>(s.begin(), s.end()), (std::vector<int>{2, 0}));
  // The factorial multiplies the factorials of the multiplicities: two 0s and three 1s give 2! *
  // 3! = 12.
  EXPECT_EQ(mp({0, 0, 1, 1, 1}).factorial(), 12);
  const ode::map::MultiExponent e(3, mp({0, 0, 2, 2, 2}));
  EXPECT_EQ(e.factorial(), 12);
  EXPECT_EQ(e.degree(), 5);
  const Multipointer back(e);
  EXPECT_EQ(std::vector<int>(back.begin(), back.end()), (std::vector<int>{0, 0, 2, 2, 2}));
}

TEST(Binomial, ValuesAndGrowth) {
  EXPECT_EQ(ode::map::binomial(0, 0), 1);
  EXPECT_EQ(ode::map::binomial(40, 1), 40);
  EXPECT_EQ(ode::map::binomial(5, 2), 10);
  EXPECT_EQ(ode::map::factorial(0), 1);
  EXPECT_EQ(ode::map::factorial(5), 120);
}

// Nine bodies already reach row 36, whose middle entries exceed an int: they
// saturate instead of overflowing, and every entry that fits stays exact.
TEST(Binomial, NoTableOverflowsAnInt) {
  // This is the largest entry of row 33. The middle of row 34 is 2333606220, already above
  // INT_MAX.
  EXPECT_EQ(ode::map::binomial(33, 16), 1166803110);
  EXPECT_EQ(ode::map::binomial(36, 18), INT_MAX);
  EXPECT_EQ(ode::map::binomial(200, 100), INT_MAX);
  EXPECT_EQ(ode::map::binomial(200, 199), 200);
  EXPECT_EQ(ode::map::binomial(200, 2), 19900);
  // 12! is the last factorial that fits a 32-bit int.
  EXPECT_EQ(ode::map::factorial(12), 479001600);
  EXPECT_EQ(ode::map::factorial(20), INT_MAX);
  const ode::map::CnContainer<bool> mask(36, 1);
  EXPECT_EQ(mask.end() - mask.begin(), 36 * 37);
}

TEST(CnContainer, RankOneLayout) {
  // Each component takes 1 + 3 consecutive entries, the value and then the partials. Component 1
  // thus starts at 4, its level 1 spans 5 to 8 with the end excluded, and (2, 1) is at 8 + 1 + 1 =
  // 10.
  ode::map::CnContainer<int> c(3, 1);
  EXPECT_EQ(c.end() - c.begin(), 12);
  EXPECT_EQ(c.begin(1, 1) - c.begin(), 5);
  EXPECT_EQ(c.end(1, 1) - c.begin(), 8);
  EXPECT_EQ(c.end(2, 0) - c.begin(), 9);
  EXPECT_EQ(&c(2, 1) - c.begin(), 10);
  EXPECT_EQ(&c(1) - c.begin(), 4);
}

TEST(CnContainer, RankTwoIndices) {
  // With second derivatives a component takes 1 + 3 + 6 = 10 entries, as mixed partials are stored
  // once, under sorted index pairs.
  const ode::map::CnContainer<int> c(3, 2);
  EXPECT_EQ(c.begin(1, 0) - c.begin(), 10);
  EXPECT_EQ(c.begin(0, 2) - c.begin(), 4);
  EXPECT_EQ(c.end(0, 2) - c.begin(0, 2), 6);
  // The index counts from the start of the level, not of the component: (0, 1) has 1 and (1, 1)
  // follows (0, 2) with 3.
  const std::pair<Multipointer, int> table[] = {
      {mp({0, 0}), 0}, {mp({0, 2}), 2}, {mp({1, 1}), 3}, {mp({1, 2}), 4}, {mp({2, 2}), 5}};
  for (const auto& [m, index] : table) EXPECT_EQ(c.index(m), index);
  EXPECT_EQ(c.index(Multipointer()), 0);
  const ode::map::CnContainer<int> one(3, 1);
  try {
    (void)one.index(mp({0, 0}));
    FAIL();
  } catch (const std::range_error& e) {
    EXPECT_STREQ(e.what(), "CnContainer::index(Multipointer): requested level is to large");
  }
}

TEST(CnContainer, NextVisitsEachLevelInLayoutOrder) {
  const ode::map::CnContainer<int> c(3, 2);
  Multipointer m = c.first(1);
  std::vector<int> seen{m[0]};
  while (c.next(m)) seen.push_back(m[0]);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  // The last position is already at its maximum, so the one before it is raised and the last
  // restarts from that value, which keeps the list sorted.
  Multipointer two = mp({0, 2});
  ASSERT_TRUE(c.next(two));
  EXPECT_EQ(std::vector<int>(two.begin(), two.end()), (std::vector<int>{1, 1}));
  Multipointer last = mp({2, 2});
  EXPECT_FALSE(c.next(last));
  Multipointer empty;
  EXPECT_FALSE(c.next(empty));
  // Walking a level from first() visits as many lists as the level holds.
  Multipointer walk = c.first(2);
  // The count starts at 1 because first() already yields a list that next() does not report.
  int count = 1;
  while (c.next(walk)) ++count;
  EXPECT_EQ(count, 6);
}

TEST(CnContainer, AssignmentReshapesOrCopies) {
  ode::map::CnContainer<int> small(1, 1);
  ode::map::CnContainer<int> big(2, 1);
  std::fill(big.begin(), big.end(), 7);
  small = big;
  EXPECT_EQ(small.dimension(), 2);
  EXPECT_EQ(small(1, 1), 7);
  ode::map::CnContainer<int> same(2, 1);
  int* array = same.begin();
  // Equal shapes are copied in place, so pointers into the target stay valid; a different shape,
  // as above, changes the dimension too.
  same = big;
  EXPECT_EQ(same.begin(), array);
  EXPECT_EQ(same(0), 7);
  const ode::map::SeriesContainer series(2, 1);
  for (auto* entry : series) EXPECT_EQ(entry, nullptr);
  EXPECT_EQ(series.end() - series.begin(), 6);
}

} // namespace
