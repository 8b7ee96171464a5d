// The module's profiling mode, which `probeZnTime` switches for all sessions at once.
#pragma once

#include <atomic>
#include <cstdint>

namespace orv {

// How often each kernel call is repeated under measurement. 0: once, unmeasured.
extern std::atomic<uint32_t> gLoopCount;

// Measures the kernel calls between its construction and `stop`.
class KernelCallTimer {
 public:
  KernelCallTimer();

  // Adds the span to the module's sums and logs the timing message.
  void stop(const char* timingFormat, int line, uint32_t loops) const;

 private:
  uint64_t startTicks_;
  uint64_t startCycles_;
};

}  // namespace orv
