#pragma once
// A font of 8 x 13 cells, the raster font's, whose stamps record where they
// are drawn instead of drawing, so that widget logic is tested without a
// window.

#include "zrgl/gui/Font.h"

#include <memory>
#include <vector>

namespace zrGUI::fakes {

struct DrawnGlyph {
  char ch;
  int x;
  int y;
  bool operator==(const DrawnGlyph&) const = default;
};

class RecordingFont : public Font {
public:
  static constexpr int CELL_WIDTH = 8;
  static constexpr int CELL_HEIGHT = 13;

  RecordingFont() : Font("Recording") {}
  std::unique_ptr<Stamp> createStamp(char ch) override;

  std::vector<DrawnGlyph> drawn;
  int liveStamps = 0;
  int createdStamps = 0;
};

class RecordingStamp : public Stamp {
public:
  RecordingStamp(char ch, RecordingFont& font) : ch(ch), font(font) {
    setSize(RecordingFont::CELL_WIDTH, RecordingFont::CELL_HEIGHT);
    ++font.liveStamps;
    ++font.createdStamps;
  }
  RecordingStamp(const RecordingStamp&) = delete;
  RecordingStamp& operator=(const RecordingStamp&) = delete;
  ~RecordingStamp() override { --font.liveStamps; }
  void drawAt(int x, int y) override { font.drawn.push_back({ch, x, y}); }

private:
  char ch;
  RecordingFont& font;
};

inline std::unique_ptr<Stamp> RecordingFont::createStamp(char ch) {
  return std::make_unique<RecordingStamp>(ch, *this);
}

} // namespace zrGUI::fakes
