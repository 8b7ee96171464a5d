#include "frame/profiling.h"

#include "frame/log.h"
#include "frame/method.h"
#include "runtime/counters.h"

namespace orv {

constinit std::atomic<uint32_t> gLoopCount = 0;

namespace {

// The sums of all measured spans since the last reset, in cycles and in microseconds.
constinit std::atomic<uint64_t> gOrvCycles = 0;
constinit std::atomic<uint64_t> gOrvTime = 0;

constexpr uint32_t kResetCommand = 0;

// Readers of the log know these messages by their line numbers, so the numbers are fixed.
constexpr int kEstimateLine = 196, kEstimatedLine = 208, kResetLine = 219;

struct Span {
  uint64_t cycles;
  uint64_t microseconds;
};

// The cycle counter is read inside the timer's window.
Span spanSince(uint64_t startTicks, uint64_t startCycles) {
  const uint64_t cycles = readCycleCounter() - startCycles;
  return {cycles, ticksToMicroseconds(readTimer()) - ticksToMicroseconds(startTicks)};
}

Status probeTime(SessionHandle, uint32_t profileCmd, int32_t loops, uint64_t* funcResult) {
  gLoopCount = loops > 0 ? loops : 0;
  if (profileCmd == kResetCommand) {
    gOrvCycles = 0;
    gOrvTime = 0;
    logRuntime(LogClass::Timing, kResetLine,
               "dyn orvProbeZnTime Initializing vars;  gOrvCycles = %d Cycles, timeTaken = %d usec", 0, 0);
  }
  *funcResult = gOrvTime;
  return StatusOk;
}

Status estimateClock(SessionHandle, uint64_t* dspClk) {
  logPlain(LogLevel::Information, kEstimateLine,
           "PRM is not available for getting Zn clk, so Estimate using busy loop running on Zn");
  const uint64_t startTicks = readTimer();
  const uint64_t startCycles = readCycleCounter();
  for (int pass = 0; pass < 10000; ++pass) {
    readTimer();
    readCycleCounter();
  }
  const Span span = spanSince(startTicks, startCycles);
  *dspClk = span.cycles * 1'000'000 / (span.microseconds + 1);
  logPlain(LogLevel::Information, kEstimatedLine, "ruvuzidoz_orvZnGetClk ZnDSP-clk Estimated =%lld Hz",
           static_cast<long long>(*dspClk));
  return StatusOk;
}

}  // namespace

KernelCallTimer::KernelCallTimer() : startTicks_(readTimer()), startCycles_(readCycleCounter()) {}

void KernelCallTimer::stop(const char* timingFormat, int line, uint32_t loops) const {
  const Span span = spanSince(startTicks_, startCycles_);
  gOrvCycles += span.cycles;
  const uint64_t total = gOrvTime += span.microseconds;
  logRuntime(LogClass::Timing, line, timingFormat, static_cast<int32_t>(span.microseconds), static_cast<int32_t>(total),
             static_cast<int32_t>(span.cycles), static_cast<int32_t>(loops));
}

ORV_IMPLEMENT(orvZnGetClk) = estimateClock;
ORV_IMPLEMENT(probeZnTime) = probeTime;

}  // namespace orv
