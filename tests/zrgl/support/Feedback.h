#pragma once
// What OpenGL's feedback mode reports of a drawing: every line segment and
// polygon after transformation, in window coordinates (x right, y up, z the
// depth in [0, 1]). It lets a test check the geometry that the real pipeline
// produced, vertex by vertex.

#include <GL/gl.h>

#include <array>
#include <functional>
#include <vector>

using Vertex3 = std::array<double, 3>;

struct Feedback {
  std::vector<std::array<Vertex3, 2>> lines;
  std::vector<std::vector<Vertex3>> polygons;
  int bitmaps = 0;
  int values = 0; // floats written into the buffer
};

Feedback captureFeedback(const std::function<void()>& draw);
