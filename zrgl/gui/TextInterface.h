#pragma once
// The capability of holding a text.

#include <string>

namespace zrGUI {

class TextInterface {
public:
  virtual std::string getText() const = 0;
  virtual void setText(const std::string& text) = 0;
  virtual ~TextInterface() = default;
};

} // namespace zrGUI
