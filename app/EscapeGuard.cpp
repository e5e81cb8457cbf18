#include "app/EscapeGuard.h"

#include <exception>
#include <string>

int runLogged(const Logger& log, const std::function<int()>& body) {
  try {
    return body();
  } catch (int code) {
    log.error("main", "unexpected error code " + std::to_string(code));
  } catch (const std::exception& error) {
    std::string text = error.what();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    log.error("main", "unexpected error: " + text);
  } catch (...) {
    log.error("main", "unexpected error");
  }
  return escapedErrorStatus;
}
