#pragma once
// The one working-state record: the sketch and its Fourier fit, the
// minimised curve and its minimiser, the initial conditions with the Newton
// method that refines them, the recorded trajectory, and a few view settings
// that the screens share. Screens bind fields directly; the operations below
// do the engine's work. The minimiser points into the record, so a record is
// never copied or moved.
//
// Work beyond the ceilings of engine/EngineLimits.h, and a minimisation step
// at a force that is not positive, are refused with std::runtime_error before
// anything changes; a failed Newton step is handled inside condNextStep.

#include "engine/ConditionsEquations.h"
#include "engine/FourierActionMinimizer.h"
#include "numerics/FourierInverse.h"
#include "numerics/NBodyODETaylorTrajectory.h"
#include "numerics/ode/vectalg/Matrix.h"
#include "zrgl/log/Logger.h"

#include <iosfwd>
#include <string>
#include <vector>

class NBodyData {
public:
  // Bit of fileSaveData's flags that allows replacing an existing file.
  static constexpr int kOverwrite = 0x80;
  // The ints that the data file's operations throw: the file cannot be
  // opened, read or written, or exists already; a syntax error; data that
  // are inconsistent or beyond what the fields accept.
  static constexpr int kFileUnusable = 1;
  static constexpr int kFileSyntax = 2;
  static constexpr int kFileInconsistent = 3;
  // The closure error that marks a failed Newton step.
  static constexpr double kFailedError = 1e80;

  NBodyData();
  NBodyData(const NBodyData&) = delete;
  NBodyData& operator=(const NBodyData&) = delete;

  // Empties every curve, coefficient, sample and condition vector and the
  // recorded trajectory; settings and view fields stay.
  void clear();

  // Sketch (sketch screen).
  void clearCurve();
  void addCurvePoint(double x, double y);
  void centerCurve();
  void fitFourier();
  void sampleFourierCurve(int count);

  // Minimisation (minimise-action screen).
  void startMinimization();
  void resetMinimizer();
  void minimizeStep();
  void sampleMinimizedCurve(int count);
  // The degree of the minimised curve; -1 while there is none.
  int minimizedDegree() const { return static_cast<int>(minimize_fourier_x.size() / 2) - 1; }

  // The intervals over one period at which a curve of Fourier degree
  // `degree` is sampled for the screen: 10 degree + 20, for the fit of a
  // sketch and the minimised curve alike.
  static constexpr int screenIntervals(int degree) { return 10 * degree + 20; }

  // Initial conditions and the trajectory check.
  std::vector<double> conditionsFromCurve() const;
  void simInit();
  void simCompute(int k);
  void simAdvance(double fraction);
  // Throws what simInit followed by simAdvance(fraction) would throw for a
  // trajectory beyond what the engine records, and changes nothing. A caller
  // that restarts the trajectory asks this first, so that a refused request
  // leaves the recorded one as it was.
  void simCheckRestart(double fraction) const;
  double simComputedFraction() const;
  int simPointCount() const;
  bool simMatchesConditions() const;

  // Newton refinement (find-conditions screen).
  void centerConditions();
  void condInit();
  void simReset();
  void condReset();
  void condNextStep();
  void condFindShift();

  // Data file. Failures log at ERROR and throw one of the kFile codes.
  void saveData(std::ostream& out);
  void fileSaveData(const std::string& fileName, int flags);
  // Replaces the problem whole, or changes nothing when it throws.
  void fileLoadData(const std::string& fileName);
  // Parses a data file's text into `target`, a fresh record, and validates
  // it; `name` is for the log. Changes nothing of this record but its log.
  void readData(std::istream& in, const std::string& name, NBodyData& target);
  void loadVariable(std::istream& in, const std::string& word, NBodyData& target);
  void loadInt(std::istream& in, const std::string& text, int& value);
  void loadReal(std::istream& in, const std::string& text, double& value);
  void loadVector(std::istream& in, const std::string& text, std::vector<double>& value);
  void validateLoaded(const NBodyData& loaded);

  Logger log = Logger::forClass("NBodyData");
  std::vector<double> curve_x;
  std::vector<double> curve_y;
  std::vector<double> curveT;
  std::vector<double> fourier_approx_x;
  std::vector<double> fourier_approx_y;
  bool curveReady = false;
  int minFourierDegree = 4;
  std::vector<double> approxX;
  std::vector<double> approxY;
  std::vector<double> approxT;
  int N = 3;
  double force = 1.0;
  double period = num::kTwoPi;
  int maxFourierDegree = 16;
  double deltaActionFourierIncrease = 1e-6;
  double shift = 0.0;
  FourierActionMinimizer minimizer;
  std::vector<double> minimize_fourier_x;
  std::vector<double> minimize_fourier_y;
  std::vector<double> minCurveX;
  std::vector<double> minCurveY;
  int taylorOrder = 4;
  num::NBodyODETaylorTrajectory trajectory;
  int stepsPerShift = 1000;
  ConditionsEquations equations;
  std::vector<double> conditions;
  int newtonStepCount = 0;
  double forceStep = 0.001;
  double errNormForceDecrease = 1e-13;
  double lineWidth = 2.0;
  bool showInterface = true;
  bool showHelp = false;
  double trajectoryAnimPos = 0.0;
  double err = 0.0;

private:
  // count + 1 samples of the curve (cx, cy) at t = i period / count; the
  // parameter values go to ts unless it is null.
  void sampleCurve(const std::vector<double>& cx, const std::vector<double>& cy, int count,
                   std::vector<double>& xs, std::vector<double>& ys, std::vector<double>* ts) const;
  void checkTrajectorySize(std::size_t states, std::size_t values) const;
  // The steps that simAdvance integrates for `fraction`; throws when they
  // exceed an int.
  int advanceSteps(double fraction) const;
  void checkRestOfLine(std::istream& in, const std::string& key);
  void refuseUnsavable() const;
  void prepareLoaded(NBodyData& loaded) const;
  void takeOver(NBodyData& loaded) noexcept;
  void measureLoadedConditions();
  double newtonTrial(double shiftValue);
  void newtonStepOrFail();
};

// One line "name = [a11, a12; a21, a22]" in scientific notation with three
// digits; for diagnostics.
std::string matrixToString(const std::string& name, const ode::vectalg::DMatrix& m, int rows,
                           int cols);
// Prints the vector on standard output with "%f" and returns its length.
int dumpVector(const std::vector<double>& v);
