#pragma once
// Owning handles of GLU and OpenGL objects; each releases its object when it
// goes, so it must go while the context that made it is still current.

#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>

struct QuadricDeleter {
  void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};

// A GLU quadric; null when GLU had no memory for one.
using GluQuadric = std::unique_ptr<GLUquadric, QuadricDeleter>;

// A quadric with smooth normals pointing outwards, as the drawing helpers expect.
GluQuadric makeQuadric();

// A block of consecutive display-list names from glGenLists.
class GlDisplayLists {
public:
  explicit GlDisplayLists(GLsizei count) : base(glGenLists(count)), count(count) {}
  GlDisplayLists(const GlDisplayLists&) = delete;
  GlDisplayLists& operator=(const GlDisplayLists&) = delete;
  ~GlDisplayLists() {
    if (base != 0) glDeleteLists(base, count);
  }

  // 0 when OpenGL could not reserve the block.
  GLuint first() const { return base; }
  GLsizei size() const { return count; }

private:
  GLuint base;
  GLsizei count;
};
