#pragma once
// How the screens draw into the scene: lines blended and smoothed, a body as
// a circle with a cross, and its speed as an arrow of capped length. The
// sizes are the caller's, in scene units.

#include <GL/glu.h>

#include <cstddef>

// Values of one body in a state vector: x, y, vx, vy.
inline constexpr std::size_t valuesPerBody = 4;

// Blended, smoothed lines of `width` pixels for the life of the scope; then
// lines are 1 pixel wide again, neither smoothed nor blended.
class SmoothLines {
public:
  explicit SmoothLines(double width);
  ~SmoothLines();
  SmoothLines(const SmoothLines&) = delete;
  SmoothLines& operator=(const SmoothLines&) = delete;
};

// A circle of 16 segments and a cross of the same radius about (x, y).
void drawBodyMark(double x, double y, double radius);

// The arrow from (x, y) along (vx, vy) times `scale`, shortened to `cap`
// where it would be longer, its head from `headPos` of the way on.
void drawSpeedArrow(double x, double y, double vx, double vy, double scale, double cap,
                    GLUquadric* quadric, double headPos);
