// The two kinds of message, and the routes by which they reach the runtime.
#pragma once

#include "runtime/runtime.h"

namespace orv {

inline constexpr char kSourceName[] = "ruvuzidoz_imp";

enum class LogLevel { Information = 2, Failure = 3, AllocationFailure = 4 };
enum class LogClass { Trace = 1, Timing = 2 };

// Formats a message itself, cut to 255 characters, for a runtime that takes only finished texts.
void log_fallback_printf(int level, int line, const char* format, ...);

void logPlain(LogLevel level, int line, const char* format, auto... arguments) {
  if (DRT_debug_v2) {
    DRT_debug_v2(static_cast<int>(level), kSourceName, line, format, arguments...);
  } else {
    log_fallback_printf(static_cast<int>(level), line, format, arguments...);
  }
}

// Dropped by a runtime that has `DRT_debug_v2` without `DRT_debug_runtime`.
void logRuntime(LogClass logClass, int line, const char* format, auto... arguments) {
  if (!DRT_debug_v2) {
    log_fallback_printf(32 + static_cast<int>(logClass), line, format, arguments...);
  } else if (DRT_debug_runtime) {
    DRT_debug_runtime(static_cast<int>(logClass), kSourceName, line, format, arguments...);
  }
}

}  // namespace orv
