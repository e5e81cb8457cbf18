#pragma once
// Storage for per-component, per-derivative data of a map from R^d to R^d.
// Each component owns a block of C(d + rank, d) entries: its value, then its
// derivatives level by level, each level in the lexicographic order of the
// non-decreasing variable lists that name them.

#include "numerics/ode/map/Combinatorics.h"
#include "numerics/ode/map/Node.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ode::map {

template <typename T> class CnContainer {
public:
  CnContainer(int dimension, int rank)
      : entries_(std::make_unique<T[]>(size(dimension, rank))), dimension_(dimension), rank_(rank) {
  }
  CnContainer(const CnContainer& other) : CnContainer(other.dimension_, other.rank_) {
    std::copy(other.begin(), other.end(), begin());
  }

  // Pointers are copied plainly; reference counts are not touched.
  CnContainer& operator=(const CnContainer& other) {
    if (this == &other) return *this;
    if (dimension_ != other.dimension_ || rank_ != other.rank_) {
      entries_ = std::make_unique<T[]>(size(other.dimension_, other.rank_));
      dimension_ = other.dimension_;
      rank_ = other.rank_;
    }
    std::copy(other.begin(), other.end(), begin());
    return *this;
  }

  int dimension() const { return dimension_; }
  int rank() const { return rank_; }
  T* begin() { return entries_.get(); }
  T* end() { return begin() + size(dimension_, rank_); }
  const T* begin() const { return entries_.get(); }
  const T* end() const { return begin() + size(dimension_, rank_); }

  T* begin(int i, int level) { return begin() + levelStart(i, level); }
  T* end(int i, int level) { return begin() + levelEnd(i, level); }
  const T* begin(int i, int level) const { return begin() + levelStart(i, level); }
  const T* end(int i, int level) const { return begin() + levelEnd(i, level); }

  T& operator()(int i) { return entries_[blockStart(i)]; }
  const T& operator()(int i) const { return entries_[blockStart(i)]; }
  T& operator()(int i, int j) { return entries_[blockStart(i) + 1 + j]; }
  const T& operator()(int i, int j) const { return entries_[blockStart(i) + 1 + j]; }
  T& operator()(int i, const Multipointer& m) { return begin(i, m.dimension())[index(m)]; }
  const T& operator()(int i, const Multipointer& m) const {
    return begin(i, m.dimension())[index(m)];
  }

  // Number of non-decreasing lists of m's length over 0 .. d-1 that come
  // before m in lexicographic order.
  int index(const Multipointer& m) const {
    const int n = m.dimension();
    if (n <= 0) return 0;
    if (n > rank_)
      throw std::range_error("CnContainer::index(Multipointer): requested level is to large");
    int previous = 0;
    int sum = 0;
    for (int p = 0; p < n; ++p) {
      if (m[p] == previous) continue;
      const int q = n - p;
      sum += binomial(dimension_ + q - previous - 1, q) - binomial(dimension_ + q - m[p] - 1, q);
      previous = m[p];
    }
    return sum;
  }

  // Steps m to the next non-decreasing list of its length; false after the last.
  bool next(Multipointer& m) const {
    for (int p = m.dimension() - 1; p >= 0; --p) {
      ++m[p];
      if (m[p] % dimension_ != 0) {
        for (int q = p + 1; q < m.dimension(); ++q) m[q] = m[p];
        return true;
      }
    }
    return false;
  }

  Multipointer first(int level) const { return Multipointer(level); }

private:
  static int size(int dimension, int rank) {
    return dimension * binomial(dimension + rank, dimension);
  }
  int blockStart(int i) const { return i * binomial(dimension_ + rank_, dimension_); }
  int levelStart(int i, int level) const {
    return blockStart(i) + (level == 0 ? 0 : binomial(dimension_ + level - 1, dimension_));
  }
  int levelEnd(int i, int level) const {
    return blockStart(i) + binomial(level + dimension_, dimension_);
  }

  std::unique_ptr<T[]> entries_;
  int dimension_;
  int rank_;
};

// Containers of node pointers whose entries start null.
class SeriesContainer : public CnContainer<Node<double>*> {
public:
  SeriesContainer(int dimension, int rank) : CnContainer<Node<double>*>(dimension, rank) {
    std::fill(begin(), end(), nullptr);
  }
};

} // namespace ode::map
