/*
 * Checks the expression nodes one kind at a time: who owns them, when they recompute, and which
 * Taylor coefficients they produce. A test builds a small tree over constants and the variable t,
 * holds its root, and asks for coefficients in ascending order, since a recurrence builds on the
 * lower ones. Each computing node stores its results in its own array and notes in memo the
 * highest index done; a repeated request is answered from there until reset. Expected values are
 * the known expansions around t = 0.
 */
#include "numerics/ode/map/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using ode::map::ConsNode;
using ode::map::Node;
using ode::map::VarNode;

// The order counts coefficients, so the valid indices are 0 to 4.
constexpr int order = 5;

// Holds a root and releases it; leaves below are built with links 0 and
// counted by their parents.
struct Root {
  // Raising the count makes this struct a holder, so the release in the destructor frees the root
  // and, through it, children nobody else holds, also when an assertion leaves the test early.
  explicit Root(Node<double>* n) : node(n) { ++node->links; }
  ~Root() { ode::map::release(node); }
  Node<double>* node;
};

// t = 0, 1, 0, 0, ...: a variable whose only non-zero coefficient is 1.
struct Series {
  double t[order] = {0, 1, 0, 0, 0};
  // The node reads t in place rather than a copy, so a Series has to outlive its trees; the tests
  // declare it before any Root for that reason.
  Node<double>* var() { return new VarNode<double>(order, t, 0); }
  static Node<double>* cons(double c) { return new ConsNode<double>(order, c); }
  // Each call builds fresh nodes for the series 1, 1, 0, 0, 0, so two trees never share them by
  // accident.
  Node<double>* onePlusT() { return new ode::map::SumNode<double>(order, cons(1), var()); }
};

// Values are copied out as they are computed, from index 0 up; a computing node ends with memo at
// count - 1.
std::vector<double> evaluate(Node<double>* node, int count = order) {
  std::vector<double> out;
  for (int k = 0; k < count; ++k) out.push_back(*(*node)(k));
  return out;
}

// Coefficient 0 of the node throws std::runtime_error with exactly this text.
void expectEvaluationError(Node<double>* node, const char* text) {
  try {
    (*node)(0);
    FAIL() << text;
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), text);
  }
}

void expectSeries(const std::vector<double>& got, const std::vector<double>& want) {
  // Only as many coefficients as are listed in want are compared, so a short list checks the
  // beginning of a series. The assertion keeps the loop inside got.
  ASSERT_LE(want.size(), got.size());
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-15) << "k=" << k;
}

TEST(Node, ConstantKeepsItsValueAcrossOrders) {
  ConsNode<double> c(4, 2.5);
  EXPECT_EQ(c.coefficients[0], 2.5);
  EXPECT_EQ(c.coefficients[3], 0.0);
  // A constant has no outside array to point at, so the null base pointer is never needed. Growing
  // must carry over coefficient 0 and fill the rest with zeros.
  c.setOrder(6, nullptr);
  EXPECT_EQ(c.order, 6);
  EXPECT_EQ(c.coefficients[0], 2.5);
  EXPECT_EQ(c.coefficients[5], 0.0);
  const double* array = c.coefficients;
  c.setOrder(6, nullptr);
  EXPECT_EQ(c.coefficients, array);
  EXPECT_TRUE(c.isConst());
}

TEST(Node, VariablePointsAtItsRow) {
  double values[20] = {};
  VarNode<double> v(1, values, 2);
  // setOrder takes the start of the whole array and finds the row at index * order, here 2 * 5 =
  // 10, because rows move apart when the order changes.
  v.setOrder(5, values);
  EXPECT_EQ(v.coefficients, values + 10);
  EXPECT_EQ(v(3), values + 13);
  // Asking for coefficient 3 left memo alone: a variable has nothing to compute.
  EXPECT_EQ(v.memo, -1);
  EXPECT_FALSE(v.isConst());
}

TEST(Node, ProductAndSumOperatorsCountTheirOperands) {
  auto* a = new ConsNode<double>(3, 1.0);
  auto* b = new ConsNode<double>(3, 2.0);
  Root product((*a) * (*b));
  EXPECT_EQ(product.node->order, 3);
  EXPECT_EQ(a->links, 1);
  EXPECT_EQ(b->links, 1);
  EXPECT_EQ(product.node->kind(), ode::map::NodeKind::Mul);
  ConsNode<double> other(4, 1.0);
  try {
    (void)((*a) * other);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "operator*(Node&, Node&) - incompatible dimensions");
  }
  EXPECT_THROW((void)((*a) + other), std::runtime_error);
  // The failed operators must not have counted a, or it would outlive the product that holds it.
  // The count of 1 comes from that product alone.
  EXPECT_EQ(a->links, 1);
  EXPECT_EQ(other.links, 0);
}

// A node whose destructor notes that it ran.
struct Watched : ode::map::UnaryNode<double> {
  Watched(Node<double>* child, bool* gone)
      : UnaryNode(ode::map::NodeKind::Exp, 3, child), gone(gone) {}
  ~Watched() override { *gone = true; }
  double* operator()(int k) override { return coefficients + k; }
  // Points at a flag in the test, which can still be read once the node is destroyed.
  bool* gone;
};

TEST(Node, SharedNodeLivesUntilItsLastHolderGoes) {
  bool gone = false;
  auto* shared = new Watched(new ConsNode<double>(3, 1.0), &gone);
  auto* first = new ode::map::SqrNode<double>(3, shared);
  auto* second = new ode::map::SqrNode<double>(3, shared);
  // The parents have counted the shared child themselves, but nobody has counted the parents yet;
  // release gives up a count, so each needs one first.
  ++first->links;
  ++second->links;
  EXPECT_EQ(shared->links, 2);
  ode::map::release(first);
  EXPECT_FALSE(gone);
  EXPECT_EQ(shared->links, 1);
  ode::map::release(second);
  EXPECT_TRUE(gone);
}

TEST(Node, ResetClearsTheMemoAndSetOrderClearsCoefficients) {
  Series s;
  Root sum(new ode::map::SumNode<double>(order, s.var(), s.var()));
  evaluate(sum.node, 3);
  EXPECT_EQ(sum.node->memo, 2);
  EXPECT_EQ(sum.node->coefficients[1], 2.0);
  sum.node->setOrder(order, s.t);
  EXPECT_EQ(sum.node->coefficients[1], 2.0); // same order: untouched
  // A different order brings a zeroed array but leaves memo at 2. The request for index 1 below is
  // therefore answered with the cleared 0 instead of 2, so a caller has to reset after changing
  // the order.
  sum.node->setOrder(order + 1, s.t);
  EXPECT_EQ(sum.node->coefficients[1], 0.0);
  EXPECT_EQ(sum.node->memo, 2);
  EXPECT_EQ(*(*sum.node)(1), 0.0); // memo still covers index 1
  sum.node->reset();
  EXPECT_EQ(sum.node->memo, -1);
}

// A reset returns at a node already clear without visiting its children: a
// child computed through another parent keeps its memo.
TEST(Node, ResetOfAClearNodeLeavesItsChildren) {
  Series s;
  auto* shared = new ode::map::SqrNode<double>(order, s.var());
  Root clear(new ode::map::ExpNode<double>(order, shared));
  Root computed(new ode::map::SqrNode<double>(order, shared));
  evaluate(computed.node, 3);
  ASSERT_EQ(shared->memo, 2);
  ASSERT_EQ(clear.node->memo, -1);
  // This root was never evaluated, so the reset stops at it and the shared child stays at 2. Only
  // a reset from the root that did the computing reaches the child.
  clear.node->reset();
  EXPECT_EQ(shared->memo, 2);
  computed.node->reset();
  EXPECT_EQ(shared->memo, -1);
}

TEST(Recurrences, ProductsOfSimpleSeries) {
  Series s;
  Root tt(new ode::map::MulNode<double>(order, s.var(), s.var()));
  expectSeries(evaluate(tt.node), {0, 0, 1, 0, 0});
  // (1 + t) * (1 - t) = 1 - t^2, where the middle terms cancel.
  Root diff(new ode::map::MulNode<double>(
      order, s.onePlusT(), new ode::map::DifNode<double>(order, Series::cons(1), s.var())));
  expectSeries(evaluate(diff.node), {1, 0, -1, 0, 0});
}

TEST(Recurrences, ElementaryFunctions) {
  Series s;
  Root e(new ode::map::ExpNode<double>(order, s.var()));
  expectSeries(evaluate(e.node), {1, 1, 0.5, 1.0 / 6, 1.0 / 24});
  Root l(new ode::map::LogNode<double>(order, s.onePlusT()));
  expectSeries(evaluate(l.node), {0, 1, -0.5, 1.0 / 3, -0.25});
  // The second pass starts from a cleared memo and must repeat the first exactly, so no value left
  // over from it may enter the recurrence.
  l.node->reset();
  expectSeries(evaluate(l.node), {0, 1, -0.5, 1.0 / 3, -0.25});
  Root r(new ode::map::SqrtNode<double>(order, s.onePlusT()));
  expectSeries(evaluate(r.node), {1, 0.5, -0.125, 0.0625});
  Root sq(new ode::map::SqrNode<double>(order, s.onePlusT()));
  expectSeries(evaluate(sq.node), {1, 2, 1, 0});
}

TEST(Recurrences, SineAndCosineCarryTheirCompanions) {
  Series s;
  // The constant given as second child is storage: evaluating the sine fills its array with the
  // cosine of the same argument. Each series needs the lower coefficients of the other, since sin'
  // = cos and cos' = -sin.
  auto* sine = new ode::map::SinNode<double>(order, s.var(), Series::cons(1));
  Root sr(sine);
  expectSeries(evaluate(sine), {0, 1, 0, -1.0 / 6});
  const double* c = sine->right->coefficients;
  // The braces build a vector from the pointer range, so this compares four coefficients.
  expectSeries({c, c + 4}, {1, 0, -0.5, 0});
  auto* cosine = new ode::map::CosNode<double>(order, s.var(), Series::cons(1));
  Root cr(cosine);
  expectSeries(evaluate(cosine), {1, 0, -0.5, 0});
  const double* sc = cosine->right->coefficients;
  expectSeries({sc, sc + 4}, {0, 1, 0, -1.0 / 6});
}

TEST(Recurrences, Powers) {
  Series s;
  Root two(new ode::map::PowNode<double>(order, s.onePlusT(), Series::cons(2)));
  expectSeries(evaluate(two.node), {1, 2, 1, 0});
  Root half(new ode::map::PowNode<double>(order, s.onePlusT(), Series::cons(1.5)));
  // The binomial coefficients of 1.5 are 1, 1.5 and 1.5 * 0.5 / 2 = 0.375.
  expectSeries(evaluate(half.node), {1, 1.5, 0.375});
  Root one(new ode::map::PowNode<double>(order, s.onePlusT(), Series::cons(1)));
  expectSeries(evaluate(one.node), {1, 1, 0, 0});
  // The usual power recurrence divides by coefficient 0 of the base, which is zero here, so a
  // whole exponent needs another way to reach t^3.
  Root cube(new ode::map::PowNode<double>(order, s.var(), Series::cons(3)));
  expectSeries(evaluate(cube.node), {0, 0, 0, 1, 0});
}

// On a zero base only whole exponents from 0 up have a series; the others
// have none there, and ask for more than coefficient 0 in vain.
TEST(Recurrences, PowerOfAZeroBase) {
  struct Case {
    double exponent;
    std::vector<double> series; // empty: throws at k = 1
  };
  // Exponent 4 puts its only non-zero coefficient at the last index of order 5. Exponents 1.5 and
  // 2.5 are refused although the function value at zero is finite.
  const Case cases[] = {{0, {1, 0, 0, 0}}, {2, {0, 0, 1, 0}}, {4, {0, 0, 0, 0, 1}},
                        {1.5, {}},         {-1, {}},          {-2, {}},
                        {0.5, {}},         {2.5, {}}};
  for (const Case& c : cases) {
    Series s;
    Root p(new ode::map::PowNode<double>(order, s.var(), Series::cons(c.exponent)));
    if (!c.series.empty()) {
      expectSeries(evaluate(p.node), c.series);
      continue;
    }
    (*p.node)(0);
    // Coefficient 0 has to come back without an exception for every refused exponent, the negative
    // ones included; the throw belongs to index 1.
    EXPECT_THROW((*p.node)(1), std::runtime_error) << c.exponent;
  }
}

TEST(Recurrences, QuotientAndItsZeroDenominator) {
  Series s;
  Root q(new ode::map::DivNode<double>(
      order, Series::cons(1), new ode::map::DifNode<double>(order, Series::cons(1), s.var())));
  // 1 / (1 - t) is the geometric series, with every coefficient 1.
  expectSeries(evaluate(q.node), {1, 1, 1, 1, 1});
  Root z(new ode::map::DivNode<double>(order, Series::cons(1), s.var()));
  expectEvaluationError(z.node, "function error: division by zero");
}

TEST(Recurrences, SquareRootOfNonPositiveArguments) {
  Series s;
  Root zero(new ode::map::SqrtNode<double>(order, s.var()));
  // Zero is refused like a negative argument, and the message ends with the offending coefficient
  // 0.
  expectEvaluationError(zero.node, "function error: ScalarType sqrt error: nonpositive argument 0");
  Root negative(new ode::map::SqrtNode<double>(
      order, new ode::map::SumNode<double>(order, Series::cons(-2), s.var())));
  expectEvaluationError(negative.node,
                        "function error: ScalarType sqrt error: nonpositive argument -2");
}

TEST(Recurrences, ParameterNodesAreConstantInTime) {
  double parameters[2 * order] = {2, 0, 0, 0, 0, 4, 0, 0, 0, 0};
  Root mcp(new ode::map::MulConsParamNode<double>(order, new VarNode<double>(order, parameters, 0),
                                                  3.0));
  expectSeries(evaluate(mcp.node), {6, 0, 0});
  // The constructor is given the address of the row itself, so the node reads the 4 at parameters
  // + order and yields 1 / 4; the index 1 is not applied on top.
  Root dcp(new ode::map::DivConsByParamNode<double>(
      order, new VarNode<double>(order, parameters + order, 1), 1.0));
  expectSeries(evaluate(dcp.node), {0.25, 0, 0, 0});
  Root mpp(
      new ode::map::MulParamParamNode<double>(order, new VarNode<double>(order, parameters, 0),
                                              new VarNode<double>(order, parameters + order, 1)));
  expectSeries(evaluate(mpp.node), {8, 0});
  double zero[order] = {};
  Root inf(
      new ode::map::DivConsByParamNode<double>(order, new VarNode<double>(order, zero, 0), 1.0));
  // A zero parameter gives infinity by floating-point division, whereas DivNode throws on a zero
  // denominator.
  EXPECT_TRUE(std::isinf(*(*inf.node)(0)));
}

TEST(Recurrences, EachCoefficientIsComputedOnce) {
  Series s;
  Root sum(new ode::map::SumNode<double>(order, s.var(), Series::cons(0)));
  (*sum.node)(0);
  (*sum.node)(1);
  (*sum.node)(2);
  s.t[2] = 5; // a recomputation would see it
  EXPECT_EQ(*(*sum.node)(2), 0.0);
  // After the reset the coefficients are asked for again from index 0, and index 2 now picks up
  // the changed 5.
  sum.node->reset();
  EXPECT_EQ(*(*sum.node)(0), 0.0);
  (*sum.node)(1);
  EXPECT_EQ(*(*sum.node)(2), 5.0);
}

} // namespace
