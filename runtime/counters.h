// The processor's two free-running counters. Each platform builds one source that defines them into the module.
#pragma once

#include <cstdint>

namespace orv {

// Counts 19.2 million ticks a second.
uint64_t readTimer();
uint64_t readCycleCounter();

constexpr uint64_t ticksToMicroseconds(uint64_t ticks) { return ticks * 10 / 192; }

}  // namespace orv
