#pragma once
// Simple shapes drawn with immediate-mode calls into the caller's matrices,
// colour, line width and blend state, and the HSV colour conversion. None of
// them changes the projection, the viewport or the matrix mode; those that
// move the origin restore the model-view matrix. None may be called inside an
// open glBegin. The 3-D helpers are in Drawing3D.h.

#include <GL/glu.h>

#include <vector>

// A line from p0 to p1 and a cone of 16 slices whose tip lies on p1; the cone
// starts at the fraction headPos of the way and its base radius is a fifth of
// its height. An arrow of zero length (or with a coordinate that is not a
// number) draws nothing.
void drawArrow(double x0, double y0, double z0, double x1, double y1, double z1,
               GLUquadric* quadric, double headPos);

// Two lines through the origin, each of half-length s.
void drawCross(float s);

// A circle of radius r about the origin as n separate segments, each in a
// GL_LINES block of its own; n <= 0 draws nothing.
void drawCircle(float r, int n);

// The open path through (xs[i], ys[i]) over the shorter of the two vectors, as
// one GL_LINES block of separate segments; fewer than two points issue no call.
void drawPolyline(std::vector<double> xs, std::vector<double> ys);

// The same path closed by a second block with the segment back to the start.
void drawClosedPolyline(const std::vector<double>& xs, const std::vector<double>& ys);

// h in degrees, s and v in [0, 1]. A hue of -60 or less leaves the outputs as
// they were; hues of 360 and more wrap around the circle.
void hsvToRgb(float h, float s, float v, float* r, float* g, float* b);
