#pragma once
// Reads the vertex frames and the drawing commands of an MD2 model file.

#include "zrgl/image/ImageLoaders.h"
#include "zrgl/scene3d/MD2Tables.h"

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int MD2_MAX_VERTICES = 2048;

struct MD2Mesh {
  int numFrames = 0;
  int numVertices = 0;
  std::vector<Vec3f> vertices;            // numFrames x numVertices, frame after frame
  std::vector<std::int32_t> glCommands;   // the file's command list, checked (see below)
  std::vector<std::uint8_t> lightNormals; // normal index of each vertex of each frame
};

// Nothing when the file is not a version-8 MD2 model or does not hold what
// its header promises. A mesh it gives has at least one frame, 1 to 2048
// vertices, normal indices below 162, and a command list whose groups lie
// inside it and name existing vertices, so it can be drawn without checks.
std::optional<MD2Mesh> readMD2(FileBytes file);
