#pragma once
// The nodes of a set of graphs as one flat list in dependency order, so that
// coefficient k of every node is computed by one pass over the list: the same
// recurrences as the nodes' operator(), without recursion or a virtual call
// per coefficient. It is the fast path beside the nodes' own evaluation.
//
// The list keeps its own series in one contiguous array (the nodes' arrays
// and memo stay those of their own evaluation) and reads the variables from
// the function's value array. Within a group the steps are ordered by depth
// and then by kind, and each run of one kind is dispatched once.
//
// While listing, the graph is simplified in ways that change values by
// rounding at most: a factor 1 is its operand's series; a node over
// constants is computed once, when the list is built; a product with a
// constant series, and 0 - u, are scalings; nested scalings become one;
// scalings move out of products (c·u)·v = c·(u·v); operands of sums and
// products are put in one order; and equal steps are listed once. Steps that
// no root needs are then dropped. So the derivative graphs, whose texts
// differ in constant factors only, share their products.
//
// A pass at k needs the passes 0 .. k-1 since the variables' coefficient 0
// was last written, as the memo rule does after a reset.

#include "numerics/ode/map/Node.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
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
  // The series that a pass leaves for a node of the graphs.
  const double* series(const Node<double>* node) const { return series_.at(node); }
  std::size_t size() const { return steps_.size(); }

private:
  struct Step {
    NodeKind kind;
    double* w;
    double* u;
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
  using Key = std::tuple<NodeKind, const double*, const double*, std::uint64_t>;

  double* visit(Node<double>* node, std::vector<Pending>& group);
  double* emit(Step step, std::vector<Pending>& group);
  double* slot();
  bool isConstantSeries(const double* s) const;
  const Step* definition(const double* s) const;
  bool fold(const Step& step);
  void dropUnused(const std::vector<std::vector<Node<double>*>>& groups,
                  std::vector<std::vector<Pending>>& pending);
  void relocate(std::vector<std::vector<Pending>>& pending);

  int order_ = 0;
  std::vector<Step> steps_;
  std::vector<Run> runs_;
  std::vector<std::vector<double>> pool_; // blocks of slots; a block never moves
  std::size_t used_ = 0;
  std::unordered_map<const Node<double>*, double*> series_;
  // While building: per series, its depth, whether it is a constant c, 0, 0,
  // ..., and the step that computes it; and the steps by content.
  std::unordered_map<const double*, int> depth_;
  std::unordered_map<const double*, bool> constant_;
  std::unordered_map<const double*, Step> definitions_;
  std::map<Key, double*> listed_;
};

} // namespace ode::map
