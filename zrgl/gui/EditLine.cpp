#include "zrgl/gui/EditLine.h"

#include "zrgl/gui/EditRules.h"

namespace zrGUI {

namespace {

// Codes that stand for a character of their own: the printable bytes. The
// control codes and the key codes beyond one byte (Shift is 304, the arrows
// 273 to 276) have none, and cutting them to a byte would type a stray
// character (Shift would type "0").
constexpr int firstPrintable = 32;
constexpr int deleteCode = 127;
constexpr int lastByte = 255;

bool hasCharacter(int key) { return firstPrintable <= key && key <= lastByte && key != deleteCode; }

} // namespace

EditLine::EditLine(const std::string& text, Font* font) : LineLabel("", font) {
  // While the object is still an EditLine the filter accepts everything, so
  // the initial text stays whole also in a subclass with a narrower filter.
  setFilteredText(text);
  addMouseListener(this);
  addKeyListener(this);
}

void EditLine::onMouse(Component* /*source*/, const MouseEvent& e) { applyEditPress(editing, e); }

void EditLine::onKey(Component* /*source*/, const KeyEvent& e) {
  if (!keyReachesText(editing, e)) return;
  std::string text = getText();
  if (e.key == KeyEvent::BACKSPACE) {
    if (text.empty()) return;
    text.pop_back();
  } else if (hasCharacter(e.key) && isAllowedChar(e.key)) {
    text.push_back(static_cast<char>(e.key));
  } else {
    return;
  }
  setText(text);
}

bool EditLine::isAllowedChar(int /*key*/) const { return true; }

void EditLine::setFilteredText(const std::string& text) {
  std::string kept;
  for (const char ch : text) {
    if (isAllowedChar(static_cast<unsigned char>(ch))) kept.push_back(ch);
  }
  setText(kept);
}

} // namespace zrGUI
