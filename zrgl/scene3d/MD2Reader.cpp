/*
 * Turns the bytes of an MD2 file into a mesh whose counts, offsets and indices have been checked.
 * readMesh takes the header, its plausibility, the frames, the command list and the check of that
 * list in this order. Sizes are tested before memory is reserved, and a failed check is thrown as
 * MalformedInput, which readMD2 turns into an empty result.
 */
#include "zrgl/scene3d/MD2Reader.h"

#include "zrgl/image/ByteCursor.h"

namespace {
constexpr std::uint32_t magic = 0x32504449; // "IDP2"
constexpr std::int32_t version = 8;
constexpr std::size_t frameHeader = 40;  // scale, translate, 16-byte name
constexpr std::size_t packedVertex = 4;  // x, y, z, normal index
constexpr std::size_t commandRecord = 3; // words: s, t, vertex index

struct Header {
  std::int32_t frameSize, numVertices, numGLCommands, numFrames, frameOffset, commandOffset;
};

std::optional<Header> readHeader(ByteCursor& in) {
  if (in.u32() != magic || in.i32() != version) return std::nullopt;
  Header h{};
  // Fields are read strictly in file order, so each skip must cover exactly the words left out,
  // here two of 4 bytes.
  in.skip(8); // skin size
  h.frameSize = in.i32();
  in.skip(4); // skins
  h.numVertices = in.i32();
  in.skip(8); // texture coordinates, triangles
  h.numGLCommands = in.i32();
  h.numFrames = in.i32();
  in.skip(12); // offsets of skins, texture coordinates, triangles
  h.frameOffset = in.i32();
  h.commandOffset = in.i32();
  return h;
}

bool plausible(const Header& h, std::size_t fileSize) {
  if (h.numFrames < 1 || h.numVertices < 1 || h.numVertices > MD2_MAX_VERTICES ||
      h.numGLCommands < 0 || h.frameOffset < 0 || h.commandOffset < 0)
    return false;
  // numVertices is already bounded, so this stays small: at most 40 + 4 x 2048 = 8232 bytes.
  std::size_t frameBytes = frameHeader + packedVertex * h.numVertices;
  if (h.frameSize < 0 || static_cast<std::size_t>(h.frameSize) < frameBytes) return false;
  // Sizes checked against the file before anything is allocated.
  auto fits = [fileSize](std::size_t offset, std::size_t count, std::size_t size) {
    // Dividing the remaining bytes avoids an overflow of count x size: 1000 bytes with offset 200
    // and size 100 admit 8 records. The size is not 0, because frameSize was checked against
    // frameBytes first.
    return offset <= fileSize && count <= (fileSize - offset) / size;
  };
  return fits(h.frameOffset, h.numFrames, h.frameSize) &&
         fits(h.commandOffset, h.numGLCommands, sizeof(std::int32_t));
}

void readFrames(ByteCursor& in, const Header& h, MD2Mesh& mesh) {
  mesh.vertices.reserve(static_cast<std::size_t>(h.numFrames) * h.numVertices);
  mesh.lightNormals.reserve(mesh.vertices.capacity());
  for (int i = 0; i < h.numFrames; ++i) {
    // frameSize may exceed the bytes used, so each frame is found by its stride and not by where
    // the previous one ended.
    in.seek(h.frameOffset + static_cast<std::size_t>(i) * h.frameSize);
    float s[3], t[3];
    for (float& v : s) v = in.f32();
    for (float& v : t) v = in.f32();
    in.skip(16); // name
    for (int j = 0; j < h.numVertices; ++j) {
      auto p = in.take(packedVertex);
      if (p[3] >= MD2_NORMAL_COUNT) throw MalformedInput("normal index beyond the table");
      // Each axis expands from one byte: 100 with scale 0.5 and translation -20 gives 30.
      mesh.vertices.push_back({p[0] * s[0] + t[0], p[1] * s[1] + t[1], p[2] * s[2] + t[2]});
      mesh.lightNormals.push_back(p[3]);
    }
  }
}

// Each group, a count n and |n| records, must lie inside the list and name
// existing vertices; a count of 0 or the end of the list ends it.
void checkCommands(const std::vector<std::int32_t>& list, int numVertices) {
  std::size_t at = 0;
  while (at < list.size() && list[at] != 0) {
    // 64 bits let the most negative 32-bit count be negated without overflow.
    std::int64_t n = list[at++];
    std::size_t count = static_cast<std::size_t>(n < 0 ? -n : n);
    // In a list of 8 words starting with -2, at is 1 and (8 - 1) / 3 = 2, so both records fit and
    // word 7 is left for the closing 0.
    if (count > (list.size() - at) / commandRecord) throw MalformedInput("group passes the list");
    for (std::size_t r = 0; r < count; ++r, at += commandRecord) {
      std::int32_t index = list[at + 2];
      if (index < 0 || index >= numVertices) throw MalformedInput("no such vertex");
    }
  }
}

MD2Mesh readMesh(FileBytes file) {
  ByteCursor in(file);
  std::optional<Header> h = readHeader(in);
  if (!h || !plausible(*h, file.size())) throw MalformedInput("not a readable MD2 model");
  MD2Mesh mesh;
  mesh.numFrames = h->numFrames;
  mesh.numVertices = h->numVertices;
  readFrames(in, *h, mesh);
  in.seek(h->commandOffset);
  mesh.glCommands.reserve(h->numGLCommands);
  for (int i = 0; i < h->numGLCommands; ++i) mesh.glCommands.push_back(in.i32());
  checkCommands(mesh.glCommands, mesh.numVertices);
  return mesh;
}
} // namespace

std::optional<MD2Mesh> readMD2(FileBytes file) {
  return failOnMalformed([&] { return std::optional<MD2Mesh>(readMesh(file)); }, std::nullopt);
}
