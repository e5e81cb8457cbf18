#include "numerics/ode/dynsys/BasicCnTaylor.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

namespace ode::dynsys {

using map::Node;

namespace {

// A short row of doubles kept in registers, as pairs (the width of SSE2,
// which every x86-64 has; elsewhere the compiler splits them).
using DoublePair = double __attribute__((vector_size(2 * sizeof(double))));

template <int width> struct Lanes {
  static constexpr int pairs = width / 2;
  DoublePair pair[pairs];
  static Lanes load(const double* from) {
    Lanes x;
    for (int j = 0; j < pairs; ++j) __builtin_memcpy(&x.pair[j], from + 2 * j, sizeof(DoublePair));
    return x;
  }
  void addScaled(double s, const Lanes& x) {
    const DoublePair scale = {s, s};
    for (int j = 0; j < pairs; ++j) pair[j] += scale * x.pair[j];
  }
  void store(double* to) const {
    for (int j = 0; j < pairs; ++j) __builtin_memcpy(to + 2 * j, &pair[j], sizeof(DoublePair));
  }
};

// One column alone.
template <> struct Lanes<1> {
  double lane;
  static Lanes load(const double* from) { return {*from}; }
  void addScaled(double s, const Lanes& x) { lane += s * x.lane; }
  void store(double* to) const { *to = lane; }
};

} // namespace

BasicCnTaylor<map::DCnMap>::BasicCnTaylor(map::DCnMap* map, int p, const double& h,
                                          Evaluation evaluation)
    : map(map), step(h), order(p + 1), dimension_(map->imageDimension()), evaluation_(evaluation) {
  if (map->getOrder() != order) map->setOrder(order);
  if (evaluation_ == Evaluation::Graph)
    graphs();
  else
    buildRows();
}

BasicCnTaylor<map::DCnMap>::~BasicCnTaylor() = default;

vectalg::DVector BasicCnTaylor<map::DCnMap>::operator()(const vectalg::DVector& x) {
  requireMapOrder();
  return evaluation_ == Evaluation::Graph ? graphStep(x, nullptr) : fastStep(x, nullptr);
}

vectalg::DVector BasicCnTaylor<map::DCnMap>::operator()(const vectalg::DVector& x,
                                                        vectalg::DMatrix& D) {
  requireMapOrder();
  return evaluation_ == Evaluation::Graph ? graphStep(x, &D) : fastStep(x, &D);
}

// A step asks the map for coefficients 0, 1, .. order - 1 in turn; the first
// that it lacks is the one its error names.
void BasicCnTaylor<map::DCnMap>::requireMapOrder() const {
  if (map->getOrder() < order) map->requireCoefficient(map->getOrder());
}

void BasicCnTaylor<map::DCnMap>::buildRows() {
  const int d = dimension_;
  map::CnContainer<bool> mask(d, 1);
  map->getMask(mask);
  const auto& trees = map->getTrees();
  rowStart.assign(1, 0);
  for (int i = 0; i < d; ++i) {
    valueEntry.push_back(static_cast<int>(&trees(i) - trees.begin()));
    for (int r = 0; r < d; ++r) {
      if (mask(i, r)) continue;
      termVariable.push_back(r);
      termEntry.push_back(static_cast<int>(&trees(i, r) - trees.begin()));
      termConstant.push_back(trees(i, r)->isConst() ? 1 : 0);
    }
    rowStart.push_back(static_cast<int>(termVariable.size()));
  }
  pairRows();
  solution.assign(static_cast<std::size_t>(order + 1) * d, 0.0);
  variation.assign(static_cast<std::size_t>(order + 1) * d * d, 0.0);
  for (int i = 0; i < d; ++i) variation[static_cast<std::size_t>(i) * d + i] = 1.0; // V_0 = I
  fieldTerms.assign(static_cast<std::size_t>(order) * termVariable.size(), 0.0);
}

// Rows whose terms are the same variables, constant in the same places, are
// summed two at a time; a row without a twin goes alone.
void BasicCnTaylor<map::DCnMap>::pairRows() {
  std::map<std::vector<int>, int> waiting; // pattern -> row without a twin yet
  for (int i = 0; i < dimension_; ++i) {
    std::vector<int> pattern;
    for (int t = rowStart[i]; t < rowStart[i + 1]; ++t) {
      pattern.push_back(termVariable[t]);
      pattern.push_back(termConstant[t]);
    }
    const auto [entry, alone] = waiting.try_emplace(pattern, i);
    if (alone) continue;
    rowPairs.emplace_back(entry->second, i);
    waiting.erase(entry);
  }
  for (const auto& [pattern, i] : waiting) rowPairs.emplace_back(i, -1);
}

// With D, the variational coefficients follow each coefficient of x, and D
// is summed by Horner's rule beside x.
vectalg::DVector BasicCnTaylor<map::DCnMap>::fastStep(const vectalg::DVector& x,
                                                      vectalg::DMatrix* D) {
  const int d = dimension_;
  const std::size_t terms = termVariable.size();
  const std::vector<const double*>& series = map->seriesTable();
  std::copy(x.begin(), x.end(), solution.begin());
  for (int c = 0; c < order; ++c) {
    map->computeCoefficient(&solution[static_cast<std::size_t>(c) * d], c, D == nullptr ? 0 : 1);
    double* next = &solution[static_cast<std::size_t>(c + 1) * d];
    for (int i = 0; i < d; ++i) next[i] = series[valueEntry[i]][c] / (c + 1);
    if (D == nullptr) continue;
    for (std::size_t t = 0; t < terms; ++t) fieldTerms[t * order + c] = series[termEntry[t]][c];
    variationalCoefficient(c);
  }
  vectalg::DVector r(d, &solution[static_cast<std::size_t>(order) * d]);
  const std::size_t square = static_cast<std::size_t>(d) * d;
  if (D != nullptr) std::copy_n(&variation[order * square], square, D->begin());
  for (int c = order - 1; c >= 0; --c) {
    const double* xc = &solution[static_cast<std::size_t>(c) * d];
    for (int j = 0; j < d; ++j) r[j] = r[j] * step + xc[j];
    if (D == nullptr) continue;
    const double* vc = &variation[c * square];
    double* out = D->begin();
    for (std::size_t e = 0; e < square; ++e) out[e] = out[e] * step + vc[e];
  }
  return r;
}

// V_(c+1) = (1/(c+1)) · sum over m = 0 .. c of F_m · V_(c-m), two rows of
// one pattern at a time (so that each row of V read serves both) and a block
// of columns at a time with the block's sums held in registers. The m = c
// term multiplies V_0 = I and adds F_c at column r alone; a term whose
// derivative graph is a constant has F_m = 0 for every m > 0.
void BasicCnTaylor<map::DCnMap>::variationalCoefficient(int c) {
  const int d = dimension_;
  const std::size_t square = static_cast<std::size_t>(d) * d;
  double* out = &variation[(c + 1) * square];
  for (const auto& [i0, i1] : rowPairs) {
    const int second = i1 < 0 ? i0 : i1;
    double* row0 = out + static_cast<std::size_t>(i0) * d;
    double* row1 = out + static_cast<std::size_t>(second) * d;
    const Pair pair{row0, row1, rowStart[i0], rowStart[second], rowStart[i0 + 1] - rowStart[i0]};
    int j0 = 0;
    for (; j0 + columnBlock <= d; j0 += columnBlock) sumBlock<columnBlock>(pair, c, j0);
    for (; j0 + smallBlock <= d; j0 += smallBlock) sumBlock<smallBlock>(pair, c, j0);
    for (; j0 < d; ++j0) sumBlock<1>(pair, c, j0);
  }
  const double scale = 1.0 / (c + 1);
  for (int i = 0; i < d; ++i) {
    double* row = out + static_cast<std::size_t>(i) * d;
    for (int t = rowStart[i]; t < rowStart[i + 1]; ++t)
      if (!termConstant[t] || c == 0) row[termVariable[t]] += fieldTerms[t * order + c];
    for (int j = 0; j < d; ++j) row[j] *= scale;
  }
}

template <int width> void BasicCnTaylor<map::DCnMap>::sumBlock(const Pair& pair, int c, int j0) {
  const std::ptrdiff_t d = dimension_;
  const std::ptrdiff_t square = d * d;
  const int stride = order;
  const double* top = variation.data() + c * square + j0; // V_c, columns from j0
  const double* field = fieldTerms.data();
  const int* variables = termVariable.data();
  const char* constant = termConstant.data();
  Lanes<width> acc0{};
  Lanes<width> acc1{};
  for (int q = 0; q < pair.terms; ++q) {
    const double* f0 = field + (pair.first0 + q) * stride;
    const double* f1 = field + (pair.first1 + q) * stride;
    const double* source = top + variables[pair.first0 + q] * d;
    const int count = constant[pair.first0 + q] ? std::min(c, 1) : c;
    for (int m = 0; m < count; ++m, source -= square) {
      const Lanes<width> x = Lanes<width>::load(source);
      acc0.addScaled(f0[m], x);
      acc1.addScaled(f1[m], x);
    }
  }
  acc0.store(pair.row0 + j0);
  acc1.store(pair.row1 + j0);
}

} // namespace ode::dynsys
