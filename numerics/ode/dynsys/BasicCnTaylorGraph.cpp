// The Graph evaluation of BasicCnTaylor, the plain definition that the fast
// one is held to: every entry of V' is an expression graph of product and sum
// nodes over holder nodes for the series of Df and of V, built once and
// evaluated through the nodes' memo rule.

#include "numerics/ode/dynsys/BasicCnTaylor.h"

#include <algorithm>
#include <stdexcept>

namespace ode::dynsys {

using map::Node;

// The holders of the series of f, Df, x and V, each a constant node of its
// own with p + 3 coefficients that the steps write.
void BasicCnTaylor<map::DCnMap>::buildHolders() {
  const int count = order + 2;
  for (map::SeriesContainer* container : {&fieldSeries, &solutionSeries})
    for (Node<double>*& entry : *container) {
      entry = new map::ConsNode<double>(count, 0.0);
      entry->links = 1;
    }
}

void BasicCnTaylor<map::DCnMap>::createVariationalTrees() {
  for (int i = 0; i < dimension_; ++i) {
    rightHandSides(i) = fieldSeries(i);
    ++fieldSeries(i)->links;
  }
  for (int level = 1; level <= rank(); ++level) {
    map::Multipointer m = rightHandSides.first(level);
    do createVariationalNodes(m);
    while (rightHandSides.next(m));
  }
}

// Entry (i, m) of V' is the sum over r of (dfi/dxr)·V(r, m), leaving out the
// r whose derivative graph is the constant zero. The zero node's count rises
// twice per entry that takes it, so releasing the entries never frees it.
void BasicCnTaylor<map::DCnMap>::createVariationalNodes(const map::Multipointer& m) {
  const int n = m.dimension();
  map::CnContainer<bool> mask(dimension_, 1);
  map->getMask(mask);
  for (const map::Multipointer& v : multipointerLists[0]) {
    map::Multipointer s = v;
    std::sort(s.begin(), s.end());
    Node<double>* node = nullptr;
    for (int i = 0; i < dimension_; ++i) {
      if (mask(i, s)) continue;
      if (node == nullptr) node = derivativeOfComposition(v, m, n, 1);
      Node<double>* term = *fieldSeries(i, s) * *node;
      Node<double>*& entry = rightHandSides(i, m);
      if (entry != nullptr) {
        entry = *entry + *term;
      } else if (higherOrderTerms(i, m) != nullptr) {
        entry = *higherOrderTerms(i, m) + *term;
        ++higherOrderTerms(i, m)->links;
      } else {
        entry = term;
      }
    }
  }
  for (int i = 0; i < dimension_; ++i) {
    if (rightHandSides(i, m) == nullptr) {
      rightHandSides(i, m) = &zeroNode;
      ++zeroNode.links;
    }
  }
  for (int i = 0; i < dimension_; ++i) ++rightHandSides(i, m)->links;
}

// Sum over the partitions of the n positions of m into k blocks of the
// products over blocks b of V(v[b], m restricted to block b). With n = k = 1
// it is V(v[0], m) itself.
Node<double>* BasicCnTaylor<map::DCnMap>::derivativeOfComposition(const map::Multipointer& v,
                                                                  const map::Multipointer& m, int n,
                                                                  int k) {
  Node<double>* sum = nullptr;
  for (const map::Partition& partition : map::subIndices(n, k)) {
    Node<double>* product = nullptr;
    for (int b = 0; b < k; ++b) {
      Node<double>* factor = solutionSeries(v[b], m.select(partition[b]));
      product = product == nullptr ? factor : *product * *factor;
    }
    sum = sum == nullptr ? product : *product + *sum;
  }
  return sum;
}

void BasicCnTaylor<map::DCnMap>::computeCoefficients(const vectalg::DVector& x, int maxLevel,
                                                     int count) {
  vectalg::DVector y = x;
  for (int i = 0; i < count; ++i) {
    map->computeDerivatives(y, fieldSeries, i, 0, maxLevel);
    for (int j = 0; j < dimension_; ++j) {
      const double c = fieldSeries(j)->coefficients[i] / (i + 1);
      solutionSeries(j)->coefficients[i + 1] = c;
      y[j] = c;
    }
  }
}

void BasicCnTaylor<map::DCnMap>::setInitialCondition(const vectalg::DVector& x) {
  for (int j = 0; j < dimension_; ++j) solutionSeries(j)->coefficients[0] = x[j];
  for (Node<double>* entry : rightHandSides)
    if (entry != nullptr) entry->reset();
}

void BasicCnTaylor<map::DCnMap>::setInitialDerivative(const vectalg::DVector& x,
                                                      const vectalg::DMatrix& M) {
  for (int j = 0; j < dimension_; ++j) {
    solutionSeries(j)->coefficients[0] = x[j];
    for (int k = 0; k < dimension_; ++k) solutionSeries(j, k)->coefficients[0] = M[j][k];
  }
  for (Node<double>* entry : rightHandSides)
    if (entry != nullptr) entry->reset();
}

// The index i is outermost: coefficient i of a right-hand side reads
// coefficients 0 .. i of the V entries it multiplies.
void BasicCnTaylor<map::DCnMap>::computeVariationalCoefficients(int maxLevel, int count) {
  if (rightHandSides(0) == nullptr)
    throw std::runtime_error("BasicCnTaylor::computeVariationalCoefficients() - no variational "
                             "graphs (the fast evaluation builds none)\n");
  for (int i = 0; i < count; ++i)
    for (int level = 1; level <= maxLevel; ++level)
      for (int j = 0; j < dimension_; ++j) {
        Node<double>** target = solutionSeries.begin(j, level);
        for (Node<double>** entry = rightHandSides.begin(j, level);
             entry != rightHandSides.end(j, level); ++entry, ++target)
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
  vectalg::DVector r(d);
  for (int j = 0; j < d; ++j) r[j] = solutionSeries(j)->coefficients[order];
  if (D != nullptr)
    for (int j = 0; j < d; ++j)
      for (int k = 0; k < d; ++k) (*D)[j][k] = solutionSeries(j, k)->coefficients[order];
  for (int c = order - 1; c >= 0; --c)
    for (int j = 0; j < d; ++j) {
      r[j] = r[j] * step + solutionSeries(j)->coefficients[c];
      if (D != nullptr)
        for (int k = 0; k < d; ++k)
          (*D)[j][k] = (*D)[j][k] * step + solutionSeries(j, k)->coefficients[c];
    }
  return r;
}

} // namespace ode::dynsys
