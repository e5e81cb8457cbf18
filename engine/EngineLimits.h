#pragma once
// The largest problems the engine takes on. Each is far above any real use;
// a computation beyond one is refused with std::runtime_error before
// anything is allocated or changed, so that no size overflows an int and no
// request exhausts memory. Edit fields stop at these values.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine_limits {

// Bodies of an action minimisation ("N=").
inline constexpr int kMaxMinimizeBodies = 1000;
// Bodies of a trajectory, the conditions equations and a Newton step.
inline constexpr int kMaxIntegrateBodies = 64;
// Fourier degree of a fit or a minimised curve ("  limit=", the sketch degree).
inline constexpr int kMaxFourierDegree = 1000;
// Integration steps per time T/N ("Time steps=").
inline constexpr int kMaxTimeSteps = 1'000'000;
// Memory held by the recorded trajectory.
inline constexpr std::size_t kMaxTrajectoryBytes = std::size_t{1} << 30;
// Memory of the action's tables of sines and cosines at the quadrature nodes;
// the largest minimisation above (2 bodies, degree 1000, 64 nodes per degree)
// needs 512 MiB.
inline constexpr std::size_t kMaxActionTableBytes = std::size_t{1} << 30;

// Refuses an integration of `bodies` bodies with `stepsPerShift` steps per
// T/N beyond the ceilings above; `where` names the refusing operation.
inline void refuseBeyondIntegration(long long bodies, long long stepsPerShift,
                                    const std::string& where) {
  if (bodies > kMaxIntegrateBodies || stepsPerShift > kMaxTimeSteps)
    throw std::runtime_error(where + " - problem too large\n");
}

} // namespace engine_limits
