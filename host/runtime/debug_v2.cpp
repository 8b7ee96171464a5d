/*
 * Passes a printf-style message on to logFormatted as a DebugV2 entry, with its level unchanged.
 */
#include "host/runtime/log.h"

void DRT_debug_v2(int level, const char* file, int line, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  orv::host::logFormatted(orv::host::LogEntry::DebugV2, level, file, line, format, arguments);
  va_end(arguments);
}
