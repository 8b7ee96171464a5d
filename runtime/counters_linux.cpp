#include <time.h>

#include "runtime/counters.h"

namespace orv {
namespace {

uint64_t readNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

uint64_t readTimer() { return readNanoseconds() * 12 / 625; }

// Where a program may not read the cycle counter, the processor passes for one of 1 GHz.
uint64_t readCycleCounter() {
#ifdef __x86_64__
  return __builtin_ia32_rdtsc();
#else
  return readNanoseconds();
#endif
}

}  // namespace orv
