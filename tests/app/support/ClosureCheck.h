#pragma once
// An independent check of saved initial conditions: the data file is read
// with a reader of its own and the n-body equations are integrated with
// GSL's Runge-Kutta-Prince-Dormand (8, 9) method, not with the program's
// Taylor integrator.

#include <filesystem>
#include <vector>

struct SavedProblem {
  int N = 0;
  double force = 0;
  double period = 0;
  std::vector<double> conditions; // x, y, vx, vy of each body
};

SavedProblem readSavedProblem(const std::filesystem::path& file);

// Integrates the conditions over T/N and compares the state, each body moved
// one place on (body i to slot i+1, the last to slot 0), with the conditions:
// the Euclidean norm of the difference. Zero for an exact choreography.
double closureError(const SavedProblem& problem);
