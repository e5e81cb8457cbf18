#pragma once
// The nodes of a set of graphs as one flat list in dependency order, so that
// coefficient k of every node is computed by one pass over the list: the same
// recurrences as the nodes' operator(), without recursion or a virtual call
// per coefficient. It is the fast path beside the nodes' own evaluation.
//
// The list keeps its own series in one contiguous array (the nodes' arrays
// and memo stay those of their own evaluation) and reads the variables from
// the function's value array. Within a group the steps are ordered by depth
// and then by kind, so that runs of one recurrence follow each other. Three
// rewrites change no value: a factor 1 is the series of its operand; a node
// over constants alone is computed once, when the list is built; a product
// with a constant series is a scaling.
//
// A pass at k needs the passes 0 .. k-1 since the variables' coefficient 0
// was last written, as the memo rule does after a reset.

#include "numerics/ode/map/Node.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace ode::map {

class NodeTape {
public:
  // Lists the graphs below the roots of each group, group after group; a
  // group lists only what the groups before it did not. Returns the end of
  // each group: the prefix that evaluates the roots up to that group.
  std::vector<std::size_t> build(const std::vector<std::vector<Node<double>*>>& groups, int order);
  void clear();
  // Coefficient k of the first `count` steps.
  void evaluate(int k, std::size_t count);
  // The series that a pass computes for node (listed, folded or a leaf).
  const double* series(const Node<double>* node) const { return series_.at(node); }
  std::size_t size() const { return steps_.size(); }

private:
  struct Step {
    NodeKind kind;
    double* w;
    const double* u;
    double* v; // written by SinNode and CosNode: their companion
    double constant;
  };
  struct Pending {
    Step step;
    int depth;
  };
  // Steps [begin, end) share one kind.
  struct Run {
    NodeKind kind;
    std::size_t begin;
    std::size_t end;
  };

  void visit(Node<double>* node, std::vector<Pending>& group);
  double* slot();
  bool isConstantSeries(const double* s) const;
  bool fold(Node<double>* node, const Step& step);
  void relocate(std::vector<Pending>& group);

  int order_ = 0;
  std::vector<Step> steps_;
  std::vector<Run> runs_;
  std::vector<std::vector<double>> pool_; // blocks of slots; a block never moves
  std::size_t used_ = 0;
  std::unordered_map<const Node<double>*, double*> series_;
  std::unordered_map<const double*, int> depth_;
  std::unordered_map<const double*, bool> constant_;
};

} // namespace ode::map
