// Loading a data file: read and check a fresh record, work out what follows
// from it there, then take everything over at once.
#include "engine/NBodyData.h"

#include "numerics/FourierInverse.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

void NBodyData::fileLoadData(const std::string& fileName) {
  // Only a regular file has an end: a folder cannot be read, and a device
  // such as /dev/zero would feed the reader one endless word.
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(fileName, ec)) in.open(fileName);
  if (!in.is_open()) {
    log.error("fileLoadData", "Can't open file: \"" + fileName + "\"");
    throw kFileUnusable;
  }
  NBodyData loaded;
  try {
    readData(in, fileName, loaded);
  } catch (int code) {
    if (code == kFileInconsistent)
      log.error("loadData", "Failed to load file='" + fileName + "'" + " because of incorect data");
    throw;
  }
  if (loaded.period != num::kTwoPi)
    log.info("fileLoadData", "The file's period is not used: the period is 2 pi");
  loaded.period = num::kTwoPi;
  commitLoaded(loaded);
  log.info("fileLoadData", "Data loaded from file: \"" + fileName + "\"");
}

// The samples, the trajectory and the error all follow the new file. The
// fit of a loaded sketch is sampled as a drawn one is.
void NBodyData::commitLoaded(NBodyData& loaded) {
  loaded.curveReady = !loaded.curve_x.empty();
  if (loaded.curveReady && loaded.curve_x.size() >= 3) {
    loaded.fitFourier();
    loaded.sampleFourierCurve(10 * loaded.minFourierDegree + 20);
  }
  if (!loaded.minimize_fourier_x.empty())
    loaded.sampleMinimizedCurve(10 * static_cast<int>(loaded.minimize_fourier_x.size() / 2) + 10);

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
  trajectory.points.clear();
  err = 0.0;
  resetMinimizer();
  if (!conditions.empty()) measureLoadedConditions();
}

// Loaded conditions start a Newton run; their closure error is measured
// (1e80 when that cannot be done) and the recorded points are then cleared,
// so that the bodies are shown at their start.
void NBodyData::measureLoadedConditions() {
  newtonStepCount = 0;
  try {
    condInit();
    simReset();
    if (!std::isfinite(err)) err = kFailedError;
  } catch (const std::runtime_error& e) {
    log.error("fileLoadData", std::string("Can't measure the loaded conditions: ") + e.what());
    err = kFailedError;
  }
  trajectory.points.clear();
}
