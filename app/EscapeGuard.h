#pragma once
// The last stop for an error that nothing else handled: it is logged, and
// the program ends with status 1 instead of dying without a word.

#include "zrgl/log/Logger.h"

#include <functional>

inline constexpr int escapedErrorStatus = 1;

// Runs `body` and returns its status; whatever it throws is logged at ERROR
// under the method "main" and gives escapedErrorStatus.
int runLogged(const Logger& log, const std::function<int()>& body);
