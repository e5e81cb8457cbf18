/*
 * Makes a GLU quadric and sets its normals, passing a null through.
 */
#include "zrgl/GlHandles.h"

GluQuadric makeQuadric() {
  GluQuadric quadric(gluNewQuadric());
  if (quadric) {
    gluQuadricNormals(quadric.get(), GLU_SMOOTH);
    gluQuadricOrientation(quadric.get(), GLU_OUTSIDE);
  }
  return quadric;
}
