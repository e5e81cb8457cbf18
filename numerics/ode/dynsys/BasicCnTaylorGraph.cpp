// The Graph evaluation of BasicCnTaylor, the plain definition that the fast
// one is held to: every entry of V' is an expression graph of product and sum
// nodes over holder nodes for the series of Df and of V, built once (by a
// Fast integrator on the first call of a building block) and evaluated
// through the nodes' memo rule.

#include "numerics/ode/dynsys/BasicCnTaylor.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace ode::dynsys {

using map::Node;

BasicCnTaylor<map::DCnMap>::Graphs::Graphs(int dimension, int count)
    : fieldSeries(dimension, 1), solutionSeries(dimension, 1), rightHandSides(dimension, 1),
      higherOrderTerms(dimension, 1), zeroNode(count, 0.0) {
  map::buildMultipointerLists(dimension, 1, multipointerLists);
}

// The zero node is a member: the double count of its holders keeps the
// releases from freeing it.
BasicCnTaylor<map::DCnMap>::Graphs::~Graphs() {
  multipointerLists.clear();
  for (map::SeriesContainer* container :
       {&higherOrderTerms, &rightHandSides, &solutionSeries, &fieldSeries})
    for (Node<double>*& node : *container) {
      map::release(node);
      node = nullptr;
    }
}

// The holders of the series of f, Df, x and V, each a constant node of its
// own with p + 3 coefficients that the steps write, then the graphs of V'.
// On a failure the unfinished Graphs go, releasing the holders and every
// column of V' already finished.
BasicCnTaylor<map::DCnMap>::Graphs& BasicCnTaylor<map::DCnMap>::graphs() {
  if (graphs_ != nullptr) return *graphs_;
  const int count = order + 2;
  auto built = std::make_unique<Graphs>(dimension_, count);
  for (map::SeriesContainer* container : {&built->fieldSeries, &built->solutionSeries})
    for (Node<double>*& entry : *container) {
      entry = new map::ConsNode<double>(count, 0.0);
      entry->links = 1;
    }
  buildVariationalTrees(*built);
  graphs_ = std::move(built);
  return *graphs_;
}

void BasicCnTaylor<map::DCnMap>::createVariationalTrees() { graphs(); }

void BasicCnTaylor<map::DCnMap>::createVariationalNodes(const map::Multipointer& m) {
  buildVariationalNodes(graphs(), m);
}

Node<double>* BasicCnTaylor<map::DCnMap>::derivativeOfComposition(const map::Multipointer& v,
                                                                  const map::Multipointer& m, int n,
                                                                  int k) {
  return composition(graphs(), v, m, n, k);
}

void BasicCnTaylor<map::DCnMap>::buildVariationalTrees(Graphs& g) {
  for (int i = 0; i < dimension_; ++i) {
    g.rightHandSides(i) = g.fieldSeries(i);
    ++g.fieldSeries(i)->links;
  }
  for (int level = 1; level <= rank(); ++level) {
    map::Multipointer m = g.rightHandSides.first(level);
    do buildVariationalNodes(g, m);
    while (g.rightHandSides.next(m));
  }
}

// Entry (i, m) of V' is the sum over r of (dfi/dxr)·V(r, m), leaving out the
// r whose derivative graph is the constant zero. The zero node's count rises
// twice per entry that takes it, so releasing the entries never frees it.
void BasicCnTaylor<map::DCnMap>::buildVariationalNodes(Graphs& g, const map::Multipointer& m) {
  const int n = m.dimension();
  map::CnContainer<bool> mask(dimension_, 1);
  map->getMask(mask);
  for (const map::Multipointer& v : g.multipointerLists[0]) {
    map::Multipointer s = v;
    std::sort(s.begin(), s.end());
    Node<double>* node = nullptr;
    for (int i = 0; i < dimension_; ++i) {
      if (mask(i, s)) continue;
      if (node == nullptr) node = composition(g, v, m, n, 1);
      Node<double>* term = *g.fieldSeries(i, s) * *node;
      Node<double>*& entry = g.rightHandSides(i, m);
      if (entry != nullptr) {
        entry = *entry + *term;
      } else if (g.higherOrderTerms(i, m) != nullptr) {
        entry = *g.higherOrderTerms(i, m) + *term;
        ++g.higherOrderTerms(i, m)->links;
      } else {
        entry = term;
      }
    }
  }
  for (int i = 0; i < dimension_; ++i) {
    if (g.rightHandSides(i, m) == nullptr) {
      g.rightHandSides(i, m) = &g.zeroNode;
      ++g.zeroNode.links;
    }
  }
  for (int i = 0; i < dimension_; ++i) ++g.rightHandSides(i, m)->links;
}

// Sum over the partitions of the n positions of m into k blocks of the
// products over blocks b of V(v[b], m restricted to block b). With n = k = 1
// it is V(v[0], m) itself.
Node<double>* BasicCnTaylor<map::DCnMap>::composition(Graphs& g, const map::Multipointer& v,
                                                      const map::Multipointer& m, int n, int k) {
  Node<double>* sum = nullptr;
  for (const map::Partition& partition : map::subIndices(n, k)) {
    Node<double>* product = nullptr;
    for (int b = 0; b < k; ++b) {
      Node<double>* factor = g.solutionSeries(v[b], m.select(partition[b]));
      product = product == nullptr ? factor : *product * *factor;
    }
    sum = sum == nullptr ? product : *product + *sum;
  }
  return sum;
}

void BasicCnTaylor<map::DCnMap>::computeCoefficients(const vectalg::DVector& x, int maxLevel,
                                                     int count) {
  Graphs& g = graphs();
  vectalg::DVector y = x;
  for (int i = 0; i < count; ++i) {
    map->computeDerivatives(y, g.fieldSeries, i, 0, maxLevel);
    for (int j = 0; j < dimension_; ++j) {
      const double c = g.fieldSeries(j)->coefficients[i] / (i + 1);
      g.solutionSeries(j)->coefficients[i + 1] = c;
      y[j] = c;
    }
  }
}

void BasicCnTaylor<map::DCnMap>::setInitialCondition(const vectalg::DVector& x) {
  Graphs& g = graphs();
  for (int j = 0; j < dimension_; ++j) g.solutionSeries(j)->coefficients[0] = x[j];
  for (Node<double>* entry : g.rightHandSides) entry->reset();
}

void BasicCnTaylor<map::DCnMap>::setInitialDerivative(const vectalg::DVector& x,
                                                      const vectalg::DMatrix& M) {
  Graphs& g = graphs();
  for (int j = 0; j < dimension_; ++j) {
    g.solutionSeries(j)->coefficients[0] = x[j];
    for (int k = 0; k < dimension_; ++k) g.solutionSeries(j, k)->coefficients[0] = M[j][k];
  }
  for (Node<double>* entry : g.rightHandSides) entry->reset();
}

// The index i is outermost: coefficient i of a right-hand side reads
// coefficients 0 .. i of the V entries it multiplies.
void BasicCnTaylor<map::DCnMap>::computeVariationalCoefficients(int maxLevel, int count) {
  Graphs& g = graphs();
  for (int i = 0; i < count; ++i)
    for (int level = 1; level <= maxLevel; ++level)
      for (int j = 0; j < dimension_; ++j) {
        Node<double>** target = g.solutionSeries.begin(j, level);
        for (Node<double>** entry = g.rightHandSides.begin(j, level);
             entry != g.rightHandSides.end(j, level); ++entry, ++target)
          (*target)->coefficients[i + 1] = *(**entry)(i) / (i + 1);
      }
}

vectalg::DVector BasicCnTaylor<map::DCnMap>::graphStep(const vectalg::DVector& x,
                                                       vectalg::DMatrix* D) {
  const int d = dimension_;
  if (D == nullptr) {
    computeCoefficients(x, 0, order);
    setInitialCondition(x);
  } else {
    setInitialDerivative(x, vectalg::DMatrix::Identity(d));
    computeCoefficients(x, 1, order);
    computeVariationalCoefficients(1, order);
  }
  const map::SeriesContainer& series = graphs_->solutionSeries;
  vectalg::DVector r(d);
  for (int j = 0; j < d; ++j) r[j] = series(j)->coefficients[order];
  if (D != nullptr)
    for (int j = 0; j < d; ++j)
      for (int k = 0; k < d; ++k) (*D)[j][k] = series(j, k)->coefficients[order];
  for (int c = order - 1; c >= 0; --c)
    for (int j = 0; j < d; ++j) {
      r[j] = r[j] * step + series(j)->coefficients[c];
      if (D != nullptr)
        for (int k = 0; k < d; ++k) (*D)[j][k] = (*D)[j][k] * step + series(j, k)->coefficients[c];
    }
  return r;
}

} // namespace ode::dynsys
