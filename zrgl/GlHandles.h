#pragma once
// An owning handle of a GLU quadric; it releases the quadric when it goes, so
// it must go while the context that made it is still current.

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
