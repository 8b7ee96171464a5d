// What the module takes from the DSP runtime. The process that loads the module supplies these symbols.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/power_request.h"

#pragma GCC visibility push(default)
extern "C" {

// A runtime may lack any of the logging entries, whose address is then null.
[[gnu::weak]] void DRT_debug_v2(int level, const char* file, int line, const char* format, ...);
[[gnu::weak]] void DRT_debug_runtime(int messageClass, const char* file, int line, const char* format, ...);
[[gnu::weak]] void DRT_debug(const char* message, int level, const char* file, int line);

// Returns 0 if the request is accepted.
int32_t DRT_power_set(uint32_t context, const orv::PowerRequest* request);

// Returns null if there is no room. Blocks are aligned to 8 bytes at least.
void* __wrap_malloc(size_t bytes);
void __wrap_free(void* block);
}
#pragma GCC visibility pop
