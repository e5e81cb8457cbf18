// Shader programs loaded from shaders/ and the post-processing participant
// drawing a wrapped participant through them, read back from the window.

#include "tests/zrgl/scene3d/SceneWindow.h"
#include "zrgl/scene3d/Shader.h"
#include "zrgl/scene3d/zrGamePostProc.h"

#include <filesystem>
#include <fstream>

namespace {
// Passes the texture coordinate on and applies the fixed-function matrices, so the caller's
// projection and modelview still place the picture.
const char* const INVERT_VERT = R"(#version 120
void main() {
  gl_TexCoord[0] = gl_MultiTexCoord0;
  gl_Position = ftransform();
}
)";
// Rectangle textures are addressed in pixels rather than from 0 to 1, hence sampler2DRect and its
// extension. Colour is inverted and alpha is kept.
const char* const INVERT_FRAG = R"(#version 120
#extension GL_ARB_texture_rectangle : require
uniform sampler2DRect texture;
void main() {
  vec4 c = texture2DRect(texture, gl_TexCoord[0].st);
  gl_FragColor = vec4(1.0 - c.rgb, c.a);
}
)";

void writeShader(const std::string& file, const std::string& text) {
  std::filesystem::create_directories(ShaderProgram::folder);
  // The folder and file name are joined as they are, so the folder has to end in a slash. The
  // stream is a temporary that closes at the end of the statement, so the text is on disk before a
  // test loads it.
  std::ofstream(std::string(ShaderProgram::folder) + file) << text;
}

class ShaderTest : public SceneWindowTest {
protected:
  void SetUp() override {
    SceneWindowTest::SetUp();
    writeShader("invert.vert", INVERT_VERT);
    writeShader("invert.frag", INVERT_FRAG);
  }
};

TEST_F(ShaderTest, LoadsAndLinksANamedPair) {
  ShaderProgram program;
  ASSERT_TRUE(program.load("invert"));
  EXPECT_TRUE(program.loaded);
  EXPECT_EQ(program.name, "invert");
  EXPECT_EQ(program.fragmentShader.path, "shaders/invert.frag");
  EXPECT_EQ(program.vertexShader.path, "shaders/invert.vert");
  EXPECT_TRUE(glIsProgram(program.program.get()));
  // Capturing starts after load, so the exact comparison below covers only what the two log
  // functions print.
  testing::internal::CaptureStdout();
  printShaderInfoLog(program.vertexShader.shader.get());
  printProgramInfoLog(program.program.get());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Log: OK\nInfo Log: OK\n");
}

TEST_F(ShaderTest, MissingCompileAndLinkFailuresLeaveItUnloaded) {
  writeShader("broken.vert", INVERT_VERT);
  // The missing semicolon after vec4(1.0) makes this fragment shader fail to compile.
  writeShader("broken.frag", "#version 120\nvoid main() { gl_FragColor = vec4(1.0) }\n");
  // This one compiles, but a vertex shader without main cannot be linked, so the failure shows up
  // one stage later than for the broken pair.
  writeShader("nomain.vert", "#version 120\nvoid helper() {}\n");
  writeShader("nomain.frag", INVERT_FRAG);
  struct Case {
    const char* name;
    const char* printed;
  } cases[] = {{"blur", ""},
               {"broken", "DEBUG printShaderInfoLog"},
               {"nomain", "DEBUG printProgramInfoLog"}};
  // No files are written for "blur", so it stands for the missing pair. Its empty printed text is
  // found in any output, which leaves the "not loaded" message as the real check on what it
  // prints.
  for (const Case& c : cases) {
    ShaderProgram program;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(program.load(c.name)) << c.name;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(c.printed), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("DEBUG Shader program='") + c.name + "' not loaded"),
              std::string::npos)
        << out;
    EXPECT_EQ(program.name, c.name); // stored before anything is read
    EXPECT_FALSE(program.loaded) << c.name;
    EXPECT_FALSE(program.program) << c.name;
    program.use(); // not loaded: the fixed pipeline
    // Starts at -1 so that a query that stores nothing cannot pass for program 0.
    GLint current = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);
  }
}

TEST_F(ShaderTest, EmptyFileIsReadAndSubmittedButDoesNotCompile) {
  writeShader("empty.frag", "");
  Shader shader;
  // Old text is put in first to show that load replaces the source even when the file is empty.
  shader.source = "old";
  // A true result means that the file was read and submitted. Whether it compiled is a separate
  // question, answered by compiled().
  EXPECT_TRUE(shader.load("shaders/empty.frag", GL_FRAGMENT_SHADER));
  EXPECT_EQ(shader.source, "");
  EXPECT_TRUE(shader.shader);
  EXPECT_FALSE(shader.compiled());
  Shader missing;
  EXPECT_FALSE(missing.load("shaders/none.frag", GL_FRAGMENT_SHADER));
  EXPECT_FALSE(missing.compiled());
}

// Draws the left half of its area in one colour and the right in another.
class TwoColours : public zrGamePart {
public:
  TwoColours(int w, int h) { width = w, height = h; }
  void handleEvent(SDL_Event* event) override { lastEvent = event->type; }
  void update(double dt) override { lastDt = dt; }
  void draw() override {
    // Viewport and both matrices are set here on every draw, so the picture does not depend on
    // what the wrapper or an earlier frame left behind.
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The area is two units wide and one high, so the two quads meet at x = 1, the middle of the
    // width.
    glOrtho(0, 2, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glColor3ub(LEFT[0], LEFT[1], LEFT[2]);
    glVertex2f(0, 0), glVertex2f(1, 0), glVertex2f(1, 1), glVertex2f(0, 1);
    glColor3ub(RIGHT[0], RIGHT[1], RIGHT[2]);
    glVertex2f(1, 0), glVertex2f(2, 0), glVertex2f(2, 1), glVertex2f(1, 1);
    glEnd();
  }
  static constexpr Rgb LEFT{200, 50, 10}, RIGHT{20, 120, 240};
  // Both fields start at -1, a value that no test sends, so it means that nothing has arrived yet.
  int lastEvent = -1;
  double lastDt = -1;
};

// The subtraction is done in int, so each result is cast back to a byte; LEFT {200, 50, 10}
// becomes {55, 205, 245}.
Rgb inverted(Rgb c) {
  return {static_cast<std::uint8_t>(255 - c[0]), static_cast<std::uint8_t>(255 - c[1]),
          static_cast<std::uint8_t>(255 - c[2])};
}

TEST_F(ShaderTest, WrappedPictureComesOutInvertedFrameAfterFrame) {
  TwoColours part(SIDE, SIDE);
  ShaderProgram invert;
  ASSERT_TRUE(invert.load("invert"));
  zrGamePostProc post;
  post.setGamePart(&part);
  post.setProgram(&invert);
  // The second pass shows that the state left by the first draw does not spoil the next one.
  for (int frame = 0; frame < 2; ++frame) {
    post.draw();
    Pixels p = read();
    // The checked columns stop at SIDE / 2 - 2 on the left and resume at SIDE / 2 + 1 on the
    // right, so a small shift of the colour edge does not fail the test.
    EXPECT_EQ(p.countNot(inverted(TwoColours::LEFT), 0, 0, SIDE / 2 - 2, SIDE - 1), 0) << frame;
    EXPECT_EQ(p.countNot(inverted(TwoColours::RIGHT), SIDE / 2 + 1, 0, SIDE - 1, SIDE - 1), 0)
        << frame;
  }
}

TEST_F(ShaderTest, WithoutAProgramThePicturePassesUnchanged) {
  TwoColours part(SIDE, SIDE);
  zrGamePostProc post;
  post.setGamePart(&part);
  post.draw();
  Pixels p = read();
  EXPECT_EQ(p.countNot(TwoColours::LEFT, 0, 0, SIDE / 2 - 2, SIDE - 1), 0);
  EXPECT_EQ(p.countNot(TwoColours::RIGHT, SIDE / 2 + 1, 0, SIDE - 1, SIDE - 1), 0);
}

TEST_F(ShaderTest, FrameBufferTakesTheWrappedSizeAndIsDeletedOnce) {
  TwoColours small(40, 24), large(SIDE, SIDE);
  // A rate other than 60, so that the minDt check below shows the wrapper keeping 1/60 instead of
  // taking 1/30 from its part.
  small.targetFps = 30;
  // Held by pointer so that the test can destroy it at a chosen moment and look at the OpenGL
  // names afterwards.
  auto post = std::make_unique<zrGamePostProc>();
  post->setGamePart(&small);
  EXPECT_EQ(post->width, 40);
  EXPECT_FLOAT_EQ(post->minDt, 1.0f / 60);
  // The names are copied as plain numbers because the next setGamePart replaces the objects that
  // own them.
  GLuint firstTexture = post->colourTexture.get(), firstFbo = post->fbo.get();
  // The size queries read whichever texture is bound to this target, so the texture is bound first
  // and released again afterwards.
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, firstTexture);
  GLint w = 0, h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_RECTANGLE_ARB, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_RECTANGLE_ARB, 0, GL_TEXTURE_HEIGHT, &h);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 24);
  glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);

  post->setGamePart(&large);
  GLuint texture = post->colourTexture.get(), fbo = post->fbo.get();
  EXPECT_TRUE(glIsTexture(texture));
  // The old names are gone, unless OpenGL handed them out again.
  if (firstTexture != texture) {
    EXPECT_FALSE(glIsTexture(firstTexture));
  }
  if (firstFbo != fbo) {
    EXPECT_FALSE(glIsFramebufferEXT(firstFbo));
  }
  testing::internal::CaptureStdout();
  post.reset();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Deleting FBO..."), std::string::npos);
  // The test still has its context here, so it can ask OpenGL whether the destructor really
  // deleted both names.
  EXPECT_FALSE(glIsTexture(texture));
  EXPECT_FALSE(glIsFramebufferEXT(fbo));
}

TEST_F(ShaderTest, RunsItsLoopUntilAskedToQuit) {
  struct Quitting : TwoColours {
    using TwoColours::TwoColours;
    void update(double) override {
      // quit is called from inside the loop, during the third update. The count of exactly 3
      // afterwards shows that run starts no further step.
      if (++frames == 3) owner->quit();
    }
    zrGamePart* owner = nullptr;
    int frames = 0;
  } part(SIDE, SIDE);
  zrGamePostProc post;
  post.setGamePart(&part);
  // The part needs its owner before run starts, since update calls through this pointer on the
  // third step.
  part.owner = &post;
  // Turns the frame limit off for this run, where only the number of steps matters.
  post.limitFps = false;
  post.run();
  EXPECT_EQ(part.frames, 3);
}

TEST_F(ShaderTest, EventsAndStepsReachTheWrappedParticipantOnly) {
  TwoColours part(SIDE, SIDE);
  zrGamePostProc post;
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  post.handleEvent(&event); // nothing wrapped yet: dropped
  post.update(0.5);
  EXPECT_EQ(part.lastEvent, -1);
  post.setGamePart(&part);
  post.handleEvent(&event);
  post.update(0.25);
  EXPECT_EQ(part.lastEvent, SDL_KEYDOWN);
  // 0.25 is exact in binary, so the step can be compared for equality.
  EXPECT_EQ(part.lastDt, 0.25);
  testing::internal::CaptureStdout();
  { zrGamePostProc unused; }
  // A wrapper that was never given a part prints the message as well when it is destroyed.
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Deleting FBO..."), std::string::npos);
}
} // namespace
