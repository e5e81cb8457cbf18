#pragma once
// The toolkit's font: 8 x 13 bitmap glyphs drawn with OpenGL display lists.
// Every font of the process shares one block of 128 lists, built when the
// first glyph is drawn and kept until the process ends; list base + code
// holds the glyph of that code, for the codes 32 to 127. The lists belong to
// the context that is current when they are built, which is the program's
// one context for its whole run. Building a font touches no OpenGL state.

#include "zrgl/gui/Font.h"

#include <GL/gl.h>

#include <memory>

namespace zrGUI {

class RasterFont : public Font {
public:
  RasterFont() : Font("RasterFont") {}

  // A plain stamp, or with `coloured` set one that draws in the font's colour
  // of the moment.
  std::unique_ptr<Stamp> createStamp(char ch) override;
  void setColor(float r, float g, float b);

  // Builds the shared lists unless they exist; needs a current context. It
  // leaves the pixel unpack alignment at 1.
  static void buildLists();
  // The first name of the shared block; 0 until it is built.
  static GLuint listBase();

  // One glyph with its bottom-left corner on the raster position (x, y), in
  // the current colour. Codes without a glyph (below 32, 128 and above) draw
  // the hollow box.
  static void drawChar(int x, int y, char ch);
  // The same in the colour (r, g, b), which stays current afterwards.
  static void drawChar(int x, int y, char ch, float r, float g, float b);
  // A whole string from the current raster position, glyphs 10 pixels apart;
  // codes without a glyph draw nothing and do not advance.
  static void drawString(const char* text);
  static void drawString(int x, int y, const char* text);

  float red = 1.0f;
  float green = 1.0f;
  float blue = 1.0f;
  bool coloured = false;
};

// One character of a label: an 8 x 13 cell whose top-left pixel is the point
// given to drawAt, drawn in the colour current at that moment.
class RasterStamp : public Stamp {
public:
  RasterStamp(char ch, RasterFont* font);
  void drawAt(int x, int y) override;

  char ch;
  RasterFont* font; // not owned
};

// A stamp with a colour of its own, copied from its font when it was made.
class ColorRasterStamp : public RasterStamp {
public:
  ColorRasterStamp(char ch, RasterFont* font);
  void drawAt(int x, int y) override;

  float red, green, blue;
};

} // namespace zrGUI
