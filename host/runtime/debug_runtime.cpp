/*
 * Passes a printf-style message on to logFormatted as a DebugRuntime entry, with messageClass as
 * its level.
 */
#include "host/runtime/log.h"

void DRT_debug_runtime(int messageClass, const char* file, int line, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  orv::host::logFormatted(orv::host::LogEntry::DebugRuntime, messageClass, file, line, format, arguments);
  va_end(arguments);
}
