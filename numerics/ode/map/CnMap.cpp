/*
 * Builds one graph per component and one per first derivative, then evaluates them one Taylor
 * coefficient at a time. Derivatives are produced as text by diff and compiled like the
 * components. Callers go through k = 0, 1, 2 and so on, because a coefficient of a product or
 * quotient needs the lower ones. The tape and the series table are built on first use from the
 * finished graphs, and prepared_ tells whether they still match the order and the evaluation mode.
 */
#include "numerics/ode/map/CnMap.h"

#include <sstream>
#include <stdexcept>

namespace ode::map {

// The one-dimensional containers are placeholders until createTrees knows the number of formulas.
// Their node pointers start null, so cleanup after an early error meets no stray address.
CnMap<vectalg::DMatrix, 1>::CnMap(const std::string& text, int order)
    : BasicFunction<double>(text, order), trees_(1, 1), formulas_(1, 1) {
  try {
    createTrees(text);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the graphs built so
    // far are released here.
    releaseTrees();
    throw;
  }
}

// This body runs before the base destructor, so the graphs go while the coefficient array still
// exists.
CnMap<vectalg::DMatrix, 1>::~CnMap() { releaseTrees(); }

// All value graphs first, then the derivatives component by component, so
// that the node cache lets derivative graphs share the values' nodes.
void CnMap<vectalg::DMatrix, 1>::createTrees(const std::string& text) {
  std::vector<std::string> components;
  splitList("fun:", text, components);
  const int d = static_cast<int>(components.size());
  // Fewer formulas than variables are accepted; derivatives are then taken by the first d
  // variables alone.
  if (d > dimension)
    throw std::runtime_error("CnMap::createTrees - more formulas than variables in " + text);
  imageDimension_ = d;
  trees_ = CnContainer<Node<double>*>(d, 1);
  std::fill(trees_.begin(), trees_.end(), nullptr);
  formulas_ = CnContainer<std::string>(d, 1);
  for (int i = 0; i < d; ++i) {
    formulas_(i) = components[i];
    current_ = &formulas_(i);
    compileInto(formulas_(i), trees_(i));
  }
  for (int j = 0; j < d; ++j) {
    // Errors in derivative text are reported with the component's own formula.
    current_ = &formulas_(j);
    for (int k = 0; k < d; ++k) {
      // diff rewrites its argument, so it works on a copy and the stored formula stays intact.
      std::string component = formulas_(j);
      std::string derivative = diff(component, k);
      // An empty derivative becomes "0", so each entry gets a graph and the loops over trees_ need
      // no null test.
      formulas_(j, k) = derivative.empty() ? "0" : derivative;
      compileInto(formulas_(j, k), trees_(j, k));
    }
  }
}

void CnMap<vectalg::DMatrix, 1>::compileInto(std::string text, Node<double>*& root) {
  createNode(text, root);
  // The container entry counts as an owner, so a node serving as a root and inside another graph
  // is counted for both.
  ++root->links;
}

void CnMap<vectalg::DMatrix, 1>::releaseTrees() {
  // The tape and the series table refer to the nodes, so they are emptied before the nodes are
  // released.
  tape_.clear();
  series_.clear();
  prepared_ = false;
  for (Node<double>*& root : trees_) {
    ode::map::release(root);
    root = nullptr;
  }
}

void CnMap<vectalg::DMatrix, 1>::setOrder(int newOrder) {
  // Returning early also keeps the prepared tape and the pointers handed out by seriesTable.
  if (newOrder + 1 == order) return;
  BasicFunction<double>::setOrder(newOrder);
  // The base call has replaced the coefficient array, so the graphs must learn its new address and
  // stride before the next evaluation.
  for (Node<double>* root : trees_) root->setOrder(order, values);
  prepared_ = false;
}

void CnMap<vectalg::DMatrix, 1>::setArguments(const vectalg::DVector& x, int k) {
  writeArguments(x.begin(), k);
}

// Coefficient k of variable i is entry i·order + k of the value array.
void CnMap<vectalg::DMatrix, 1>::writeArguments(const double* x, int k) {
  // Coefficient 0 starts a new expansion, so the graphs are reset first. With order 4, coefficient
  // 2 of variable 1 goes to entry 6.
  if (k == 0) reset();
  for (int i = 0; i < imageDimension_; ++i) values[i * order + k] = x[i];
}

void CnMap<vectalg::DMatrix, 1>::reset() {
  for (Node<double>* root : trees_) root->reset();
}

void CnMap<vectalg::DMatrix, 1>::computeDerivatives(const vectalg::DVector& x, SeriesContainer& out,
                                                    int k, int minLevel, int maxLevel) {
  requireCoefficient(k);
  if (out.dimension() != imageDimension_ || maxLevel > 1 || out.rank() < maxLevel || minLevel < 0 ||
      minLevel > maxLevel)
    throw std::runtime_error(
        "CnMap::computeDerivatives - Incompatible dimension or order of SeriesContainer and CnMap");
  setArguments(x, k);
  evaluate(k, maxLevel);
  for (int i = 0; i < imageDimension_; ++i) {
    // Offsets into trees_ also index series_, which has the same order. For d = 2 each block has 3
    // entries, so component 1 at level 1 covers entries 4 and 5. The target uses the layout of
    // out, whose rank may be higher; its nodes must already exist with room for coefficient k.
    const std::ptrdiff_t first = trees_.begin(i, minLevel) - trees_.begin();
    const std::ptrdiff_t last = trees_.end(i, maxLevel) - trees_.begin();
    Node<double>** target = out.begin(i, minLevel);
    for (std::ptrdiff_t e = first; e < last; ++e, ++target)
      (*target)->coefficients[k] = series_[e][k];
  }
}

void CnMap<vectalg::DMatrix, 1>::requireCoefficient(int k) const {
  if (k < order) return;
  std::ostringstream text;
  text << "CnMap::computeDerivatives - requested order=" << k << " is to large!\n"
       << "Object CnMap has order=" << order << "\n";
  throw std::runtime_error(text.str());
}

void CnMap<vectalg::DMatrix, 1>::computeCoefficient(const double* x, int k, int maxLevel) {
  writeArguments(x, k);
  evaluate(k, maxLevel);
}

void CnMap<vectalg::DMatrix, 1>::setFastEvaluation(bool fast) {
  fast_ = fast;
  // The series lie in the tape in one mode and in the nodes in the other, so the table must be
  // rebuilt.
  prepared_ = false;
}

const std::vector<const double*>& CnMap<vectalg::DMatrix, 1>::seriesTable() {
  if (!prepared_) prepare();
  return series_;
}

// The flat list of all graphs, the values' graphs first, and where each
// graph's series ends up.
void CnMap<vectalg::DMatrix, 1>::prepare() {
  series_.clear();
  tape_.clear();
  if (fast_) {
    std::vector<std::vector<Node<double>*>> groups(2);
    for (int i = 0; i < imageDimension_; ++i) {
      groups[0].push_back(trees_(i));
      for (int j = 0; j < imageDimension_; ++j) groups[1].push_back(trees_(i, j));
    }
    // build reports steps per group; the first count lets evaluate stop after the values.
    valueSteps_ = tape_.build(groups, order)[0];
  }
  // This loop follows container order, each value before its own derivatives, unlike the tape's
  // groups.
  for (const Node<double>* root : trees_)
    series_.push_back(fast_ ? tape_.series(root) : root->coefficients);
  prepared_ = true;
}

// Coefficient k of every graph of levels 0 .. maxLevel.
void CnMap<vectalg::DMatrix, 1>::evaluate(int k, int maxLevel) {
  if (!prepared_) prepare();
  if (fast_) {
    tape_.evaluate(k, maxLevel == 0 ? valueSteps_ : tape_.size());
    return;
  }
  // Levels lie next to each other in a block, so one range covers them: 1 graph for maxLevel 0, d
  // + 1 for maxLevel 1.
  for (int i = 0; i < imageDimension_; ++i)
    for (Node<double>** tree = trees_.begin(i, 0); tree != trees_.end(i, maxLevel); ++tree)
      (**tree)(k);
}

void CnMap<vectalg::DMatrix, 1>::getMask(CnContainer<bool>& mask) const {
  if (mask.dimension() != imageDimension_ || mask.rank() != 1)
    throw std::runtime_error("CnMap::getMask - incompatible dimension or rank");
  // Equal dimension and rank give both containers the same layout, so they can be walked in step.
  bool* entry = mask.begin();
  for (const Node<double>* root : trees_) *entry++ = root->isConst() && *(*root)[0] == 0.0;
}

} // namespace ode::map
