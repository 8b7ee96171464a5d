#include "frame/log.h"

#include <cstdarg>
#include <cstdio>

namespace orv {

void log_fallback_printf(int level, int line, const char* format, ...) {
  if (!DRT_debug) return;
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  DRT_debug(text, level, kSourceName, line);
}

}  // namespace orv
