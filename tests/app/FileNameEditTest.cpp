/*
 * Checks the character filter of a file-name field in two ways: by asking isAllowedChar directly,
 * and by sending key events to a field that a mouse press has put into editing.
 */
#include "app/OGLFileNameEdit.h"

#include "zrgl/gui/RasterFont.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(FileNameEdit, TakesOnlyTheCharactersOfAPlainFileName) {
  zrGUI::RasterFont font;
  const OGLFileNameEdit field("", &font);
  constexpr std::string_view punctuation = " ()+-./[]_{}";
  // The range goes past both ends of char. The bounds on c are tested before the cast, since 296
  // could otherwise wrap to 40, which is '('.
  for (int c = -300; c < 400; ++c) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    const bool allowed =
        letterOrDigit ||
        (c > 0 && c < 128 && punctuation.find(static_cast<char>(c)) != std::string_view::npos);
    EXPECT_EQ(field.isAllowedChar(c), allowed) << c;
  }
}

TEST(FileNameEdit, TypedKeysFollowTheFilterButTheFirstTextStaysWhole) {
  zrGUI::RasterFont font;
  OGLFileNameEdit field("a:b~", &font);
  EXPECT_EQ(field.getText(), "a:b~");
  EXPECT_EQ(field.background, (zrGUI::Rgba{0, 0, 0, 1}));
  EXPECT_EQ(field.editingBackground, (zrGUI::Rgba{0, 0.5f, 0, 1}));
  field.setText("");
  const auto typeKey = [&field](int key) { field.onKey(&field, zrGUI::KeyEvent(key, true)); };
  typeKey('x'); // not editing yet
  EXPECT_EQ(field.getText(), "");
  field.onMouse(&field, zrGUI::MouseEvent(1, 1, zrGUI::MouseEvent::LEFT, 1, true));
  typeKey(zrGUI::KeyEvent::BACKSPACE);
  // Five of the ten keys pass. The colon, backslash, tilde, 9 and 300 are dropped.
  for (const int key : std::initializer_list<int>{'a', ':', 'b', '\\', '.', '~', ' ', 'Z', 9, 300})
    typeKey(key);
  EXPECT_EQ(field.getText(), "ab. Z");
  typeKey(zrGUI::KeyEvent::BACKSPACE);
  typeKey(zrGUI::KeyEvent::RETURN);
  EXPECT_EQ(field.getText(), "ab. ");
  EXPECT_FALSE(field.editing);
}

} // namespace
