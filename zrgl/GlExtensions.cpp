/*
 * Looks up an extension name in a blank-separated list, either the current context's or one passed
 * in.
 */
#include "zrgl/GlExtensions.h"

#include <GL/gl.h>

#include <string_view>

bool extensionListHas(const char* list, const char* name) {
  const std::string_view wanted(name);
  if (wanted.empty() || wanted.find(' ') != std::string_view::npos || list == nullptr) return false;
  const std::string_view all(list);
  // A hit inside a longer name moves the search on by one character: for "GL_a" in "GL_ab GL_a"
  // the hit at 0 fails and the one at 6 counts.
  for (auto at = all.find(wanted); at != std::string_view::npos; at = all.find(wanted, at + 1)) {
    const auto end = at + wanted.size();
    const bool startsWord = at == 0 || all[at - 1] == ' ';
    const bool endsWord = end == all.size() || all[end] == ' ';
    if (startsWord && endsWord) return true;
  }
  return false;
}

bool isExtensionSupported(const char* name) {
  const std::string_view wanted(name);
  // Tested before glGetString, so these names are refused without a context.
  if (wanted.empty() || wanted.find(' ') != std::string_view::npos) return false;
  return extensionListHas(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}
