// Loading a data file whose sketch vectors are written without blanks
// ("curve_x=[a,b,...]") beside the same numbers written as a save writes them
// ("curve_x = [ a, b, ... ]"). The two take the same time when each vector is
// read in one pass.
#include "engine/NBodyData.h"
#include "zrgl/log/Logger.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <unistd.h>

namespace {

// A closed sketch of `points` points on a circle, every number written with
// 18 significant digits, as a save writes them.
std::string sketchFile(int points, bool blanks) {
  const std::string file =
      (std::filesystem::temp_directory_path() /
       ("talvoro-bench-" + std::to_string(::getpid()) + (blanks ? "-blanks" : "-compact") + ".dat"))
          .string();
  std::ofstream out(file);
  out.precision(18);
  out << std::scientific;
  const char* open = blanks ? " = [ " : "=[";
  const char* comma = blanks ? ", " : ",";
  for (const char* name : {"curve_x", "curve_y"}) {
    out << name << open;
    for (int i = 0; i < points; ++i) {
      const double t = 2 * std::numbers::pi * i / points;
      out << (i > 0 ? comma : "") << (name[6] == 'x' ? std::cos(t) : std::sin(t));
    }
    out << (blanks ? " ]\n" : "]\n");
  }
  return file;
}

void loadSketch(benchmark::State& state) {
  Logger::levelMask = Logger::ERROR;
  const int points = static_cast<int>(state.range(0));
  const std::string file = sketchFile(points, state.range(1) != 0);
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  NBodyData data;
  for (auto _ : state) {
    data.fileLoadData(file);
    benchmark::DoNotOptimize(data.curve_x.data());
  }
  std::filesystem::remove(file);
}

// 45000 points a vector make a file of about 2 MB.
BENCHMARK(loadSketch)
    ->Name("DataFileLoadSketch")
    ->Args({45000, 0})
    ->Args({45000, 1})
    ->ArgNames({"points", "blanks"})
    ->Unit(benchmark::kMillisecond);

} // namespace
