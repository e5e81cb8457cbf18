#pragma once
// The glyphs of the 8 x 13 raster font for the character codes 32 to 127.
//
// Glyph i is code 32 + i. Each is 13 rows of one byte, bottom row first; bit
// 7 is the leftmost pixel. Rows 0 and 1 hold the descenders, letters and
// digits stand on row 2 and capitals reach row 12. Code 127 is a hollow box,
// which also stands for every code the font has no glyph for.

#include <array>
#include <cstdint>

namespace zrGUI {

inline constexpr int glyphWidth = 8;
inline constexpr int glyphHeight = 13;
inline constexpr int firstGlyphCode = 32;
inline constexpr int glyphCount = 96;
inline constexpr int hollowBoxCode = 127;

using GlyphRows = std::array<std::uint8_t, glyphHeight>;

extern const std::array<GlyphRows, glyphCount> rasterGlyphs;

} // namespace zrGUI
