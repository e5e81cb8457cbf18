/*
 * Builds the bytes of a small MD2 file in memory, so that tests can describe a model in a few
 * lines. A test fills TestFrame values, chains CommandList::group calls and hands both to
 * writeMD2, which works out the sizes and offsets and writes header, frames and commands in that
 * order. The frame size comes from the first frame alone, so all frames must have the same number
 * of vertices.
 */
#pragma once
// Writes small MD2 model files for the tests.

#include "tests/zrgl/image/ByteWriter.h"

#include <cstdint>
#include <vector>

struct PackedVertex {
  int x, y, z, normal;
};

struct TestFrame {
  float scale[3] = {1, 1, 1};
  float translate[3] = {0, 0, 0};
  std::vector<PackedVertex> vertices;
};

struct CommandRecord {
  float s, t;
  int index;
};

// A command list: each group a count (positive: strip, negative: fan) and its
// records; the closing 0 is appended by writeMD2.
struct CommandList {
  std::vector<std::int32_t> words;
  CommandList& group(bool fan, const std::vector<CommandRecord>& records) {
    int n = static_cast<int>(records.size());
    // An empty group would push 0, the same word that closes the list.
    words.push_back(fan ? -n : n);
    for (const CommandRecord& r : records) {
      ByteWriter w;
      w.f32(r.s).f32(r.t);
      // The float's bit pattern is kept in an integer word. The top byte is made unsigned before
      // the shift, since 0xBF from -1.0f would not fit a signed int once shifted by 24.
      words.push_back(static_cast<std::int32_t>(w.bytes[0] | w.bytes[1] << 8 | w.bytes[2] << 16 |
                                                static_cast<std::uint32_t>(w.bytes[3]) << 24));
      words.push_back(static_cast<std::int32_t>(w.bytes[4] | w.bytes[5] << 8 | w.bytes[6] << 16 |
                                                static_cast<std::uint32_t>(w.bytes[7]) << 24));
      words.push_back(r.index);
    }
    return *this;
  }
};

inline std::vector<std::uint8_t> writeMD2(const std::vector<TestFrame>& frames,
                                          const CommandList& commands) {
  constexpr int headerBytes = 68;
  int numVertices = frames.empty() ? 0 : static_cast<int>(frames[0].vertices.size());
  // Scale and translation take 24 bytes and the zeroed name 16, then each vertex takes 4.
  int frameSize = 40 + 4 * numVertices;
  int numCommands = static_cast<int>(commands.words.size()) + 1;
  int frameOffset = headerBytes;
  int commandOffset = frameOffset + frameSize * static_cast<int>(frames.size());
  ByteWriter w;
  w.u8({'I', 'D', 'P', '2'}).u32(8).u32(64).u32(64).u32(frameSize).u32(0).u32(numVertices);
  w.u32(0).u32(0).u32(numCommands).u32(frames.size());
  w.u32(headerBytes).u32(headerBytes).u32(headerBytes).u32(frameOffset).u32(commandOffset);
  w.u32(commandOffset + 4 * numCommands);
  for (const TestFrame& f : frames) {
    for (float v : f.scale) w.f32(v);
    for (float v : f.translate) w.f32(v);
    w.zeros(16);
    for (const PackedVertex& v : f.vertices) w.u8({v.x, v.y, v.z, v.normal});
  }
  for (std::int32_t word : commands.words) w.u32(static_cast<std::uint32_t>(word));
  w.u32(0);
  return w.bytes;
}
