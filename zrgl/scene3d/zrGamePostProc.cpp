/*
 * Draws a game part into an off-screen frame buffer and then shows the picture on a quad that
 * fills the viewport, through a shader program if one is set. setGamePart copies the part's size
 * and builds the buffer to match, draw runs the two passes in order, and events and updates go on
 * to the part unchanged. The buffers and the colour texture are owned handles, so their OpenGL
 * context must be current when they are rebuilt or destroyed.
 */
#include "zrgl/scene3d/zrGamePostProc.h"

namespace {
// Under identity matrices and the default depth range this becomes depth 0.25, nearer than a
// buffer cleared to 1.
constexpr float quadDepth = -0.5f; // in clip coordinates
constexpr GLint textureUnit = 0;
constexpr const char* textureUniform = "texture";
} // namespace

zrGamePostProc::zrGamePostProc() { log = Logger::forClass("zrGamePostProc"); }

zrGamePostProc::~zrGamePostProc() {
  log.log(Logger::DEBUG, "destructor", "Deleting FBO...");
  deleteFBO();
}

void zrGamePostProc::setGamePart(zrGamePart* part) {
  gamePart = part;
  // The part must not be null, and its size has to be copied before prepareFBO, which allocates
  // both attachments from it.
  width = part->width;
  height = part->height;
  quitFlag = part->quitFlag;
  targetFps = part->targetFps;
  // Half a frame time: a target of 60 gives 1 / 120, about 0.0083.
  minDt = 1.0f / (2.0f * static_cast<float>(targetFps));
  maxDt = 0.25f;
  deleteFBO();
  prepareFBO();
}

void zrGamePostProc::prepareFBO() {
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  colourTexture = makeTexture();
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, colourTexture.get());
  glTexParameterf(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameterf(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);

  GLuint name = 0;
  glGenRenderbuffersEXT(1, &name);
  depthBuffer = GlRenderbuffer(name);
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, name);
  glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT, width, height);

  glGenFramebuffersEXT(1, &name);
  fbo = GlFramebuffer(name);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, name);
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB,
                            colourTexture.get(), 0);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                               depthBuffer.get());
  if (glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT)
    log.info("prepareFBO", "frame buffer created and prepared");
  else
    log.error("prepareFBO", "status != GL_FRAMEBUFFER_COMPLETE_EXT");
  if (glGetError() == GL_NO_ERROR) log.info("prepareFBO", "prepared, no OpenGL errors");

  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

void zrGamePostProc::deleteFBO() {
  // The frame buffer goes first, so neither attachment is deleted while it is still attached.
  fbo.reset();
  depthBuffer.reset();
  colourTexture.reset();
}

void zrGamePostProc::drawGamePart() {
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo.get());
  if (gamePart) gamePart->draw();
}

void zrGamePostProc::beginScreenPass() {
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, targetFramebuffer);
  glClearColor(1, 0, 0, 1); // what the quad leaves uncovered shows red
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  if (program)
    program->use();
  else
    glUseProgram(0);
}

// Rectangle textures take their coordinates in pixels.
void zrGamePostProc::drawScreenQuad() {
  // What the wrapped participant left switched on must not tint the picture.
  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, colourTexture.get());
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // glUniform1i acts on the current program, so beginScreenPass must have run before. A program
  // without this uniform gives location -1, which OpenGL ignores.
  if (program && program->loaded)
    glUniform1i(glGetUniformLocation(program->program.get(), textureUniform), textureUnit);
  // This expects the modelview matrix to be the current one on entry. With both matrices at
  // identity, corners at -1 and 1 land on the viewport's edges; neither matrix is restored
  // afterwards.
  glLoadIdentity();
  glColor3f(1, 1, 1);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  auto w = static_cast<float>(width), h = static_cast<float>(height);
  glBegin(GL_QUADS);
  // Row 0 of the texture is the bottom of the picture, so t = 0 goes with y = -1 and t = h with y
  // = 1.
  glTexCoord2f(0, h), glVertex3f(-1, 1, quadDepth);
  glTexCoord2f(0, 0), glVertex3f(-1, -1, quadDepth);
  glTexCoord2f(w, 0), glVertex3f(1, -1, quadDepth);
  glTexCoord2f(w, h), glVertex3f(1, 1, quadDepth);
  glEnd();
  glPopAttrib();
  // beginScreenPass enabled this target before the attributes were pushed, so the pop does not
  // switch it off.
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  // The next frame's wrapped participant draws with the fixed pipeline.
  glUseProgram(0);
}

void zrGamePostProc::draw() {
  drawGamePart();
  beginScreenPass();
  drawScreenQuad();
}

void zrGamePostProc::handleEvent(SDL_Event* event) {
  if (gamePart) gamePart->handleEvent(event);
}

void zrGamePostProc::update(double dt) {
  if (gamePart) gamePart->update(dt);
}
