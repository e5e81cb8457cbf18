/*
 * Sorts what escapes the body by its type, so that the log line carries the number or text the
 * error holds, if any.
 */
#include "app/EscapeGuard.h"

#include "app/modes/ErrorText.h"

#include <exception>
#include <string>

int runLogged(const Logger& log, const std::function<int()>& body) {
  try {
    return body();
  } catch (int code) {
    log.error("main", "unexpected error code " + std::to_string(code));
  } catch (const std::exception& error) {
    log.error("main", "unexpected error: " + errorText(error));
  } catch (...) {
    log.error("main", "unexpected error");
  }
  return escapedErrorStatus;
}
