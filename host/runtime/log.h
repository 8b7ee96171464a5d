// What the three logging entries share. The optional two are a source each, so that a program can leave them out.
#pragma once

#include <cstdarg>

#include "host/runtime/inspect.h"

namespace orv::host {

void logFormatted(LogEntry entry, int level, const char* file, int line, const char* format, va_list arguments);

}  // namespace orv::host
