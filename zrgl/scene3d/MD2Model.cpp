/*
 * Holds one MD2 model, steps its animation and draws it with immediate-mode OpenGL. Loading moves
 * a checked mesh into the model; animate picks two key frames and a blend factor, interpolate
 * mixes their vertices, and drawCommands sends the result through the strip and fan list. The
 * drawing code indexes without checks: it relies on readMD2 for the indices and on existingFrame
 * for frame numbers beyond the model.
 */
#include "zrgl/scene3d/MD2Model.h"

#include "zrgl/file/WholeFile.h"
#include "zrgl/scene3d/CTextureManager.h"
#include "zrgl/scene3d/MD2Reader.h"

#include <bit>

namespace {
constexpr float turnDegrees = -90; // about x, then about z: the model's z-up into y-up
constexpr float fullTurnDegrees = 360;
constexpr float colourScale = 256;
} // namespace

MD2Model::MD2Model() { setAnimation(0); }

int MD2Model::loadModel(const char* fileName) {
  auto bytes = readWholeFile(fileName);
  return bytes ? loadModel(*bytes) : 0;
}

int MD2Model::loadModel(FileBytes file) {
  std::optional<MD2Mesh> mesh = readMD2(file);
  if (!mesh) return 0;
  numFrames = mesh->numFrames;
  numVertices = mesh->numVertices;
  numGLCommands = static_cast<int>(mesh->glCommands.size());
  vertices = std::move(mesh->vertices);
  glCommands = std::move(mesh->glCommands);
  lightNormals = std::move(mesh->lightNormals);
  return 1;
}

int MD2Model::loadSkin(const char* fileName) {
  CTextureManager& textures = *CTextureManager::getInstance();
  skinTexture = textures.loadTexture(fileName);
  // The default name is either found in the cache or, having no image extension, yields the
  // checkerboard, so the comparison tells whether the skin file itself was loaded.
  return skinTexture != textures.loadTexture(CTextureManager::defaultName) ? 1 : 0;
}

int MD2Model::setAnimation(unsigned index) {
  if (index >= MD2_ANIMATIONS.size()) index = 0;
  const MD2Animation& a = MD2_ANIMATIONS[index];
  startFrame = a.firstFrame, endFrame = a.lastFrame, fps = a.fps;
  currentFrame = startFrame;
  nextFrame = startFrame + 1;
  animationIndex = static_cast<int>(index);
  return fps;
}

void MD2Model::animate(float time) {
  currentTime = time;
  // An animation of 0 frames a second stands still.
  if (fps > 0 && currentTime - oldTime > 1.0f / fps) {
    currentFrame = nextFrame;
    nextFrame = nextFrame + 1 > endFrame ? startFrame : nextFrame + 1;
    // One call moves on by one frame at most, however long the gap, and the blend restarts at 0:
    // at 10 frames a second it reaches 0.5 after another 0.05 s.
    oldTime = currentTime;
  }
  if (currentFrame > lastFrame()) currentFrame = 0;
  if (nextFrame > lastFrame()) nextFrame = 0;
  interpolation = static_cast<float>(fps) * (currentTime - oldTime);
}

void MD2Model::drawModel(float time) {
  if (time > 0) animate(time);
  drawTurned();
}

void MD2Model::drawFrame(int frame) {
  if (frame < 0 || frame > lastFrame()) frame = 0;
  // A range of one frame keeps later animate calls on this frame until setAnimation chooses a row.
  startFrame = endFrame = currentFrame = nextFrame = frame;
  fps = 1;
  animationIndex = -1;
  interpolation = 0;
  drawTurned();
}

void MD2Model::drawTurned() {
  glPushMatrix();
  // OpenGL applies the rotation issued last to the vertices first: the model's x axis goes to -y
  // about z and then to +z about x, while its z axis ends as y.
  glRotatef(turnDegrees, 1, 0, 0);
  glRotatef(turnDegrees, 0, 0, 1);
  renderFrame();
  glPopMatrix();
}

MD2Lighting MD2Model::processLighting() const {
  float lightScale = (MD2Light::ambient + MD2Light::shadeLight) / colourScale;
  // The mask wraps full turns and needs a power of two of rows: 90 degrees would give row 4, and
  // 360 would give 16 & 15 = 0.
  int row = static_cast<int>(MD2Light::angleDegrees * MD2_SHADING_ROWS / fullTurnDegrees) &
            (MD2_SHADING_ROWS - 1);
  return {lightScale * MD2Light::red, lightScale * MD2Light::green, lightScale * MD2Light::blue,
          row};
}

void MD2Model::interpolate(std::vector<Vec3f>& out) const {
  out.resize(numVertices);
  if (numVertices == 0) return;
  const Vec3f* a = &vertices[static_cast<std::size_t>(existingFrame(currentFrame)) * numVertices];
  const Vec3f* b = &vertices[static_cast<std::size_t>(existingFrame(nextFrame)) * numVertices];
  for (int j = 0; j < numVertices; ++j)
    out[j] = {(a[j].x + (b[j].x - a[j].x) * interpolation) * scale,
              (a[j].y + (b[j].y - a[j].y) * interpolation) * scale,
              (a[j].z + (b[j].z - a[j].z) * interpolation) * scale};
}

void MD2Model::renderFrame() {
  if (numVertices == 0) return;
  glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT);
  // MD2 triangles are wound clockwise, the reverse of OpenGL's default, so without this the
  // culling below would drop the visible faces.
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  if (skinTexture != 0) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, skinTexture);
  }
  interpolate(blended_);
  drawCommands(processLighting(), blended_);
  glPopAttrib();
}

// The normals light each vertex as its current key frame has them.
void MD2Model::drawCommands(const MD2Lighting& light, const std::vector<Vec3f>& blended) const {
  const std::uint8_t* normals =
      &lightNormals[static_cast<std::size_t>(existingFrame(currentFrame)) * numVertices];
  float sign = flipNormals ? -1.0f : 1.0f;
  std::size_t at = 0;
  while (at < glCommands.size() && glCommands[at] != 0) {
    int n = glCommands[at++];
    // The sign selects the primitive and the magnitude the vertex count: -4 is a fan of 4
    // vertices, 5 a strip of 5.
    glBegin(n < 0 ? GL_TRIANGLE_FAN : GL_TRIANGLE_STRIP);
    for (int r = n < 0 ? -n : n; r > 0; --r, at += 3) {
      int index = glCommands[at + 2];
      int k = normals[index];
      float shade = md2Shading(light.shadingRow, k);
      glColor3f(shade * light.red, shade * light.green, shade * light.blue);
      // The list is held as integers, but s and t are float bit patterns in it, so they are
      // reinterpreted and not converted.
      glTexCoord2f(std::bit_cast<float>(glCommands[at]), std::bit_cast<float>(glCommands[at + 1]));
      const Vec3f& normal = MD2_NORMALS[k];
      glNormal3f(sign * normal.x, sign * normal.y, sign * normal.z);
      glVertex3f(blended[index].x, blended[index].y, blended[index].z);
    }
    glEnd();
  }
}
