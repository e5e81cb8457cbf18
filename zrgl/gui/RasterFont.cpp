#include "zrgl/gui/RasterFont.h"

#include "zrgl/gui/RasterFontGlyphs.h"

#include <cstring>

namespace zrGUI {

namespace {

constexpr GLsizei listCount = 128;
constexpr GLfloat glyphAdvance = 10; // pixels between glyphs of drawString

// The first name of the shared block, 0 until it is built. The block is never
// released: the context that holds it is gone before the process ends.
GLuint sharedListBase = 0;

GLubyte glyphCode(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return code < firstGlyphCode || code > hollowBoxCode ? hollowBoxCode : code;
}

} // namespace

std::unique_ptr<Stamp> RasterFont::createStamp(char ch) {
  if (coloured) return std::make_unique<ColorRasterStamp>(ch, this);
  return std::make_unique<RasterStamp>(ch, this);
}

void RasterFont::setColor(float r, float g, float b) {
  red = r;
  green = g;
  blue = b;
}

void RasterFont::buildLists() {
  if (sharedListBase != 0) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1); // rows are single bytes
  sharedListBase = glGenLists(listCount);
  if (sharedListBase == 0) return; // no names left: the glyphs stay blank
  for (int i = 0; i < glyphCount; ++i) {
    glNewList(sharedListBase + firstGlyphCode + i, GL_COMPILE);
    glBitmap(glyphWidth, glyphHeight, 0, 0, glyphAdvance, 0, rasterGlyphs[i].data());
    glEndList();
  }
}

GLuint RasterFont::listBase() { return sharedListBase; }

// The raster position is set for every glyph, so the advance of the lists
// plays no part here; the caller's list base is restored.
void RasterFont::drawChar(int x, int y, char ch) {
  const GLubyte code = glyphCode(ch);
  buildLists();
  glPushAttrib(GL_LIST_BIT);
  glListBase(listBase());
  glRasterPos2i(x, y);
  glCallLists(1, GL_UNSIGNED_BYTE, &code);
  glPopAttrib();
}

void RasterFont::drawChar(int x, int y, char ch, float r, float g, float b) {
  glColor3f(r, g, b);
  drawChar(x, y, ch);
}

void RasterFont::drawString(const char* text) {
  buildLists();
  glPushAttrib(GL_LIST_BIT);
  glListBase(listBase());
  glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
  glPopAttrib();
}

void RasterFont::drawString(int x, int y, const char* text) {
  glRasterPos2i(x, y);
  drawString(text);
}

RasterStamp::RasterStamp(char ch, RasterFont* font) : ch(ch), font(font) {
  setSize(glyphWidth, glyphHeight);
}

// The raster position is the cell's bottom-left corner: in the GUI's pass,
// where y grows downwards, the glyph's bottom row lands on row y + 12.
void RasterStamp::drawAt(int x, int y) { font->drawChar(x, y + glyphHeight, ch); }

ColorRasterStamp::ColorRasterStamp(char ch, RasterFont* font)
    : RasterStamp(ch, font), red(font->red), green(font->green), blue(font->blue) {}

void ColorRasterStamp::drawAt(int x, int y) {
  font->drawChar(x, y + glyphHeight, ch, red, green, blue);
}

} // namespace zrGUI
