#pragma once
// A loop participant that post-processes another's picture: the wrapped
// participant draws into an off-screen frame buffer whose colour lands in a
// rectangle texture, and that texture is then drawn over the whole target
// frame buffer (the window unless set otherwise) as one quad through the
// attached shader program, or unchanged without one. Events and time steps
// pass to the wrapped participant as they come.
//
// Build it once the window exists, wrap a participant with setGamePart
// (which sizes the frame buffer to it), attach a program and run its loop.

#include "zrgl/scene3d/GlName.h"
// GlName.h first: it brings the OpenGL header that must precede all others.
#include "zrgl/scene3d/Shader.h"
#include "zrgl/zrGamePart.h"

class zrGamePostProc : public zrGamePart {
public:
  zrGamePostProc();
  ~zrGamePostProc() override;

  // Wraps `part` (not owned), takes its size, quit flag and frame rate, and
  // builds the frame buffer for its size.
  void setGamePart(zrGamePart* part);
  // The program the picture is drawn through (not owned); null for none.
  void setProgram(ShaderProgram* shaderProgram) { program = shaderProgram; }
  // The frame buffer the picture goes to; 0 is the window.
  void setTargetFramebuffer(GLuint framebuffer) { targetFramebuffer = framebuffer; }

  void prepareFBO();
  void deleteFBO();

  // The three passes of a frame, in this order.
  void drawGamePart();
  void beginScreenPass();
  void drawScreenQuad();

  void handleEvent(SDL_Event* event) override;
  void draw() override;
  void update(double dt) override;

  zrGamePart* gamePart = nullptr;
  GLuint targetFramebuffer = 0;
  GlFramebuffer fbo;
  GlTexture colourTexture;    // width x height, the colour attachment
  GlRenderbuffer depthBuffer; // the depth attachment
  ShaderProgram* program = nullptr;
};
