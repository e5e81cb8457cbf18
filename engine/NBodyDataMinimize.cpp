// The record's minimisation operations: they bind the minimiser to the
// minimised curve and the force, and grow the Fourier degree.
#include "engine/NBodyData.h"

void NBodyData::startMinimization() {
  if (fourier_approx_x.empty()) {
    minimize_fourier_x.clear();
    minimize_fourier_y.clear();
    minCurveX.clear();
    minCurveY.clear();
    return;
  }
  // A refused start keeps the minimised curve that the user had.
  FourierActionMinimizer::checkProblemSize(N, fourier_approx_x.size());
  minimize_fourier_x = fourier_approx_x;
  minimize_fourier_y = fourier_approx_y;
  resetMinimizer();
}

void NBodyData::resetMinimizer() {
  if (!minimize_fourier_x.empty())
    minimizer.reset(N, &force, &minimize_fourier_x, &minimize_fourier_y);
}

// The degree rises by one after an accepted step that gained less than
// deltaActionFourierIncrease, or after a line search that gave up.
void NBodyData::minimizeStep() {
  minimizer.updateAction(false);
  minimizer.nextStep();
  if (minimizedDegree() < maxFourierDegree && deltaActionFourierIncrease > minimizer.deltaA)
    minimizer.increaseDegree(1);
}

void NBodyData::sampleMinimizedCurve(int count) {
  sampleCurve(minimize_fourier_x, minimize_fourier_y, count, minCurveX, minCurveY, nullptr);
}
