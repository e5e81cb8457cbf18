// Loading a data file: read and check a fresh record, work out there all
// that follows from it, then take everything over at once by swaps that
// cannot fail, so that a load that throws at any point changes nothing.
#include "engine/NBodyData.h"

#include "numerics/FourierInverse.h"
#include "zrgl/file/WholeFile.h"

#include <cmath>
#include <exception>
#include <new>
#include <sstream>
#include <type_traits>
#include <utility>

void NBodyData::fileLoadData(const std::string& fileName) {
  auto text = readWholeText(fileName.c_str());
  if (!text) {
    log.error("fileLoadData", "Can't open file: \"" + fileName + "\"");
    throw kFileUnusable;
  }
  std::istringstream in(std::move(*text));
  NBodyData loaded;
  try {
    readData(in, fileName, loaded);
  } catch (int code) {
    if (code == kFileInconsistent)
      log.error("loadData", "Failed to load file='" + fileName + "'" + " because of incorect data");
    throw;
  }
  // A negative zero is the force 0 (it passed validation as -0 >= 0).
  if (loaded.force == 0) loaded.force = 0.0;
  if (loaded.period != num::kTwoPi)
    log.info("fileLoadData", "The file's period is not used: the period is 2 pi");
  loaded.period = num::kTwoPi;
  prepareLoaded(loaded);
  log.info("fileLoadData", "Data loaded from file: \"" + fileName + "\"");
  takeOver(loaded);
}

// The samples, the minimiser and the measured conditions of the loaded
// problem, made on the fresh record with this record's integration settings,
// which a file does not hold. The fit of a loaded sketch is sampled as a
// drawn one is. The fresh record's minimiser and equations start the loaded
// problem: nothing of the work before the load carries over into it.
void NBodyData::prepareLoaded(NBodyData& loaded) const {
  loaded.log = log;
  loaded.curveReady = !loaded.curve_x.empty();
  if (loaded.curveReady && loaded.curve_x.size() >= 3) {
    loaded.fitFourier();
    loaded.sampleFourierCurve(screenIntervals(loaded.minFourierDegree));
  }
  if (!loaded.minimize_fourier_x.empty()) {
    loaded.sampleMinimizedCurve(screenIntervals(loaded.minimizedDegree()));
    loaded.resetMinimizer();
  }
  if (!loaded.conditions.empty()) {
    loaded.taylorOrder = taylorOrder;
    loaded.stepsPerShift = stepsPerShift;
    loaded.measureLoadedConditions();
  }
}

// What a load replaces, taken from the prepared record: everything but the
// settings and the view fields that a file does not hold, so that the record
// ends as a fresh one that loaded the same file. The minimiser is bound to
// this record's fields, which now hold what it was reset on.
void NBodyData::takeOver(NBodyData& loaded) noexcept {
  static_assert(std::is_nothrow_swappable_v<FourierActionMinimizer> &&
                std::is_nothrow_swappable_v<num::NBodyODETaylorTrajectory> &&
                std::is_nothrow_swappable_v<ConditionsEquations>);
  std::swap(N, loaded.N);
  std::swap(force, loaded.force);
  std::swap(period, loaded.period);
  std::swap(minFourierDegree, loaded.minFourierDegree);
  for (auto [mine, theirs] : {std::pair{&curve_x, &loaded.curve_x},
                              {&curve_y, &loaded.curve_y},
                              {&curveT, &loaded.curveT},
                              {&fourier_approx_x, &loaded.fourier_approx_x},
                              {&fourier_approx_y, &loaded.fourier_approx_y},
                              {&approxX, &loaded.approxX},
                              {&approxY, &loaded.approxY},
                              {&approxT, &loaded.approxT},
                              {&minimize_fourier_x, &loaded.minimize_fourier_x},
                              {&minimize_fourier_y, &loaded.minimize_fourier_y},
                              {&minCurveX, &loaded.minCurveX},
                              {&minCurveY, &loaded.minCurveY},
                              {&conditions, &loaded.conditions}})
    mine->swap(*theirs);
  curveReady = loaded.curveReady;
  std::swap(maxFourierDegree, loaded.maxFourierDegree);
  std::swap(deltaActionFourierIncrease, loaded.deltaActionFourierIncrease);
  std::swap(forceStep, loaded.forceStep);
  std::swap(errNormForceDecrease, loaded.errNormForceDecrease);
  std::swap(minimizer, loaded.minimizer);
  if (!minimize_fourier_x.empty()) {
    minimizer.coefsX = &minimize_fourier_x;
    minimizer.coefsY = &minimize_fourier_y;
    minimizer.force = &force;
  }
  err = loaded.err;
  newtonStepCount = loaded.newtonStepCount;
  std::swap(trajectory, loaded.trajectory);
  std::swap(equations, loaded.equations);
}

// Loaded conditions start a Newton run; their closure error is measured
// (1e80 when that cannot be done) and the recorded points are then cleared,
// so that the bodies are shown at their start. Memory running out is no
// property of the conditions: it fails the load.
void NBodyData::measureLoadedConditions() {
  newtonStepCount = 0;
  try {
    condInit();
    simReset();
    if (!std::isfinite(err)) err = kFailedError;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    log.error("fileLoadData", std::string("Can't measure the loaded conditions: ") + e.what());
    err = kFailedError;
  }
  trajectory.points.clear();
}
