// Reading MD2 files and stepping their animation, without a window.

#include "zrgl/scene3d/MD2Model.h"
#include "zrgl/scene3d/MD2Reader.h"

#include "tests/zrgl/scene3d/MD2Writer.h"

#include <gtest/gtest.h>

namespace {
// Two frames of a triangle, the second moved by (10, 0, 0) and scaled by 2.
std::vector<std::uint8_t> triangleModel() {
  TestFrame a, b;
  a.vertices = {{0, 0, 0, 5}, {1, 0, 0, 5}, {0, 1, 0, 5}};
  b = a;
  // Each packed coordinate is multiplied by the scale before the translation is added, so x = 1
  // becomes 1 * 2 + 10 = 12 in this frame.
  b.scale[0] = b.scale[1] = b.scale[2] = 2;
  b.translate[0] = 10;
  // Only this normal differs, so lightNormals[3], the first vertex of the second frame, shows that
  // normals are kept per frame.
  b.vertices[0].normal = 84;
  CommandList commands;
  commands.group(false, {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}});
  return writeMD2({a, b}, commands);
}

TEST(MD2Model, LoadsFramesWithScaleAndTranslation) {
  MD2Model model;
  ASSERT_EQ(model.loadModel(triangleModel()), 1);
  EXPECT_EQ(model.numFrames, 2);
  EXPECT_EQ(model.numVertices, 3);
  // One count word, three records of three words each and the closing 0 make 11.
  EXPECT_EQ(model.numGLCommands, 11);
  // The frames lie one after another, so vertex v of frame f is at f * 3 + v and index 4 is vertex
  // 1 of the second frame.
  ASSERT_EQ(model.vertices.size(), 6u);
  EXPECT_FLOAT_EQ(model.vertices[4].x, 12); // 1 * 2 + 10
  EXPECT_FLOAT_EQ(model.vertices[5].y, 2);
  EXPECT_EQ(model.lightNormals[3], 84);

  // Halfway from 1 to 12 is 6.5, and the scale of 2 makes it 13.
  model.currentFrame = 0, model.nextFrame = 1, model.interpolation = 0.5f, model.scale = 2;
  std::vector<Vec3f> out;
  model.interpolate(out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_FLOAT_EQ(out[1].x, (1 + (12 - 1) * 0.5f) * 2);
}

// Damage of each kind leaves the model as it was, and no prefix of a good
// file loads.
TEST(MD2Model, DamagedFilesFailAndLeaveTheModelAsItWas) {
  auto good = triangleModel();
  // Overwrites four bytes of a copy, lowest byte first, so each case carries a single change to
  // the good file.
  auto patched = [&](std::size_t at, std::uint32_t value) {
    auto bytes = good;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
  };
  // The command list follows the 68-byte header and two frames of 40 + 3 * 4 = 52 bytes, so it
  // starts at 172.
  std::size_t commands = 68 + 2 * 52;
  // Offsets below 68 hit header words. At commands + 12, past the count, s and t, lies the first
  // vertex index, where 3 is one too many for three vertices. At 68 + 40 + 3 lies the normal of
  // the first vertex.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"wrong magic", patched(0, 0x32504449 + 1)},
      {"wrong version", patched(4, 7)},
      {"more than 2048 vertices", patched(24, 2049)},
      {"frames past the end", patched(40, 1000)},
      {"frame size too small", patched(16, 40)},
      {"command list past the end", patched(36, 100000)},
      {"negative frame offset", patched(56, 0xFFFFFFF0)},
      {"vertex index beyond the frame", patched(commands + 12, 3)},
      {"group longer than the list", patched(commands, 1000)},
      {"normal index beyond the table", patched(68 + 40 + 3, 200)},
  };
  MD2Model model;
  // A good model goes in first, so that each failed load has two frames and six vertices to
  // preserve.
  ASSERT_EQ(model.loadModel(good), 1);
  for (const Case& c : cases) {
    EXPECT_EQ(model.loadModel(c.file), 0) << c.what;
    EXPECT_EQ(model.numFrames, 2) << c.what;
    EXPECT_EQ(model.vertices.size(), 6u) << c.what;
  }
  // The good file has 216 bytes, so prefixes of 0 to 211 bytes are tried.
  for (std::size_t n = 0; n < good.size() - 4; ++n)
    EXPECT_FALSE(readMD2(FileBytes(good.data(), n))) << "cut at " << n;
  EXPECT_EQ(model.loadModel("no-such-model.md2"), 0);
}

TEST(MD2Model, SetAnimationTakesTheTableRow) {
  MD2Model model;
  EXPECT_EQ(model.setAnimation(30), 9); // beyond the table: row 0
  EXPECT_EQ(model.startFrame, 0);
  EXPECT_EQ(model.endFrame, 39);
  EXPECT_EQ(model.currentFrame, 0);
  EXPECT_EQ(model.nextFrame, 1);
  EXPECT_EQ(model.setAnimation(12), 10);
  EXPECT_EQ(model.startFrame, 135);
  EXPECT_EQ(model.endFrame, 153);
  EXPECT_EQ(model.animationIndex, 12);
}

// A model of 200 frames, enough for every row of the table.
MD2Model longModel() {
  TestFrame f;
  f.vertices = {{0, 0, 0, 0}};
  MD2Model model;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns a model.
  EXPECT_EQ(model.loadModel(writeMD2(std::vector<TestFrame>(200, f), CommandList{})), 1);
  return model;
}

TEST(MD2Model, AnimateStepsOnceAFramePeriodHasPassed) {
  MD2Model model = longModel();
  model.setAnimation(1); // frames 40 to 45 at 10 a second
  // oldTime is when the current frame began: 0.05 s later at 10 frames a second is half a frame.
  model.oldTime = 2.0f;
  model.animate(2.05f);
  EXPECT_EQ(model.currentFrame, 40);
  EXPECT_EQ(model.nextFrame, 41);
  EXPECT_NEAR(model.interpolation, 0.5f, 1e-5);
  // 0.11 s exceeds the 0.1 s period, so one step is taken. oldTime becomes the time passed in, not
  // 2.1, and the blend starts again from 0.
  model.animate(2.11f);
  EXPECT_EQ(model.currentFrame, 41);
  EXPECT_EQ(model.nextFrame, 42);
  EXPECT_FLOAT_EQ(model.oldTime, 2.11f);
  EXPECT_FLOAT_EQ(model.interpolation, 0);
}

TEST(MD2Model, AnimationWrapsAtItsEndAndAtTheModelsLastFrame) {
  MD2Model model = longModel();
  model.setAnimation(20); // frame 198 alone
  model.animate(1.0f);
  EXPECT_EQ(model.currentFrame, 199); // 198 + 1: the model's last frame
  EXPECT_EQ(model.nextFrame, 198);    // past the end: back to the start

  model.numFrames = 199; // frame 199 now beyond the model: shown as frame 0
  // No step is due so soon after the last one; a step would have moved on to frame 198. The change
  // to frame 0 comes from the frame count alone.
  model.animate(1.05f);
  EXPECT_EQ(model.currentFrame, 0);
  EXPECT_EQ(model.nextFrame, 198);
}

TEST(MD2Model, ZeroFramesASecondStandsStill) {
  MD2Model model = longModel();
  EXPECT_EQ(model.setAnimation(21), 0);
  for (float t : {0.5f, 100.0f, 1e6f}) {
    model.animate(t);
    EXPECT_EQ(model.currentFrame, 0);
    EXPECT_EQ(model.interpolation, 0);
  }
}
} // namespace
