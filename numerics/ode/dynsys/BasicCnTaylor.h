#pragma once
// One fixed step of the Taylor method for x' = f(x), f a CnMap, optionally
// with the first variational equation V' = Df(x(t))·V, V(0) = I, so that the
// step also yields its derivative with respect to the starting point.
//
// The solution's Taylor coefficients come from automatic differentiation over
// the map's graphs: x_(c+1) = f_c / (c+1), where f_c is coefficient c of f
// along the solution. The variational right-hand side of entry (i, j) is
// the sum over r of (dfi/dxr)·V_rj, leaving out every r whose derivative graph
// is the constant zero; coefficient c of it is a Cauchy sum, so that
//   V_(c+1) = (1/(c+1)) · sum over m = 0 .. c of F_m · V_(c-m),
// F_m being coefficient m of the matrix Df along the solution.
//
// Two evaluations compute the same numbers up to rounding:
// - Fast (default): F is kept as sparse rows of the terms the zero mask
//   leaves, V as dense d×d matrices per coefficient, and each row of
//   V_(c+1) is a sum of whole rows of V (contiguous loops that vectorise).
// - Graph: the plain definition. Every entry of V' is an expression graph of
//   product and sum nodes over holder nodes for the series of Df and V,
//   built once and evaluated through the nodes' memo rule.

#include "numerics/ode/map/CnMap.h"
#include "numerics/ode/map/Combinatorics.h"
#include "numerics/ode/vectalg/Matrix.h"
#include "numerics/ode/vectalg/Vector.h"

#include <memory>
#include <utility>
#include <vector>

namespace ode::dynsys {

template <typename MapType> class BasicCnTaylor;

template <> class BasicCnTaylor<map::DCnMap> {
public:
  enum class Evaluation { Fast, Graph };

  // Order p, step h (copied). Raises the map's coefficient count to p + 1;
  // the Graph evaluation builds the variational equations here, the Fast one
  // its sparse rows. The map must outlive every step, not the integrator.
  BasicCnTaylor(map::DCnMap* map, int p, const double& h, Evaluation evaluation = Evaluation::Fast);
  BasicCnTaylor(const BasicCnTaylor&) = delete;
  BasicCnTaylor& operator=(const BasicCnTaylor&) = delete;
  virtual ~BasicCnTaylor();

  // The image of x under one step.
  vectalg::DVector operator()(const vectalg::DVector& x);
  // The image of x; D (d×d, supplied) receives the derivative of the step.
  vectalg::DVector operator()(const vectalg::DVector& x, vectalg::DMatrix& D);

  int dimension() const { return dimension_; }
  int rank() const { return 1; }
  double getStep() const { return step; }
  int getOrder() const { return order; }

  // Building blocks of the Graph evaluation. They work in either mode: a Fast
  // integrator builds the holders and graphs on the first call of any of
  // them, so that one that only steps never pays for them.
  void computeCoefficients(const vectalg::DVector& x, int maxLevel, int count);
  void computeVariationalCoefficients(int maxLevel, int count);
  void setInitialCondition(const vectalg::DVector& x);
  void setInitialDerivative(const vectalg::DVector& x, const vectalg::DMatrix& M);
  // Builds the graphs of V' unless they exist.
  void createVariationalTrees();
  void createVariationalNodes(const map::Multipointer& m);
  map::Node<double>* derivativeOfComposition(const map::Multipointer& v, const map::Multipointer& m,
                                             int n, int k);
  // The series the building blocks write: of f and Df, and of x and V.
  const map::SeriesContainer& getFieldSeries() { return graphs().fieldSeries; }
  const map::SeriesContainer& getSolutionSeries() { return graphs().solutionSeries; }

private:
  // What the Graph evaluation reads and writes. Entry (i) of the series
  // containers holds component i, entry (i, r) its derivative by variable r;
  // every holder is a constant node of its own with p + 3 coefficients.
  // rightHandSides(i) is fieldSeries(i) itself, rightHandSides(i, j) the graph
  // of V_ij' or the zero node.
  struct Graphs {
    Graphs(int dimension, int count);
    Graphs(const Graphs&) = delete;
    Graphs& operator=(const Graphs&) = delete;
    ~Graphs();

    map::SeriesContainer fieldSeries;
    map::SeriesContainer solutionSeries;
    map::SeriesContainer rightHandSides;
    map::SeriesContainer higherOrderTerms; // derivative levels above 1: never formed
    map::ConsNode<double> zeroNode;
    std::vector<std::vector<map::Multipointer>> multipointerLists;
  };
  // The graphs, built on first use.
  Graphs& graphs();
  void buildVariationalTrees(Graphs& g);
  void buildVariationalNodes(Graphs& g, const map::Multipointer& m);
  map::Node<double>* composition(Graphs& g, const map::Multipointer& v, const map::Multipointer& m,
                                 int n, int k);

  // Throws the map's own error when another integrator has lowered its
  // coefficient count below what a step asks of it.
  void requireMapOrder() const;
  void buildRows();
  vectalg::DVector graphStep(const vectalg::DVector& x, vectalg::DMatrix* D);
  vectalg::DVector fastStep(const vectalg::DVector& x, vectalg::DMatrix* D);
  void variationalCoefficient(int c);
  // Two output rows with the same pattern of terms (both the same row when
  // it has no twin) and where their terms start.
  struct Pair {
    double* row0;
    double* row1;
    int first0;
    int first1;
    int terms;
  };
  void pairRows();
  template <int width> void sumBlock(const Pair& pair, int c, int j0);
  // Columns summed at once: twice this many sums fit the registers (the
  // n-body dimension 4N is a multiple of smallBlock; other columns go one by
  // one).
  static constexpr int columnBlock = 8;
  static constexpr int smallBlock = 4;

  map::DCnMap* map;
  double step;
  int order; // p + 1: a step sums a polynomial of this degree
  int dimension_;
  Evaluation evaluation_;
  std::unique_ptr<Graphs> graphs_;

  // Fast evaluation. Term t of row i (rowStart[i] <= t < rowStart[i+1]) is
  // dfi/dx(termVariable[t]), whose graph is entry termEntry[t] of the map's
  // containers; valueEntry[i] is the entry of fi.
  std::vector<int> rowStart;
  std::vector<std::pair<int, int>> rowPairs; // second -1: a row alone
  std::vector<int> termVariable;
  std::vector<int> termEntry;
  std::vector<int> valueEntry;
  std::vector<char> termConstant; // graph is a constant: only F_0 is non-zero
  std::vector<double> solution;   // coefficient c of x: solution[c·d + i]
  std::vector<double> variation;  // coefficient c of V: variation[(c·d + i)·d + j]; V_0 = I
  std::vector<double> fieldTerms; // coefficient m of term t: fieldTerms[t·order + m]
};

using DCnTaylor = BasicCnTaylor<map::DCnMap>;

} // namespace ode::dynsys
