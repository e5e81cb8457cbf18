#pragma once
// How far a state reached after T/N is from closing a choreography: the
// Euclidean norm of that state, each body moved one place on (body i to
// where body i + 1 started, the last to where the first started), minus the
// conditions it started from. Four values per body: x, y, vx, vy.

#include <cmath>
#include <cstddef>
#include <vector>

inline double closureDistance(const std::vector<double>& conditions,
                              const std::vector<double>& end) {
  const std::size_t bodies = conditions.size() / 4;
  double sum = 0.0;
  for (std::size_t i = 0; i < bodies; ++i)
    for (std::size_t c = 0; c < 4; ++c) {
      const double d = conditions[4 * ((i + 1) % bodies) + c] - end[4 * i + c];
      sum += d * d;
    }
  return std::sqrt(sum);
}
