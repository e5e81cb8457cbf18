#pragma once
// Naming of partial derivatives and the integer tables around it:
// Multipointer (the sorted list of variables a derivative is taken by),
// MultiExponent (how often each variable occurs), the partitions of the
// positions of a multi-index (subIndices), the variable sequences of each
// length (buildMultipointerLists), and binomials and factorials.
//
// The three tables are process-wide, grow on demand and are never shrunk.
// Entries too large for an int saturate at INT_MAX, so every entry that fits
// is exact and none overflows.

#include "numerics/ode/vectalg/Vector.h"

#include <vector>

namespace ode::map {

class MultiExponent;

class Multipointer : public vectalg::Vector<int> {
public:
  Multipointer() = default;
  explicit Multipointer(int length) : vectalg::Vector<int>(length) {}
  Multipointer(int length, const int* entries) : vectalg::Vector<int>(length, entries) {}
  explicit Multipointer(const MultiExponent& exponent);

  // Sorted merge of two non-decreasing lists.
  Multipointer merge(const Multipointer& other) const;
  // The entries at the given positions, in their order.
  Multipointer select(const Multipointer& positions) const;
  // Product of the factorials of the multiplicities of equal entries.
  int factorial() const;
};

class MultiExponent : public vectalg::Vector<int> {
public:
  MultiExponent(int dimension, const Multipointer& pointer);
  int degree() const;
  int factorial() const;
};

// A partition is a list of blocks; a block lists positions in ascending order.
using Partition = std::vector<Multipointer>;
using PartitionList = std::vector<Partition>;

// The partitions of positions 0 .. n-1 into k blocks; std::runtime_error
// unless 1 <= k <= n. The reference lives until a call grows the table.
const PartitionList& subIndices(int n, int k);

// Entry d-1 of `lists` holds every ordered sequence of d variables.
void buildMultipointerLists(int dimension, int rank, std::vector<std::vector<Multipointer>>& lists);

int binomial(int n, int k);
int factorial(int n);

} // namespace ode::map
