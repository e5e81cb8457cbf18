/*
 * Converts between the index objects that name partial derivatives and computes the integer tables
 * around them. Binomials, factorials and partitions each live in a function-local static table
 * that starts empty: a request beyond the stored size extends the table from its last finished
 * row, and later requests are plain lookups. Multipointer and MultiExponent turn into each other
 * by expanding or counting repeated variables, and their factorial methods draw on the shared
 * factorial table. Sums and products are formed in long long and cut back to INT_MAX before they
 * are stored as int.
 */
#include "numerics/ode/map/Combinatorics.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ode::map {

namespace {

constexpr long long intMax = std::numeric_limits<int>::max();

int saturate(long long value) { return static_cast<int>(std::min(value, intMax)); }

// Triangle of binomials row by row, row r starting at r(r+1)/2.
struct BinomialTable {
  std::vector<int> entries;
  int rows = 0;
};

struct FactorialTable {
  std::vector<int> entries;
  int count = 0;
};

struct SubIndexTable {
  std::vector<PartitionList> entries; // (n, k) at n(n-1)/2 + k - 1
  int levels = 0;
};

BinomialTable& binomials() {
  static BinomialTable table;
  return table;
}

FactorialTable& factorials() {
  static FactorialTable table;
  return table;
}

SubIndexTable& subIndexTable() {
  static SubIndexTable table;
  return table;
}

// Levels 1 to n-1 hold 1 + 2 + ... + (n-1) = n(n-1)/2 lists, which is where level n starts. For
// (3, 2) that gives 3 + 2 - 1 = 4.
int subIndexSlot(int n, int k) { return n * (n - 1) / 2 + k - 1; }

Multipointer single(int position) { return Multipointer(1, &position); }

// Level m + 1 from level m: position m joins each partition as a block of its
// own or is added to one of its blocks.
void buildLevel(SubIndexTable& table, int m) {
  auto& entries = table.entries;
  Multipointer all(m + 1);
  for (int i = 0; i <= m; ++i) all[i] = i;
  entries[subIndexSlot(m + 1, 1)] = {Partition{all}};
  const Multipointer newPosition = single(m);
  // For m = 2 and k = 2 the first inner loop turns {0,1} into {0,1},{2}, and the second turns
  // {0},{1} into {0,2},{1} and {0},{1,2}. Taking position m out of a partition leads back to
  // exactly one source, so none appears twice. One block and m + 1 blocks are handled apart
  // because each lacks one of the two source lists.
  for (int k = 2; k <= m; ++k) {
    PartitionList result;
    for (const Partition& p : entries[subIndexSlot(m, k - 1)]) {
      result.push_back(p);
      result.back().push_back(newPosition);
    }
    for (const Partition& p : entries[subIndexSlot(m, k)]) {
      for (int j = 0; j < k; ++j) {
        result.push_back(p);
        // Position m is larger than those already present, so the merge puts it last and the block
        // stays ascending.
        result.back()[j] = p[j].merge(newPosition);
      }
    }
    entries[subIndexSlot(m + 1, k)] = std::move(result);
  }
  Partition singles;
  for (int i = 0; i <= m; ++i) singles.push_back(single(i));
  entries[subIndexSlot(m + 1, m + 1)] = {singles};
}

} // namespace

Multipointer::Multipointer(const MultiExponent& exponent)
    : vectalg::Vector<int>(exponent.degree()) {
  // Exponent (2, 0, 1) expands to 0, 0, 2. The length was set to the degree, so with non-negative
  // exponents p ends exactly at it.
  int p = 0;
  for (int j = 0; j < exponent.dimension(); ++j)
    for (int r = 0; r < exponent[j]; ++r) (*this)[p++] = j;
}

Multipointer Multipointer::merge(const Multipointer& other) const {
  Multipointer result(dimension() + other.dimension());
  std::merge(begin(), end(), other.begin(), other.end(), result.begin());
  return result;
}

Multipointer Multipointer::select(const Multipointer& positions) const {
  Multipointer result(positions.dimension());
  for (int i = 0; i < positions.dimension(); ++i) result[i] = (*this)[positions[i]];
  return result;
}

int Multipointer::factorial() const {
  long long product = 1;
  // Equal entries have to be adjacent, as in a sorted pointer, because each run contributes its
  // own factorial: 0, 0, 1, 1, 1 gives 2! * 3! = 12.
  for (int i = 0; i < dimension();) {
    int run = 1;
    while (i + run < dimension() && (*this)[i + run] == (*this)[i]) ++run;
    // Both factors are at most INT_MAX, so their product fits in a long long before it is cut
    // back.
    product = std::min(product * ode::map::factorial(run), intMax);
    i += run;
  }
  return saturate(product);
}

MultiExponent::MultiExponent(int dimension, const Multipointer& pointer)
    : vectalg::Vector<int>(dimension) {
  // Relies on the entries starting at 0 and on the variables in pointer lying in 0 .. dimension-1.
  for (int i = 0; i < pointer.dimension(); ++i) ++(*this)[pointer[i]];
}

int MultiExponent::degree() const {
  int sum = 0;
  for (int e : *this) sum += e;
  return sum;
}

int MultiExponent::factorial() const {
  long long product = 1;
  for (int e : *this)
    if (e > 1) product = std::min(product * ode::map::factorial(e), intMax);
  return saturate(product);
}

const PartitionList& subIndices(int n, int k) {
  if (k < 1 || k > n || n < 1)
    throw std::runtime_error("subIndices: wrong arguments! Call with 1<= second <= first");
  SubIndexTable& table = subIndexTable();
  if (n > table.levels) {
    // The whole triangle is sized before a level is built, so the references buildLevel holds into
    // entries stay valid while it fills later slots.
    table.entries.resize(static_cast<std::size_t>(n) * (n + 1) / 2);
    for (int m = table.levels; m < n; ++m) {
      if (m == 0)
        table.entries[0] = {Partition{single(0)}};
      else
        buildLevel(table, m);
      // Recorded level by level: if building a later one throws, the finished levels stay usable
      // and the next call resumes after them.
      table.levels = m + 1;
    }
  }
  return table.entries[subIndexSlot(n, k)];
}

void buildMultipointerLists(int dimension, int rank,
                            std::vector<std::vector<Multipointer>>& lists) {
  lists.clear();
  lists.resize(rank);
  if (rank < 1) return;
  for (int i = 0; i < dimension; ++i) lists[0].push_back(single(i));
  // Each sequence is extended by every variable in turn, which keeps the lists in lexicographic
  // order: for two variables, 0, 1 is followed by 00, 01, 10, 11.
  for (int d = 1; d < rank; ++d) {
    for (const Multipointer& q : lists[d - 1]) {
      for (int i = 0; i < dimension; ++i) {
        Multipointer longer(q.dimension() + 1);
        std::copy(q.begin(), q.end(), longer.begin());
        longer[q.dimension()] = i;
        lists[d].push_back(longer);
      }
    }
  }
}

// Entries beyond INT_MAX saturate; an entry that fits is the sum of two that
// fit, so it is exact.
int binomial(int n, int k) {
  BinomialTable& table = binomials();
  if (n >= table.rows) {
    table.entries.resize(static_cast<std::size_t>(n + 1) * (n + 2) / 2);
    if (table.rows == 0) {
      table.entries[0] = 1;
      table.rows = 1;
    }
    for (int r = table.rows; r <= n; ++r) {
      const std::size_t row = static_cast<std::size_t>(r) * (r + 1) / 2;
      const std::size_t above = static_cast<std::size_t>(r - 1) * r / 2;
      table.entries[row] = 1;
      table.entries[row + r] = 1;
      // For r = 34 and j = 17 two entries of 1166803110 add up to 2333606220, which a 32-bit int
      // cannot hold, so the sum is widened first and then saturated.
      for (int j = 1; j < r; ++j)
        table.entries[row + j] = saturate(static_cast<long long>(table.entries[above + j - 1]) +
                                          table.entries[above + j]);
    }
    table.rows = n + 1;
  }
  // Row n has entries for k = 0 .. n only, and the caller keeps k in that range; a larger k would
  // index into a following row.
  return table.entries[static_cast<std::size_t>(n) * (n + 1) / 2 + k];
}

// With a 32-bit int, 12! = 479001600 is the last exact value. 13! saturates, and so do later
// entries, since INT_MAX times i is cut back again.
int factorial(int n) {
  FactorialTable& table = factorials();
  if (n >= table.count) {
    table.entries.resize(n + 1);
    if (table.count == 0) {
      table.entries[0] = 1;
      table.count = 1;
    }
    for (int i = table.count; i <= n; ++i)
      table.entries[i] = saturate(static_cast<long long>(table.entries[i - 1]) * i);
    table.count = n + 1;
  }
  return table.entries[n];
}

} // namespace ode::map
