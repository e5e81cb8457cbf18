#pragma once
// Run-length encoded bitmap data (RLE8 and RLE4), read from the cursor into
// the picture. Pixels that the escapes skip keep the picture's fill colour.

#include "zrgl/image/ByteCursor.h"
#include "zrgl/image/RgbaImage.h"

#include <vector>

// bitsPerIndex is 8 or 4. Pixels past the end of a row are dropped. Throws
// MalformedInput when an index is outside the palette, a delta leaves the
// picture or the data end before the picture.
void decodeBmpRle(ByteCursor& in, int bitsPerIndex, const std::vector<ImagePixel>& palette,
                  RgbaImage& image);
