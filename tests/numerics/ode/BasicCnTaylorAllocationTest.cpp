// What the integrator allocates and frees, seen through the counting global
// operator new of this executable.
#include "numerics/NBodyODETaylorSolver.h"
#include "numerics/ode/dynsys/BasicCnTaylor.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

namespace {

using ode::dynsys::DCnTaylor;
using ode::map::DCnMap;
using ode::vectalg::DMatrix;
using ode::vectalg::DVector;

// A second Fast integrator over a map already sized builds only what its step
// reads: a few arrays per row, no holder node for each of the 2·d(d+1)
// series of the Graph evaluation. Its largest array holds the p + 2
// coefficients of V, (p + 2)·d² doubles.
TEST(BasicCnTaylor, SecondFastIntegratorBuildsOnlyWhatItsStepReads) {
  const int bodies = 64;
  const int d = 4 * bodies;
  const int p = 6;
  DCnMap map(num::NBodyODETaylorSolver::genNBodyMapCode(bodies, 1.0), 0);
  const DCnTaylor first(&map, p, 0.01);
  allocation_counter::restart();
  const DCnTaylor second(&map, p, 0.01);
  const allocation_counter::Counts counts = allocation_counter::counted();
  std::cout << "second integrator: " << counts.calls << " allocations, " << counts.bytes
            << " bytes\n";
  EXPECT_LT(counts.calls, 16 * d);
  const std::size_t variation = sizeof(double) * (p + 2) * d * d;
  EXPECT_LT(counts.bytes, 2 * variation);
}

// Builds a map in storage of its own and an integrator over it, steps, and
// destroys the map first, filling its storage with a pattern as a reuse of
// the freed memory would; then destroys the integrator. Returns the blocks
// left allocated; `untouched` tells whether the pattern survived.
long long mapGoesFirst(const std::string& text, DCnTaylor::Evaluation evaluation, bool& untouched) {
  const long long before = allocation_counter::live();
  alignas(DCnMap) unsigned char storage[sizeof(DCnMap)];
  auto* map = new (storage) DCnMap(text, 0);
  auto* taylor = new DCnTaylor(map, 3, 0.1, evaluation);
  {
    DVector x(8);
    for (int i = 0; i < 8; ++i) x[i] = 0.1 * (i + 1);
    DMatrix D(8, 8);
    (*taylor)(x);
    (*taylor)(x, D);
    taylor->computeCoefficients(x, 1, 4); // a Fast integrator builds its graphs here
  }
  map->~DCnMap();
  constexpr unsigned char pattern = 0xA5;
  std::memset(storage, pattern, sizeof storage);
  delete taylor;
  untouched = std::all_of(storage, storage + sizeof storage,
                          [](unsigned char byte) { return byte == pattern; });
  return allocation_counter::live() - before;
}

// The integrator's destruction neither reads nor writes the map, and frees
// everything the integrator built.
TEST(BasicCnTaylor, MapMayGoFirst) {
  const std::string text = num::NBodyODETaylorSolver::genNBodyMapCode(2, 1.0);
  bool untouched = false;
  mapGoesFirst(text, DCnTaylor::Evaluation::Graph, untouched); // grows the shared tables
  for (const auto evaluation : {DCnTaylor::Evaluation::Fast, DCnTaylor::Evaluation::Graph}) {
    EXPECT_EQ(mapGoesFirst(text, evaluation, untouched), 0);
    EXPECT_TRUE(untouched);
  }
}

} // namespace
