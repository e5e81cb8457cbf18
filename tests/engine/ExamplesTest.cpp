// The data files in examples/ were saved by the program after a few Newton
// steps; loaded again, each must still be a choreography: the bodies, moved
// on by T/N, stand where their neighbours started.
#include "engine/NBodyData.h"
#include "zrgl/log/Logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Example {
  const char* file;
  int N;
  double force;
};

class Examples : public testing::TestWithParam<Example> {};

TEST_P(Examples, LoadAndClose) {
  const Example& e = GetParam();
  Logger::levelMask = Logger::ERROR;
  const char* root = std::getenv("TALVORO_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  NBodyData data;
  data.fileLoadData((std::filesystem::path(root) / "examples" / e.file).string());
  EXPECT_EQ(data.N, e.N);
  EXPECT_EQ(data.force, e.force);
  ASSERT_EQ(data.conditions.size(), 4u * e.N);
  EXPECT_LT(data.err, 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Saved, Examples,
                         testing::Values(Example{"eight-3.dat", 3, 1.0},
                                         Example{"eight-5.dat", 5, 1.0},
                                         Example{"eight-3-force-2.dat", 3, 2.0},
                                         Example{"eight-7.dat", 7, 1.0}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           name.resize(name.find('.'));
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

} // namespace
