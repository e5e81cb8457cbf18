/*
 * Builds 3-D shapes from GLU quadrics and from textured quads. The tower and the box share
 * drawSquareFrustum for their sides and add flat faces for what it leaves open; axes go through
 * drawArrow. Faces are emitted by one helper that expects an open GL_QUADS block, whereas
 * drawSquareFrustum opens its own and so must be called outside one.
 */
#include "zrgl/Drawing3D.h"

#include "zrgl/Drawing.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int sphereDetail = 32;
constexpr double axisHeadPos = 0.9;

struct Vertex {
  float x, y, z;
};

// One face: the normal, then four (texture coordinate, vertex) pairs.
void face(float nx, float ny, float nz, const float (&tex)[4][2], const Vertex (&v)[4]) {
  glNormal3f(nx, ny, nz);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(tex[i][0], tex[i][1]);
    glVertex3f(v[i].x, v[i].y, v[i].z);
  }
}

// A square of half-width h at height z facing along nz, texture repeated
// `repeat` times; the corners run counter-clockwise seen from +z.
void square(float h, float z, float nz, float repeat) {
  const float tex[4][2] = {{0, 0}, {repeat, 0}, {repeat, repeat}, {0, repeat}};
  face(0, 0, nz, tex, {{-h, -h, z}, {h, -h, z}, {h, h, z}, {-h, h, z}});
}

} // namespace

void drawSphere(float x, float y, float z, float r, float g, float b, float a, float radius,
                GLUquadric* quadric) {
  glPushMatrix();
  glTranslatef(x, y, z);
  glColor4f(r, g, b, a);
  gluSphere(quadric, radius, sphereDetail, sphereDetail);
  glPopMatrix();
}

void drawAxisArrow(double x0, double y0, double z0, double x1, double y1, double z1,
                   GLUquadric* quadric) {
  drawArrow(x0, y0, z0, x1, y1, z1, quadric, axisHeadPos);
}

void drawAxes(float size, GLUquadric* quadric) {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  // The arrow heads are cones without a base disc, so their insides can be seen from behind and
  // must not be culled.
  glDisable(GL_CULL_FACE);
  glColor3f(1, 0, 0);
  // With size 5 the arrow is 10 long, so its head starts at x = 4 and is 1 high.
  drawAxisArrow(-size, 0, 0, size, 0, 0, quadric);
  glColor3f(0, 1, 0);
  drawAxisArrow(0, -size, 0, 0, size, 0, quadric);
  glColor3f(0, 0, 1);
  drawAxisArrow(0, 0, -size, 0, 0, size, quadric);
}

void drawSquareFrustum(float r0, float r1, float texScale, float z0, float z1, float tilt) {
  const float dr = r1 - r0, dz = z1 - z0;
  // The length of a slanted corner edge, which moves by dr in both x and y; taking dr out once
  // leaves the height of the trapezoid face.
  const float edge = std::sqrt(dz * dz + 2 * dr * dr);
  const float slant = std::sqrt(edge * edge - dr * dr);
  const float ct = std::cos(tilt), st = std::sin(tilt);
  // Centres the narrower top edge over the bottom one so that the texture is not sheared. With r0
  // = 2, r1 = 1 and texScale = 2, the bottom runs from 0 to 4 and the top from 1 to 3.
  const float u1 = (r0 + r1) * texScale / r0, u2 = (r0 - r1) * texScale / r0;
  const float vTop = texScale * slant / r0;
  const float tex[4][2] = {{0, 0}, {2 * texScale, 0}, {u1, vTop}, {u2, vTop}};
  glBegin(GL_QUADS);
  face(ct, 0, st, tex, {{r0, -r0, z0}, {r0, r0, z0}, {r1, r1, z1}, {r1, -r1, z1}});
  face(0, ct, st, tex, {{r0, r0, z0}, {-r0, r0, z0}, {-r1, r1, z1}, {r1, r1, z1}});
  face(-ct, 0, st, tex, {{-r0, r0, z0}, {-r0, -r0, z0}, {-r1, -r1, z1}, {-r1, r1, z1}});
  face(0, -ct, st, tex, {{-r0, -r0, z0}, {r0, -r0, z0}, {r1, -r1, z1}, {-r1, -r1, z1}});
  glEnd();
}

void drawTower(float w, float l) {
  constexpr float pi = std::numbers::pi_v<float>;
  struct Section {
    float r0, r1, texScale, z0, z1, tilt;
  };
  // Texture density is texScale / r0, so w cancels out: 3.2 / 0.8 and 4 / 1 both give 4 units per
  // scene unit, and the shaft gets 5. A tilt of pi turns the inner wall's normals inward, and pi /
  // 2 points the rim's straight up. The roof's zero width is its r1, because r0 is a divisor; for
  // the same reason w must not be 0.
  const Section sections[] = {
      {0.8f * w, 0.8f * w, 3.2f * w, 0.9f * l, l, pi},       // inner wall of the recess
      {w, 0.8f * w, 4 * w, l, l, pi / 2},                    // rim
      {w, w, 4 * w, 0.8f * l, l, 0},                         // upper section
      {0.8f * w, w, 4 * w, 0.7f * l, 0.8f * l, -pi / 10},    // flare
      {0.8f * w, 0.8f * w, 4 * w, 0, 0.7f * l, 0},           // shaft
      {0.1f * w, 0.1f * w, 0.4f * w, 0.9f * l, 1.1f * l, 0}, // spindle
      {1.1f * w, 0, 0.2f * w, 1.1f * l, 1.2f * l, 0},        // roof
  };
  for (const Section& s : sections) drawSquareFrustum(s.r0, s.r1, s.texScale, s.z0, s.z1, s.tilt);
  glBegin(GL_QUADS);
  square(0.8f * w, 0.9f * l, 1, 2);  // floor of the recess
  square(1.1f * w, 1.1f * l, -1, 2); // underside of the roof
  glEnd();
}

void drawBox(float size, float texRepeat) {
  const float h = size / 2;
  const float tex[4][2] = {{0, 0}, {texRepeat, 0}, {texRepeat, texRepeat}, {0, texRepeat}};
  const Vertex corners[4] = {{-h, h, 0}, {h, h, 0}, {h, -h, 0}, {-h, -h, 0}};
  glPushMatrix();
  glBegin(GL_QUADS);
  face(0, 0, -1, tex, corners);
  glEnd();
  // Half of texRepeat, because a frustum's bottom edge spans 2 * texScale units; the sides then
  // repeat the texture as often as the top and bottom do. A size of 0 would make r0 zero.
  drawSquareFrustum(h, h, texRepeat / 2, 0, size, 0);
  // Lifts the shared corners, which lie at z = 0, to the top; the sides must be drawn before this,
  // since they carry their own heights.
  glTranslatef(0, 0, size);
  glBegin(GL_QUADS);
  face(0, 0, 1, tex, corners);
  glEnd();
  glPopMatrix();
}

void drawGlow(float cx, float cy, float radius, int n, float r, float g, float b, float a) {
  if (n <= 0) return;
  const double step = 2 * std::numbers::pi / n;
  for (int i = 0; i < n; ++i) {
    glBegin(GL_TRIANGLES);
    // Set again for each triangle, as the rim colour below replaces it. The fade comes from
    // interpolating between the two, so it needs smooth shading, and blending for the alpha to
    // count.
    glColor4f(r, g, b, a);
    glVertex2f(cx, cy);
    glColor4f(0, 0, 0, 0);
    glVertex2f(cx + radius * static_cast<float>(std::cos(i * step)),
               cy + radius * static_cast<float>(std::sin(i * step)));
    glVertex2f(cx + radius * static_cast<float>(std::cos((i + 1) * step)),
               cy + radius * static_cast<float>(std::sin((i + 1) * step)));
    glEnd();
  }
}

void drawSkySphere(GLUquadric* quadric, float radius, int detail, GLuint cubeMap) {
  glEnable(GL_TEXTURE_CUBE_MAP);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cubeMap);
  const GLenum coords[] = {GL_S, GL_T, GL_R};
  const GLenum generators[] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R};
  for (int i = 0; i < 3; ++i) {
    // Each plane picks out one object coordinate, so (s, t, r) equals the vertex position (x, y,
    // z), and the cube map is looked up by the direction from the sphere's centre.
    GLfloat plane[4] = {0, 0, 0, 0};
    plane[i] = 1;
    glTexGeni(coords[i], GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(coords[i], GL_OBJECT_PLANE, plane);
    glEnable(generators[i]);
  }
  // Without depth writes the sky cannot hide anything drawn after it, even objects farther away
  // than its radius.
  glDepthMask(GL_FALSE);
  gluSphere(quadric, radius, detail, detail);
  // Depth writes are switched on whatever their state was before the call.
  glDepthMask(GL_TRUE);
  glDisable(GL_TEXTURE_CUBE_MAP);
}
