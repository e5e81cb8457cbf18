#pragma once
// The start of a frame as the application makes it, for the screens drawn
// outside it: a white window, the depth buffer cleared, layers by z with the
// GUI's at equal depth, and the camera's view.

#include "zrgl/zrglOrthoCam.h"

#include <GL/gl.h>

inline void beginSceneFrame(zrglOrthoCam& camera) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  camera.apply(0);
}
