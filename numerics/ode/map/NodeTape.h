#pragma once
// The nodes of a set of graphs as one flat list in dependency order (children
// before parents, each node once), so that coefficient k of every node is
// computed by one pass over the list: the same recurrences as the nodes'
// operator(), without recursion or a virtual call per coefficient.
//
// A pass at k computes every listed node whatever its memo and leaves memo at
// k, which is what the memo rule gives when the owner requests k = 0, 1, 2,
// ... in order after a reset. Leaves are not listed: their coefficients are
// written by their owners.

#include "numerics/ode/map/Node.h"

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace ode::map {

class NodeTape {
public:
  // Appends the nodes reachable from root that are not listed yet, and
  // returns the new length: the prefix that evaluates root.
  std::size_t append(Node<double>* root);
  void clear();
  // Coefficient k of the first `count` listed nodes.
  void evaluate(int k, std::size_t count);
  // Sets memo to -1 on listed nodes from `from` on (those a shorter pass skips).
  void forget(std::size_t from);
  std::size_t size() const { return steps_.size(); }

private:
  struct Step {
    NodeKind kind;
    Node<double>* node;
    double* w;
    const double* u;
    const double* v;
    double constant;
  };
  void visit(Node<double>* node);
  static Step makeStep(Node<double>* node);

  std::vector<Step> steps_;
  std::unordered_set<const Node<double>*> listed_;
};

} // namespace ode::map
