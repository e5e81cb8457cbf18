/*
 * Draws a panel tree in a 2-D pixel pass, then puts back the matrices and capabilities it changed.
 */
#include "zrgl/gui/OGLRootPanel.h"

#include <GL/gl.h>

namespace zrGUI {

namespace {

// Records whether a capability is enabled and puts it back when it goes.
class KeepCapability {
public:
  explicit KeepCapability(GLenum capability)
      : capability(capability), wasEnabled(glIsEnabled(capability)) {}
  // Not copyable, since each copy would restore the capability again when it is destroyed.
  KeepCapability(const KeepCapability&) = delete;
  KeepCapability& operator=(const KeepCapability&) = delete;
  ~KeepCapability() { set(wasEnabled); }

  void set(bool on) const {
    if (on)
      glEnable(capability);
    else
      glDisable(capability);
  }

private:
  GLenum capability;
  bool wasEnabled;
};

void pushPixelMatrices(int width, int height) {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Passing height as the bottom and 0 as the top makes y grow downwards: with height 600, y = 0
  // is the top edge and y = 600 the bottom.
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

void popMatrices() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  // Model-view is popped last so that it is the matrix left selected.
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

} // namespace

void OGLRootPanel::render() {
  pushPixelMatrices(getWidth(), getHeight());
  {
    // The guards record the old states before anything is set, and restore them when the inner
    // block ends.
    const KeepCapability depth(GL_DEPTH_TEST), lighting(GL_LIGHTING), texturing(GL_TEXTURE_2D);
    depth.set(depthTest);
    lighting.set(false);
    texturing.set(false);
    draw();
  }
  popMatrices();
}

} // namespace zrGUI
