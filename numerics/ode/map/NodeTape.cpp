#include "numerics/ode/map/NodeTape.h"

#include "numerics/ode/map/Recurrences.h"

#include <algorithm>
#include <exception>

namespace ode::map {

namespace {

constexpr std::size_t slotsPerBlock = 4096;

double literalOf(const Node<double>* node) {
  switch (node->kind()) {
  case NodeKind::MulCons: return static_cast<const MulConsNode<double>*>(node)->constant;
  case NodeKind::MulConsParam: return static_cast<const MulConsParamNode<double>*>(node)->constant;
  case NodeKind::DivConsByParam:
    return static_cast<const DivConsByParamNode<double>*>(node)->constant;
  default: return 0.0;
  }
}

} // namespace

void NodeTape::clear() {
  steps_.clear();
  runs_.clear();
  pool_.clear();
  used_ = 0;
  series_.clear();
  depth_.clear();
  constant_.clear();
}

double* NodeTape::slot() {
  const std::size_t perBlock = slotsPerBlock;
  if (pool_.empty() || used_ == perBlock) {
    pool_.emplace_back(perBlock * order_, 0.0);
    used_ = 0;
  }
  return pool_.back().data() + order_ * used_++;
}

// A series c, 0, 0, ... that no pass writes.
bool NodeTape::isConstantSeries(const double* s) const {
  const auto found = constant_.find(s);
  return found != constant_.end() && found->second;
}

std::vector<std::size_t> NodeTape::build(const std::vector<std::vector<Node<double>*>>& groups,
                                         int order) {
  clear();
  order_ = order;
  std::vector<std::size_t> ends;
  for (const auto& roots : groups) {
    std::vector<Pending> group;
    for (Node<double>* root : roots) visit(root, group);
    std::stable_sort(group.begin(), group.end(), [](const Pending& a, const Pending& b) {
      return a.depth != b.depth ? a.depth < b.depth : a.step.kind < b.step.kind;
    });
    relocate(group);
    for (const Pending& p : group) {
      if (runs_.empty() || runs_.back().kind != p.step.kind || runs_.back().end != steps_.size())
        runs_.push_back({p.step.kind, steps_.size(), steps_.size()});
      steps_.push_back(p.step);
      ++runs_.back().end;
    }
    ends.push_back(steps_.size());
  }
  depth_.clear();
  return ends;
}

// Computes the whole series of a node over constants now. A node whose
// recurrence throws (1/0, say) is left to throw when evaluated.
bool NodeTape::fold(Node<double>* node, const Step& step) {
  try {
    for (int k = 0; k < order_; ++k)
      recurrence::compute(step.kind, step.w, step.u, step.v, step.constant, k);
  } catch (const std::exception&) {
    std::fill(step.w, step.w + order_, 0.0);
    return false;
  }
  series_[node] = step.w;
  constant_[step.w] = std::all_of(step.w + 1, step.w + order_, [](double c) { return c == 0.0; });
  depth_[step.w] = 0;
  return true;
}

// Post-order: a node is classified after everything below it.
void NodeTape::visit(Node<double>* node, std::vector<Pending>& group) {
  if (series_.count(node) != 0) return;
  if (node->kind() == NodeKind::Var) {
    series_[node] = node->coefficients;
    depth_[node->coefficients] = 0;
    return;
  }
  if (node->kind() == NodeKind::Cons) {
    double* s = slot();
    std::copy(node->coefficients, node->coefficients + order_, s);
    series_[node] = s;
    depth_[s] = 0;
    constant_[s] = std::all_of(s + 1, s + order_, [](double c) { return c == 0.0; });
    return;
  }
  visit(node->left, group);
  if (node->right != nullptr) visit(node->right, group);
  const double* u = series_.at(node->left);
  double* v = node->right != nullptr ? series_.at(node->right) : nullptr;
  // A sine or cosine writes its companion: that series is an output, its own.
  const bool writesCompanion = node->kind() == NodeKind::Sin || node->kind() == NodeKind::Cos;
  if (writesCompanion) constant_[v] = false;
  Step step{node->kind(), nullptr, u, v, literalOf(node)};

  if (step.kind == NodeKind::MulCons && step.constant == 1.0) { // 1·u is u, bit for bit
    series_[node] = series_.at(node->left);
    return;
  }
  const bool uConstant = isConstantSeries(u);
  const bool vConstant = v == nullptr || writesCompanion || isConstantSeries(v);
  const bool readsParameters =
      step.kind == NodeKind::MulParam || step.kind == NodeKind::MulParamParam ||
      step.kind == NodeKind::MulConsParam || step.kind == NodeKind::DivConsByParam;
  step.w = slot();
  if (uConstant && vConstant && !readsParameters && fold(node, step)) return;
  if (step.kind == NodeKind::Mul && (uConstant || isConstantSeries(v))) {
    // Sum over i of u_i·v_(k-i) with one factor c, 0, 0, ...: c times the other.
    step.kind = NodeKind::MulCons;
    step.constant = uConstant ? u[0] : v[0];
    step.u = uConstant ? v : u;
    step.v = nullptr;
  }
  series_[node] = step.w;
  constant_[step.w] = false;
  int depth = 0;
  for (const double* child : {step.u, static_cast<const double*>(step.v)})
    if (child != nullptr) depth = std::max(depth, depth_.count(child) ? depth_.at(child) : 0);
  depth_[step.w] = depth + 1;
  group.push_back({step, depth + 1});
}

// Gives the steps of a group new slots in their own order, so that a pass
// writes one contiguous stretch.
void NodeTape::relocate(std::vector<Pending>& group) {
  std::unordered_map<const double*, double*> moved;
  for (Pending& p : group) {
    double* w = slot();
    moved[p.step.w] = w;
    p.step.w = w;
    if (p.step.kind == NodeKind::Sin || p.step.kind == NodeKind::Cos) {
      double* v = slot();
      moved[p.step.v] = v;
      p.step.v = v;
    }
  }
  for (Pending& p : group) {
    if (const auto m = moved.find(p.step.u); m != moved.end()) p.step.u = m->second;
    if (p.step.kind == NodeKind::Sin || p.step.kind == NodeKind::Cos) continue;
    if (const auto m = moved.find(p.step.v); m != moved.end()) p.step.v = m->second;
  }
  for (auto& entry : series_)
    if (const auto m = moved.find(entry.second); m != moved.end()) entry.second = m->second;
}

void NodeTape::evaluate(int k, std::size_t count) {
  const Step* steps = steps_.data();
  for (const Run& run : runs_) {
    if (run.begin >= count) return;
    recurrence::computeRun(run.kind, steps + run.begin, steps + std::min(run.end, count), k);
  }
}

} // namespace ode::map
