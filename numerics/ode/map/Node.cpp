/*
 * Implements the ownership, the resizing and the coefficient-by-coefficient evaluation of the
 * expression graph. Calling an inner node for coefficient k first calls the children its class
 * evaluates, then hands the coefficient arrays to recurrence::compute together with the node's
 * kind; memo lets a shared node do this once per k. Constructing an inner node raises its
 * children's links, and destroying it releases them. After a change of order the graph has to be
 * reset and evaluated again from k = 0, because the new arrays are zeroed while memo keeps its old
 * value.
 */
#include "numerics/ode/map/Node.h"

#include "numerics/ode/map/Recurrences.h"

#include <cassert>
#include <stdexcept>

namespace ode::map {

Node<double>::Node(NodeKind kind, int order, Node* left, Node* right)
    : order(order), left(left), right(right), kind_(kind) {}

Node<double>::~Node() {
  release(left);
  release(right);
  delete[] coefficients;
}

void release(Node<double>* node) {
  // The holder must have raised links beforehand: a node fresh from its constructor has 0 and
  // would drop to -1 here without being deleted. Deletion runs the destructor, which releases the
  // children in turn, so a subtree nobody else holds goes with its root.
  if (node != nullptr && --node->links == 0) delete node;
}

// The trailing parentheses zero the array. An array already held is not freed here, so
// coefficients must not own one at this point.
void Node<double>::allocate() { coefficients = new double[order](); }

void Node<double>::reallocate(int newOrder) {
  delete[] coefficients;
  // Cleared first, so that if the allocation throws, the destructor does not delete the old array
  // a second time.
  coefficients = nullptr;
  order = newOrder;
  allocate();
}

// A node whose order is right returns at once, so a shared node is resized
// once however many parents reach it.
void Node<double>::resizeTree(int newOrder, double* values) {
  // The return skips the children as well, so variables below an inner node are pointed at a new
  // value array only together with a change of order.
  if (order == newOrder) return;
  reallocate(newOrder);
  if (left != nullptr) left->setOrder(newOrder, values);
  if (right != nullptr) right->setOrder(newOrder, values);
}

void Node<double>::reset() {
  // An evaluated node has memo set, and so have the inner nodes it evaluated, so the walk can stop
  // at -1 and descends from a shared node only once. Variable and constant nodes never raise memo,
  // which ends the walk there.
  if (memo == -1) return;
  memo = -1;
  if (left != nullptr) left->reset();
  if (right != nullptr) right->reset();
}

// For the kinds without a literal; the constant-carrying ones below pass theirs.
double* Node<double>::evaluateAt(int k, bool evaluateLeft, bool evaluateRight) {
  if (k <= memo) return coefficients + k;
  // memo stands for all coefficients up to k, so k has to rise in steps of one. Asking for 2 right
  // after a reset would mark 0 and 1 as done although they were not computed.
  memo = k;
  if (evaluateLeft) (*left)(k);
  if (evaluateRight) (*right)(k);
  recurrence::compute(kind_, coefficients, left != nullptr ? left->coefficients : nullptr,
                      right != nullptr ? right->coefficients : nullptr, 0.0, k);
  return coefficients + k;
}

VarNode<double>::VarNode(int order, double* row, int index)
    : Node(NodeKind::Var, order, nullptr, nullptr), index(index) {
  coefficients = row;
}

// The row belongs to the function's value array.
VarNode<double>::~VarNode() { coefficients = nullptr; }

void VarNode<double>::setOrder(int newOrder, double* values) {
  // There is no early return for an equal order, since the value array itself may have moved. Row
  // 2 with order 5 starts at values + 10; the offset is formed in ptrdiff_t rather than int.
  order = newOrder;
  coefficients = values + static_cast<std::ptrdiff_t>(index) * newOrder;
}

ConsNode<double>::ConsNode(int order, double value)
    : Node(NodeKind::Cons, order, nullptr, nullptr) {
  // Coefficient 0 is written below, so the array needs at least one element.
  assert(order >= 1);
  allocate();
  coefficients[0] = value;
}

void ConsNode<double>::setOrder(int newOrder, double* /*values*/) {
  if (order == newOrder) return;
  // reallocate zeroes the array, so the value is carried across by hand. The higher coefficients
  // stay 0, as fits a constant in time.
  const double value = coefficients[0];
  reallocate(newOrder);
  coefficients[0] = value;
}

// The array is allocated before any child is counted, so a failed allocation
// leaves no count raised.
UnaryNode<double>::UnaryNode(NodeKind kind, int order, Node<double>* child)
    : Node(kind, order, nullptr, nullptr) {
  // If this throws, the finished Node base is still destroyed and releases left and right. Both
  // are null until the allocation has succeeded, so no child loses a link that was never added.
  allocate();
  left = child;
  if (child != nullptr) ++child->links;
}

BinaryNode<double>::BinaryNode(NodeKind kind, int order, Node<double>* l, Node<double>* r)
    : Node(kind, order, nullptr, nullptr) {
  allocate();
  left = l;
  right = r;
  // When both operands are the same node, its links rise by two, matching the two releases in the
  // destructor.
  if (l != nullptr) ++l->links;
  if (r != nullptr) ++r->links;
}

void UnaryNode<double>::setOrder(int newOrder, double* values) { resizeTree(newOrder, values); }

void BinaryNode<double>::setOrder(int newOrder, double* values) { resizeTree(newOrder, values); }

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names of classes.
#define ODE_MAP_DEFINE_BINARY(Name, Kind, evaluateLeft, evaluateRight)                             \
  Name<double>::Name(int order, Node<double>* l, Node<double>* r)                                  \
      : BinaryNode(NodeKind::Kind, order, l, r) {}                                                 \
  double* Name<double>::operator()(int k) { return evaluateAt(k, evaluateLeft, evaluateRight); }

// The single child is always evaluated first; the missing right child reaches the recurrence as a
// null pointer.
#define ODE_MAP_DEFINE_UNARY(Name, Kind)                                                           \
  Name<double>::Name(int order, Node<double>* child) : UnaryNode(NodeKind::Kind, order, child) {}  \
  double* Name<double>::operator()(int k) { return evaluateAt(k, true, false); }

// The two flags tell which children are evaluated before the node itself. SinNode and CosNode
// leave out the right one because it receives results instead of supplying an operand. Parameters
// are left out because their coefficients are written by the owner of the value array, so there is
// nothing to compute.
ODE_MAP_DEFINE_BINARY(SumNode, Sum, true, true)
ODE_MAP_DEFINE_BINARY(DifNode, Dif, true, true)
ODE_MAP_DEFINE_BINARY(MulNode, Mul, true, true)
ODE_MAP_DEFINE_BINARY(DivNode, Div, true, true)
ODE_MAP_DEFINE_BINARY(PowNode, Pow, true, true)
ODE_MAP_DEFINE_BINARY(SinNode, Sin, true, false)
ODE_MAP_DEFINE_BINARY(CosNode, Cos, true, false)
ODE_MAP_DEFINE_BINARY(MulParamNode, MulParam, true, false)
ODE_MAP_DEFINE_BINARY(MulParamParamNode, MulParamParam, false, false)
ODE_MAP_DEFINE_UNARY(ExpNode, Exp)
ODE_MAP_DEFINE_UNARY(LogNode, Log)
ODE_MAP_DEFINE_UNARY(SqrNode, Sqr)
ODE_MAP_DEFINE_UNARY(SqrtNode, Sqrt)

#undef ODE_MAP_DEFINE_BINARY
#undef ODE_MAP_DEFINE_UNARY

// The constant-carrying kinds store the literal last, after the counts.
#define ODE_MAP_DEFINE_CONSTANT(Name, Kind, evaluateChild)                                         \
  Name<double>::Name(int order, Node<double>* child, const double& value)                          \
      : UnaryNode(NodeKind::Kind, order, child) {                                                  \
    constant = value;                                                                              \
  }                                                                                                \
  double* Name<double>::operator()(int k) {                                                        \
    if (k <= memo) return coefficients + k;                                                        \
    memo = k;                                                                                      \
    if (evaluateChild) (*left)(k);                                                                 \
    recurrence::compute(NodeKind::Kind, coefficients, left->coefficients, nullptr, constant, k);   \
    return coefficients + k;                                                                       \
  }

ODE_MAP_DEFINE_CONSTANT(MulConsNode, MulCons, true)
ODE_MAP_DEFINE_CONSTANT(MulConsParamNode, MulConsParam, false)
ODE_MAP_DEFINE_CONSTANT(DivConsByParamNode, DivConsByParam, false)

#undef ODE_MAP_DEFINE_CONSTANT
// NOLINTEND(bugprone-macro-parentheses)

Node<double>* operator*(Node<double>& a, Node<double>& b) {
  // The result takes its order from a, and both operands are asked for the same k, so a shorter b
  // would be read past its end. The check comes before the allocation, so a mismatch leaves both
  // operands' links unchanged.
  if (a.order != b.order)
    throw std::runtime_error("operator*(Node&, Node&) - incompatible dimensions");
  return new MulNode<double>(a.order, &a, &b);
}

Node<double>* operator+(Node<double>& a, Node<double>& b) {
  if (a.order != b.order)
    throw std::runtime_error("operator+(Node&, Node&) - incompatible dimensions");
  return new SumNode<double>(a.order, &a, &b);
}

} // namespace ode::map
