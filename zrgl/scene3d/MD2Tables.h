#pragma once
// The fixed tables of MD2 models: the format's 162 vertex normals, the
// shading factors that light them, and the 22 standard animations.

#include <array>
#include <cstddef>

struct Vec3f {
  float x, y, z;
};

inline constexpr std::size_t MD2_NORMAL_COUNT = 162;
inline constexpr int MD2_SHADING_ROWS = 16; // the light angle in sectors of 22.5 degrees

// Unit normals indexed by the normal index of a packed vertex.
extern const std::array<Vec3f, MD2_NORMAL_COUNT> MD2_NORMALS;

// The brightness of normal `normalIndex` under a light in sector `row`, to
// two decimals: with d the normal's cosine to the light direction
// (cos a, -sin a, 1)/sqrt 2, a = 2 pi row / 16, lit faces get 1 + d and faces
// turned away 1 + 0.3 d, so factors run from 0.70 to 2.00.
float md2Shading(int row, std::size_t normalIndex);

struct MD2Animation {
  int firstFrame, lastFrame, fps;
};

inline constexpr std::array<MD2Animation, 22> MD2_ANIMATIONS = {{
    {0, 39, 9},     {40, 45, 10},  {46, 53, 10},   {54, 57, 7},   {58, 61, 7},   {62, 65, 7},
    {66, 71, 7},    {72, 83, 7},   {84, 94, 7},    {95, 111, 10}, {112, 122, 7}, {123, 134, 6},
    {135, 153, 10}, {154, 159, 7}, {160, 168, 10}, {169, 172, 7}, {173, 177, 5}, {178, 183, 7},
    {184, 189, 7},  {190, 197, 7}, {198, 198, 5},  {0, 0, 0},
}};

// The light every model is drawn under.
struct MD2Light {
  static constexpr float red = 1, green = 1, blue = 1;
  static constexpr int ambient = 32;
  static constexpr float shadeLight = 128;
  static constexpr float angleDegrees = 0;
};
