#pragma once
// A component that shows a text as a row of stamps from a font.

#include "zrgl/gui/Component.h"
#include "zrgl/gui/Font.h"
#include "zrgl/gui/TextInterface.h"

#include <memory>
#include <string>
#include <vector>

namespace zrGUI {

// Holds one stamp per character of its text, rebuilt on every setText, and
// borrows its font, which must outlive it.
class Label : public Component, public TextInterface {
public:
  explicit Label(Font* font) : font_(font) {}

  // Sets `width` and `height` from the stamps.
  virtual void updateSize() = 0;
  std::string getText() const override { return text_; }
  // Replaces the text, rebuilds the stamps (also for an unchanged text) and
  // updates the size.
  void setText(const std::string& text) override;

  void clearStamps() { stamps_.clear(); }
  const std::vector<std::unique_ptr<Stamp>>& stamps() const { return stamps_; }
  Font* font() const { return font_; }

private:
  std::string text_;
  std::vector<std::unique_ptr<Stamp>> stamps_;
  Font* font_;
};

} // namespace zrGUI
