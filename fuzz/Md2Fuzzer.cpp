// Reads any bytes as an MD2 model. A model that loads must be drawable
// without checks: its commands name existing vertices and its normal indices
// lie in the table.

#include "zrgl/scene3d/MD2Model.h"
#include "zrgl/scene3d/MD2Reader.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto mesh = readMD2(FileBytes(data, size));
  if (!mesh) return 0;
  std::size_t points = static_cast<std::size_t>(mesh->numFrames) * mesh->numVertices;
  if (mesh->vertices.size() != points || mesh->lightNormals.size() != points) std::abort();
  for (std::uint8_t n : mesh->lightNormals)
    if (n >= MD2_NORMAL_COUNT) std::abort();

  // Step its animation through every frame, as drawing does.
  MD2Model model;
  model.loadModel(FileBytes(data, size));
  model.setAnimation(size % MD2_ANIMATIONS.size());
  std::vector<Vec3f> blended;
  for (int step = 0; step < 4; ++step) {
    model.animate(0.3f * static_cast<float>(step));
    model.interpolate(blended);
  }
  return 0;
}
