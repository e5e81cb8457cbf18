/*
 * Turns node graphs into a flat list of arithmetic steps and evaluates a prefix of that list one
 * Taylor coefficient at a time. A recursive walk maps nodes to series and hands operators to a
 * simplifier, which returns an existing series or appends a pending step. Pending steps are then
 * pruned, sorted, given final slots and joined into runs. Steps hold raw pointers into the block
 * pool and the variables' own arrays, so both must outlive the passes.
 */
#include "numerics/ode/map/NodeTape.h"

#include "numerics/ode/map/Recurrences.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <functional>
#include <unordered_set>

namespace ode::map {

namespace {

constexpr std::size_t slotsPerBlock = 4096;

// The 0.0 for kinds without a literal lets equal steps have equal keys in emit.
double literalOf(const Node<double>* node) {
  switch (node->kind()) {
  case NodeKind::MulCons: return static_cast<const MulConsNode<double>*>(node)->constant;
  case NodeKind::MulConsParam: return static_cast<const MulConsParamNode<double>*>(node)->constant;
  case NodeKind::DivConsByParam:
    return static_cast<const DivConsByParamNode<double>*>(node)->constant;
  default: return 0.0;
  }
}

bool writesCompanion(NodeKind kind) { return kind == NodeKind::Sin || kind == NodeKind::Cos; }
bool commutes(NodeKind kind) { return kind == NodeKind::Sum || kind == NodeKind::Mul; }

} // namespace

void NodeTape::clear() {
  steps_.clear();
  runs_.clear();
  pool_.clear();
  used_ = 0;
  series_.clear();
  depth_.clear();
  constant_.clear();
  definitions_.clear();
  listed_.clear();
}

// A slot is order_ consecutive doubles; with order_ 20, the third slot of a block starts at offset
// 40. Appending a block may move the inner vectors but not their heap arrays, so earlier slots
// keep their addresses.
double* NodeTape::slot() {
  if (pool_.empty() || used_ == slotsPerBlock) {
    pool_.emplace_back(slotsPerBlock * order_, 0.0);
    used_ = 0;
  }
  return pool_.back().data() + order_ * used_++;
}

bool NodeTape::isConstantSeries(const double* s) const {
  const auto found = constant_.find(s);
  return found != constant_.end() && found->second;
}

const NodeTape::Step* NodeTape::definition(const double* s) const {
  const auto found = definitions_.find(s);
  return found == definitions_.end() ? nullptr : &found->second;
}

std::vector<std::size_t> NodeTape::build(const std::vector<std::vector<Node<double>*>>& groups,
                                         int order) {
  clear();
  order_ = order;
  std::size_t roots = 0;
  for (const auto& group : groups) roots += group.size();
  // A few nodes per root is what the formula texts give; a guess, not a bound.
  constexpr std::size_t nodesPerRoot = 8;
  depth_.reserve(nodesPerRoot * roots);
  series_.reserve(nodesPerRoot * roots);
  constant_.reserve(nodesPerRoot * roots);
  definitions_.reserve(nodesPerRoot * roots);
  std::vector<std::vector<Pending>> pending(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (Node<double>* root : groups[g]) visit(root, pending[g]);
  // Pruning comes before the sort because it walks the listing order backwards. Relocation comes
  // after it because the new slots must follow the final order.
  dropUnused(groups, pending);
  for (std::vector<Pending>& group : pending)
    std::stable_sort(group.begin(), group.end(), [](const Pending& a, const Pending& b) {
      // A step is deeper than the depth recorded for its operands, so the step that computes an
      // operand as its w comes before the steps that read it.
      return a.depth != b.depth ? a.depth < b.depth : a.step.kind < b.step.kind;
    });
  relocate(pending);
  std::vector<std::size_t> ends;
  for (const std::vector<Pending>& group : pending) {
    for (const Pending& p : group) {
      // A run ends only where the kind changes, so it can reach into the next group. It can also
      // span depths, as its steps are still evaluated in list order.
      if (runs_.empty() || runs_.back().kind != p.step.kind || runs_.back().end != steps_.size())
        runs_.push_back({p.step.kind, steps_.size(), steps_.size()});
      steps_.push_back(p.step);
      ++runs_.back().end;
    }
    ends.push_back(steps_.size());
  }
  depth_.clear();
  constant_.clear();
  definitions_.clear();
  listed_.clear();
  return ends;
}

// Post-order: a node is listed after everything below it.
double* NodeTape::visit(Node<double>* node, std::vector<Pending>& group) {
  if (const auto found = series_.find(node); found != series_.end()) return found->second;
  double* s = nullptr;
  if (node->kind() == NodeKind::Var) {
    // A variable's series is its own array, not a copy, so passes see values written there later.
    s = node->coefficients;
    depth_[s] = 0;
  } else if (node->kind() == NodeKind::Cons) {
    s = slot();
    std::copy(node->coefficients, node->coefficients + order_, s);
    depth_[s] = 0;
    constant_[s] = std::all_of(s + 1, s + order_, [](double c) { return c == 0.0; });
  } else {
    double* u = visit(node->left, group);
    double* v = node->right != nullptr ? visit(node->right, group) : nullptr;
    // The visit may have marked the companion constant from its present coefficients. The mark is
    // withdrawn because passes overwrite them.
    if (writesCompanion(node->kind())) constant_[v] = false; // an output, this node's alone
    s = emit({node->kind(), nullptr, u, v, literalOf(node)}, group);
  }
  series_[node] = s;
  return s;
}

// The series of a step after the rewrites, listing what is new.
double* NodeTape::emit(Step step, std::vector<Pending>& group) {
  const NodeKind kind = step.kind;
  double* u = step.u;
  double* v = step.v;
  if (kind == NodeKind::MulCons && step.constant == 1.0) return u;
  const bool uConstant = isConstantSeries(u);
  const bool vConstant = v == nullptr || writesCompanion(kind) || isConstantSeries(v);
  // A companion is an output, so it does not prevent folding. If the fold fails, its slot is
  // abandoned and the step continues below.
  if (uConstant && vConstant) {
    step.w = slot();
    if (fold(step)) return step.w;
  }
  if (kind == NodeKind::Dif && uConstant && u[0] == 0.0)
    return emit({NodeKind::MulCons, nullptr, v, nullptr, -1.0}, group);
  // 3·(2·u) becomes 6·u. For 0.5·(2·u) the factors multiply to 1, and the recursive call returns u
  // itself without a step.
  if (kind == NodeKind::MulCons)
    if (const Step* inner = definition(u); inner != nullptr && inner->kind == NodeKind::MulCons)
      return emit({NodeKind::MulCons, nullptr, inner->u, nullptr, step.constant * inner->constant},
                  group);
  if (kind == NodeKind::Mul && v != nullptr) {
    if (uConstant) return emit({NodeKind::MulCons, nullptr, v, nullptr, u[0]}, group);
    if (isConstantSeries(v)) return emit({NodeKind::MulCons, nullptr, u, nullptr, v[0]}, group);
    // Either operand may be the scaled one. For (2·u)·(3·v) this call takes out 2 and the
    // recursive one 3; the nested scalings then end as 6·(u·v).
    for (const auto& [scaled, other] : {std::pair{u, v}, std::pair{v, u}}) {
      const Step* inner = definition(scaled);
      if (inner == nullptr || inner->kind != NodeKind::MulCons) continue;
      const double factor = inner->constant;
      double* product = emit({NodeKind::Mul, nullptr, inner->u, other, 0.0}, group);
      return emit({NodeKind::MulCons, nullptr, product, nullptr, factor}, group);
    }
  }
  // Gives a + b and b + a the same key. std::less orders pointers into different arrays, which the
  // built-in < does not guarantee.
  if (commutes(kind) && std::less<double*>()(v, u)) std::swap(step.u, step.v);
  // Comparing the constant by its bits keeps 0.0 and -0.0 apart and lets a NaN equal itself.
  const Key key{step.kind, step.u, step.v, std::bit_cast<std::uint64_t>(step.constant)};
  const bool shareable = !writesCompanion(kind);
  if (shareable)
    if (const auto found = listed_.find(key); found != listed_.end()) return found->second;
  step.w = slot();
  if (shareable) listed_[key] = step.w;
  int depth = 0;
  // Variables and constants have depth 0, so x·y gets depth 1 and x·y + x depth 2.
  for (const double* child : {step.u, step.v})
    if (child != nullptr) depth = std::max(depth, depth_.count(child) != 0 ? depth_.at(child) : 0);
  depth_[step.w] = depth + 1;
  constant_[step.w] = false;
  definitions_[step.w] = step;
  group.push_back({step, depth + 1});
  return step.w;
}

// Computes the whole series of a step over constants now. A step whose
// recurrence throws (1/0, say) is left to throw when evaluated.
bool NodeTape::fold(const Step& step) {
  try {
    for (int k = 0; k < order_; ++k)
      recurrence::compute(step.kind, step.w, step.u, step.v, step.constant, k);
  } catch (const std::exception&) {
    std::fill(step.w, step.w + order_, 0.0);
    return false;
  }
  constant_[step.w] = std::all_of(step.w + 1, step.w + order_, [](double c) { return c == 0.0; });
  depth_[step.w] = 0;
  return true;
}

// Keeps the steps that some root's series depends on.
void NodeTape::dropUnused(const std::vector<std::vector<Node<double>*>>& groups,
                          std::vector<std::vector<Pending>>& pending) {
  std::unordered_set<const double*> needed;
  for (const auto& roots : groups)
    for (const Node<double>* root : roots) needed.insert(series_.at(root));
  // Going backwards meets a step before those it reads, across groups too, so one sweep marks
  // whole chains.
  for (auto group = pending.rbegin(); group != pending.rend(); ++group)
    for (auto p = group->rbegin(); p != group->rend(); ++p)
      if (needed.count(p->step.w) != 0) {
        needed.insert(p->step.u);
        needed.insert(p->step.v);
      }
  for (std::vector<Pending>& group : pending)
    group.erase(std::remove_if(group.begin(), group.end(),
                               [&](const Pending& p) { return needed.count(p.step.w) == 0; }),
                group.end());
}

// Gives the steps new slots in their final order, so that a pass writes one
// contiguous stretch.
void NodeTape::relocate(std::vector<std::vector<Pending>>& pending) {
  std::unordered_map<const double*, double*> moved;
  for (std::vector<Pending>& group : pending)
    for (Pending& p : group) {
      double* w = slot();
      moved[p.step.w] = w;
      p.step.w = w;
      if (writesCompanion(p.step.kind)) {
        double* v = slot();
        moved[p.step.v] = v;
        p.step.v = v;
      }
    }
  for (std::vector<Pending>& group : pending)
    for (Pending& p : group) {
      // Operands without an entry are variables and folded constants, which stay where they are.
      if (const auto m = moved.find(p.step.u); m != moved.end()) p.step.u = m->second;
      if (writesCompanion(p.step.kind)) continue;
      if (const auto m = moved.find(p.step.v); m != moved.end()) p.step.v = m->second;
    }
  for (auto& entry : series_)
    if (const auto m = moved.find(entry.second); m != moved.end()) entry.second = m->second;
}

void NodeTape::evaluate(int k, std::size_t count) {
  Step* steps = steps_.data();
  for (const Run& run : runs_) {
    if (run.begin >= count) return;
    // A run [8, 12) with count 10 is cut to [8, 10), as happens where a run crosses the end of a
    // group.
    recurrence::computeRun(run.kind, steps + run.begin, steps + std::min(run.end, count), k);
  }
}

} // namespace ode::map
