// The MD2 normal and shading tables against the rows known from the format,
// the geometry they must have, and (given a folder of real models in
// TALVORO_MD2_MODELS) the normals that the models' own triangles give.

#include "zrgl/scene3d/MD2Tables.h"
#include "zrgl/scene3d/MD2Reader.h"

#include "zrgl/image/ReadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {
double dot(const Vec3f& a, const Vec3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TEST(MD2Tables, NormalsMatchTheKnownRows) {
  struct Row {
    std::size_t index;
    Vec3f n;
  } rows[] = {{0, {-0.525731f, 0, 0.850651f}},
              {1, {-0.442863f, 0.238856f, 0.864188f}},
              {2, {-0.295242f, 0, 0.955423f}},
              {3, {-0.309017f, 0.5f, 0.809017f}},
              {161, {-0.688191f, -0.587785f, -0.425325f}}};
  for (const Row& r : rows) {
    EXPECT_FLOAT_EQ(MD2_NORMALS[r.index].x, r.n.x) << r.index;
    EXPECT_FLOAT_EQ(MD2_NORMALS[r.index].y, r.n.y) << r.index;
    EXPECT_FLOAT_EQ(MD2_NORMALS[r.index].z, r.n.z) << r.index;
  }
}

// The 162 vertices of a subdivided icosahedron: unit length, each with its
// opposite in the table, and each with its nearest neighbour between 14.5
// and 18 degrees away (so all distinct and evenly spread).
TEST(MD2Tables, NormalsAreTheSubdividedIcosahedron) {
  const double degree = 3.14159265358979 / 180;
  for (std::size_t i = 0; i < MD2_NORMAL_COUNT; ++i) {
    const Vec3f& a = MD2_NORMALS[i];
    EXPECT_NEAR(dot(a, a), 1.0, 2e-6) << i;
    int opposites = 0;
    double nearest = -1;
    for (std::size_t j = 0; j < MD2_NORMAL_COUNT; ++j) {
      if (i == j) continue;
      double c = dot(a, MD2_NORMALS[j]);
      nearest = std::max(nearest, c);
      opposites += c < -1 + 1e-5;
    }
    EXPECT_EQ(opposites, 1) << i;
    EXPECT_LT(nearest, std::cos(14.4 * degree)) << i;
    EXPECT_GT(nearest, std::cos(18.0 * degree)) << i;
  }
}

TEST(MD2Tables, ShadingMatchesTheKnownValues) {
  const float row0[] = {1.23f, 1.30f, 1.47f, 1.35f, 1.56f, 1.71f};
  const float row1[] = {1.26f, 1.26f, 1.48f, 1.23f, 1.50f, 1.71f};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(md2Shading(0, k), row0[k]) << k;
    EXPECT_FLOAT_EQ(md2Shading(1, k), row1[k]) << k;
  }
  for (int row = 0; row < MD2_SHADING_ROWS; ++row)
    for (std::size_t k = 0; k < MD2_NORMAL_COUNT; ++k) {
      EXPECT_GE(md2Shading(row, k), 0.70f);
      EXPECT_LE(md2Shading(row, k), 2.00f);
    }
}

// The models' vertex normals, summed from the faces around each vertex
// (triangles wound clockwise seen from outside), point the way their normal
// index says.
TEST(MD2Tables, NormalsAgreeWithRealModels) {
  const char* folder = std::getenv("TALVORO_MD2_MODELS");
  if (folder == nullptr) GTEST_SKIP() << "TALVORO_MD2_MODELS names no folder of models";
  int models = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".md2") continue;
    auto bytes = readWholeFile(entry.path().c_str());
    ASSERT_TRUE(bytes);
    auto mesh = readMD2(*bytes);
    ASSERT_TRUE(mesh) << entry.path();
    // Triangles: count at 32, offset at 52, each 3 vertex and 3 texture indices.
    auto word = [&](std::size_t at) {
      return static_cast<int>((*bytes)[at] | (*bytes)[at + 1] << 8 | (*bytes)[at + 2] << 16 |
                              (*bytes)[at + 3] << 24);
    };
    int triangles = word(32), offset = word(52), n = mesh->numVertices;
    std::vector<Vec3f> sum(n, Vec3f{0, 0, 0});
    for (int t = 0; t < triangles; ++t) {
      int v[3];
      for (int k = 0; k < 3; ++k)
        v[k] = (*bytes)[offset + 12 * t + 2 * k] | (*bytes)[offset + 12 * t + 2 * k + 1] << 8;
      const Vec3f &a = mesh->vertices[v[0]], &b = mesh->vertices[v[1]], &c = mesh->vertices[v[2]];
      Vec3f u{b.x - a.x, b.y - a.y, b.z - a.z}, w{c.x - a.x, c.y - a.y, c.z - a.z};
      // Clockwise winding: the outward normal is w x u.
      Vec3f f{w.y * u.z - w.z * u.y, w.z * u.x - w.x * u.z, w.x * u.y - w.y * u.x};
      for (int k : v) sum[k] = {sum[k].x + f.x, sum[k].y + f.y, sum[k].z + f.z};
    }
    int agree = 0, counted = 0;
    for (int j = 0; j < n; ++j) {
      double length = std::sqrt(dot(sum[j], sum[j]));
      if (length == 0) continue;
      ++counted;
      agree += dot(sum[j], MD2_NORMALS[mesh->lightNormals[j]]) / length > std::cos(0.785398);
    }
    std::cout << entry.path().filename() << ": " << agree << " of " << counted
              << " vertex normals within 45 degrees of the table's\n";
    EXPECT_GT(agree, 0.9 * counted) << entry.path();
    ++models;
  }
  EXPECT_GT(models, 0);
}
} // namespace
