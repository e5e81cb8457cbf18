#pragma once
// A key-frame animated model read from an MD2 file: its vertex frames, its
// list of triangle strips and fans, and its animation, which steps through a
// frame range of the standard table and blends each frame into the next.
// Drawn with the skin (when one was loaded), coloured by the shading table
// under the fixed light of MD2Light.

#include "zrgl/image/ImageLoaders.h"
#include "zrgl/scene3d/GlName.h"
#include "zrgl/scene3d/MD2Tables.h"

#include <cstdint>
#include <vector>

// The colour factors and the shading row that the light gives.
struct MD2Lighting {
  float red, green, blue;
  int shadingRow;
};

class MD2Model {
public:
  MD2Model();

  // 1 when loaded; 0 when the file is missing, not an MD2 model or damaged,
  // and the model is then left as it was.
  int loadModel(const char* fileName);
  int loadModel(FileBytes file);
  // 1 when the texture manager gave a texture of the file's own, 0 when it
  // gave its default one (which the model then draws with).
  int loadSkin(const char* fileName);

  // Row `index` of the standard animations (22 or more: row 0); its fps.
  int setAnimation(unsigned index);
  // Advances to `time` (seconds): one frame on when more than 1/fps has
  // passed since the last step, and the blend between the two frames.
  void animate(float time);
  // Animates to `time` when it is positive and draws, z up turned to y up.
  void drawModel(float time);
  // Draws key frame `frame` alone and stays on it.
  void drawFrame(int frame);

  MD2Lighting processLighting() const;
  // out[j] = (a + (b - a) interpolation) scale for vertex j of currentFrame (a)
  // and of nextFrame (b).
  void interpolate(std::vector<Vec3f>& out) const;
  // Draws the command list in the current frame's blend; nothing without a model.
  void renderFrame();

  bool flipNormals = false;
  int numFrames = 0;
  int numVertices = 0;
  int numGLCommands = 0;
  std::vector<Vec3f> vertices;            // numFrames x numVertices
  std::vector<std::int32_t> glCommands;   // groups: count, then (s, t, vertex index) each
  std::vector<std::uint8_t> lightNormals; // numFrames x numVertices normal indices
  GLuint skinTexture = 0;                 // belongs to the texture manager
  int startFrame = 0, endFrame = 0;
  int fps = 0;
  float currentTime = 0, oldTime = 0; // seconds
  float interpolation = 0;            // 0 to 1, from currentFrame to nextFrame
  int animationIndex = 0;             // -1 while drawFrame shows one frame
  int currentFrame = 0, nextFrame = 0;
  float scale = 1;

private:
  int lastFrame() const { return numFrames - 1; }
  // Frames the animation names beyond the model's last (before animate has
  // wrapped them) are drawn as frame 0.
  int existingFrame(int frame) const { return frame >= 0 && frame <= lastFrame() ? frame : 0; }
  void drawTurned();
  void drawCommands(const MD2Lighting& light, const std::vector<Vec3f>& blended) const;

  std::vector<Vec3f> blended_; // the vertices of the frame being drawn
};
