#pragma once
// Nodes of the expression graph. Every node holds the truncated Taylor series
// (in time) of one sub-expression: coefficient k is the k-th derivative over
// k!, for k = 0 .. order-1. A sub-expression met several times is one node
// with several parents; `links` counts the holders and the last one to let go
// deletes it.
//
// Evaluation follows the memo rule: operator()(k) computes coefficient k
// once, after its children's coefficient k, and returns its address. After a
// reset the owner asks for k = 0, 1, 2, ... in order and writes each leaf's
// coefficient k first. Only the double instance of these templates exists.

#include <cstdint>

namespace ode::map {

// Which recurrence a node follows; lets a flat evaluation order (NodeTape)
// dispatch without a virtual call per coefficient.
enum class NodeKind : std::uint8_t {
  Var,
  Cons,
  Sum,
  Dif,
  Mul,
  Div,
  Pow,
  Sin,
  Cos,
  MulParam,
  MulParamParam,
  Exp,
  Log,
  Sqr,
  Sqrt,
  MulCons,
  MulConsParam,
  DivConsByParam
};

template <typename Scalar> class Node;

template <> class Node<double> {
public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Address of coefficient k, computed first when k > memo.
  virtual double* operator()(int k) = 0;
  // Gives the node `order` coefficients (all 0); `values` is the function's
  // value array, in which variable nodes find their rows.
  virtual void setOrder(int order, double* values) = 0;
  virtual bool isConst() const { return false; }
  // Releases the children, then frees the coefficient array.
  virtual ~Node();

  void allocate();
  // Clears memo here and in every computed node below.
  void reset();
  double* operator[](int k) { return coefficients + k; }
  const double* operator[](int k) const { return coefficients + k; }
  NodeKind kind() const { return kind_; }

  int memo = -1;
  int order;
  int links = 0;
  Node* left;
  Node* right;
  double* coefficients = nullptr;

protected:
  // Fields as given, no array yet: a derived constructor allocates.
  Node(NodeKind kind, int order, Node* left, Node* right);
  // A fresh zeroed array of newOrder coefficients in place of the old one.
  void reallocate(int newOrder);
  // The setOrder of inner nodes: this array, then the children's.
  void resizeTree(int newOrder, double* values);
  // The memo rule: coefficient k after the children that the class evaluates.
  double* evaluateAt(int k, bool evaluateLeft, bool evaluateRight);

private:
  NodeKind kind_;
};

// Drops one holder's reference: lowers links and deletes the node at 0.
void release(Node<double>* node);

template <typename Scalar> class VarNode;
template <typename Scalar> class ConsNode;
template <typename Scalar> class UnaryNode;
template <typename Scalar> class BinaryNode;

// A variable or parameter: its coefficients are row `index` of the
// function's value array, written by the owner of that array.
template <> class VarNode<double> final : public Node<double> {
public:
  VarNode(int order, double* row, int index);
  ~VarNode() override;
  double* operator()(int k) override { return coefficients + k; }
  void setOrder(int order, double* values) override;
  int index;
};

// A constant, or a holder of a series that its owner writes.
template <> class ConsNode<double> final : public Node<double> {
public:
  ConsNode(int order, double value);
  double* operator()(int k) override { return coefficients + k; }
  void setOrder(int order, double* values) override;
  bool isConst() const override { return true; }
};

template <> class UnaryNode<double> : public Node<double> {
public:
  void setOrder(int order, double* values) override;

protected:
  UnaryNode(NodeKind kind, int order, Node<double>* child);
};

template <> class BinaryNode<double> : public Node<double> {
public:
  void setOrder(int order, double* values) override;

protected:
  BinaryNode(NodeKind kind, int order, Node<double>* left, Node<double>* right);
};

#define ODE_MAP_BINARY_NODE(Name)                                                                  \
  template <typename Scalar> class Name;                                                           \
  template <> class Name<double> final : public BinaryNode<double> {                               \
  public:                                                                                          \
    Name(int order, Node<double>* left, Node<double>* right);                                      \
    double* operator()(int k) override;                                                            \
  };

#define ODE_MAP_UNARY_NODE(Name)                                                                   \
  template <typename Scalar> class Name;                                                           \
  template <> class Name<double> final : public UnaryNode<double> {                                \
  public:                                                                                          \
    Name(int order, Node<double>* child);                                                          \
    double* operator()(int k) override;                                                            \
  };

// Unary nodes that carry a literal: the factor, or the numerator of
// DivConsByParamNode.
#define ODE_MAP_CONSTANT_NODE(Name)                                                                \
  template <typename Scalar> class Name;                                                           \
  template <> class Name<double> final : public UnaryNode<double> {                                \
  public:                                                                                          \
    Name(int order, Node<double>* child, const double& constant);                                  \
    double* operator()(int k) override;                                                            \
    double constant;                                                                               \
  };

ODE_MAP_BINARY_NODE(SumNode)
ODE_MAP_BINARY_NODE(DifNode)
ODE_MAP_BINARY_NODE(MulNode)
ODE_MAP_BINARY_NODE(DivNode)
// Base in left, exponent in right; only the exponent's coefficient 0 is used.
ODE_MAP_BINARY_NODE(PowNode)
// Argument in left; right is a ConsNode of its own that receives cos (for
// SinNode) or sin (for CosNode) of the argument.
ODE_MAP_BINARY_NODE(SinNode)
ODE_MAP_BINARY_NODE(CosNode)
// The parameter is always the right child.
ODE_MAP_BINARY_NODE(MulParamNode)
ODE_MAP_BINARY_NODE(MulParamParamNode)
ODE_MAP_UNARY_NODE(ExpNode)
ODE_MAP_UNARY_NODE(LogNode)
ODE_MAP_UNARY_NODE(SqrNode)
ODE_MAP_UNARY_NODE(SqrtNode)
ODE_MAP_CONSTANT_NODE(MulConsNode)
ODE_MAP_CONSTANT_NODE(MulConsParamNode)
ODE_MAP_CONSTANT_NODE(DivConsByParamNode)

#undef ODE_MAP_BINARY_NODE
#undef ODE_MAP_UNARY_NODE
#undef ODE_MAP_CONSTANT_NODE

// New product and sum nodes of two nodes of equal order; std::runtime_error
// otherwise. The operands' links rise by one, the result's stays 0.
Node<double>* operator*(Node<double>& a, Node<double>& b);
Node<double>* operator+(Node<double>& a, Node<double>& b);

} // namespace ode::map
