#pragma once
// Helpers for 3-D scenes: spheres, axes, textured frusta, a tower and a box,
// a glow and a cube-mapped sky. Like the 2-D helpers they draw into the
// caller's matrices; each states the OpenGL state it leaves changed.

#include <GL/gl.h>
#include <GL/glu.h>

// Leaves the colour (r, g, b, a) current.
void drawSphere(float x, float y, float z, float r, float g, float b, float a, float radius,
                GLUquadric* quadric);

// drawArrow with its head over the last tenth.
void drawAxisArrow(double x0, double y0, double z0, double x1, double y1, double z1,
                   GLUquadric* quadric);

// Red x, green y and blue z arrows from -size to size. Leaves texturing,
// lighting and face culling off and the colour blue.
void drawAxes(float size, GLUquadric* quadric);

// The four side faces of a square frustum of half-width r0 at height z0 and
// r1 at z1, with texScale / r0 texture units per scene unit and the face
// normals tilted by `tilt` radians toward +z. No caps. r0 must not be 0.
void drawSquareFrustum(float r0, float r1, float texScale, float z0, float z1, float tilt);

// A square tower of half-width w and height about 1.2 l: shaft, flare, a rim
// with a recess, a spindle and a pyramid roof.
void drawTower(float w, float l);

// A textured box of edge `size` standing on the origin.
void drawBox(float size, float texRepeat);

// A fan of n triangles around (cx, cy) fading from (r, g, b, a) at the
// centre to transparent black at the rim; leaves the colour (0, 0, 0, 0).
// n <= 0 draws nothing and leaves the colour alone.
void drawGlow(float cx, float cy, float radius, int n, float r, float g, float b, float a);

// A sphere textured from the cube map, drawn without depth writes. Leaves the
// generation of the s, t and r texture coordinates enabled.
void drawSkySphere(GLUquadric* quadric, float radius, int detail, GLuint cubeMap);
