#pragma once
// A map from R^d to R^d given by formula text, with its first partial
// derivatives, all compiled into shared expression graphs. For a series
// argument given coefficient by coefficient it delivers the Taylor
// coefficients of every component and every first derivative, and it tells
// which derivatives are identically zero.
//
// Evaluation walks all graphs as one flat list in dependency order
// (NodeTape); setFastEvaluation(false) selects the nodes' own recursive
// operator() instead, the plain definition the flat walk is held to.

#include "numerics/ode/map/BasicFunction.h"
#include "numerics/ode/map/CnContainer.h"
#include "numerics/ode/map/NodeTape.h"
#include "numerics/ode/vectalg/Matrix.h"
#include "numerics/ode/vectalg/Vector.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ode::map {

template <typename MatrixType, int Rank> class CnMap;

template <> class CnMap<vectalg::DMatrix, 1> : private BasicFunction<double> {
public:
  // Compiles the "fun:" list of text and every first derivative. Errors of the
  // text propagate, and nothing built before them is left behind.
  CnMap(const std::string& text, int order);
  ~CnMap() override;

  const std::string* currentFormula() const override { return current_; }
  int imageDimension() const { return imageDimension_; }
  // Coefficients per variable: the order plus one.
  int getOrder() const { return order; }
  void setOrder(int order);
  void setArguments(const vectalg::DVector& x, int k);
  void reset();
  // Coefficient k of the graphs of levels minLevel .. maxLevel into
  // coefficient k of the nodes of out.
  void computeDerivatives(const vectalg::DVector& x, SeriesContainer& out, int k, int minLevel,
                          int maxLevel);
  // Throws the error of computeDerivatives unless coefficient k is held.
  void requireCoefficient(int k) const;
  // True where a graph is the constant zero.
  void getMask(CnContainer<bool>& mask) const;
  void releaseTrees();

  // The fast entry of the integrator: coefficient k of the d arguments from x,
  // then coefficient k of the graphs of levels 0 .. maxLevel, read afterwards
  // through tree(). Same preconditions as computeDerivatives, unchecked.
  void computeCoefficient(const double* x, int k, int maxLevel);
  // The series of every graph in container order, where the evaluation
  // leaves them; valid until the order changes.
  const std::vector<const double*>& seriesTable();
  void setFastEvaluation(bool fast);

  const CnContainer<Node<double>*>& getTrees() const { return trees_; }
  const CnContainer<std::string>& getFormulas() const { return formulas_; }
  const std::vector<std::string>& getNames() const { return names; }

private:
  void createTrees(const std::string& text);
  void writeArguments(const double* x, int k);
  void compileInto(std::string text, Node<double>*& root);
  void prepare();
  void evaluate(int k, int maxLevel);

  CnContainer<Node<double>*> trees_;
  CnContainer<std::string> formulas_;
  int imageDimension_ = 0;
  const std::string* current_ = nullptr;

  bool fast_ = true;
  bool prepared_ = false;
  NodeTape tape_;
  std::size_t valueSteps_ = 0; // prefix of the tape that evaluates the values
  std::vector<const double*> series_;
};

using DCnMap = CnMap<vectalg::DMatrix, 1>;

} // namespace ode::map
