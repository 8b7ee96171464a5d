// The protocol around a kernel call. A family writes one body, which checks the arguments and ends in `w.run`, and one
// ORV_WRAP row for each method.
#pragma once

#include "frame/log.h"
#include "frame/method.h"
#include "frame/profiling.h"
#include "frame/wrapper_texts.h"
#include "kernels/library.h"

namespace orv {

class Wrapper {
 public:
  constexpr Wrapper(const WrapperTexts& texts, const char* chars)
      : reportName_(chars), entry_(chars + texts.entry), exit_(chars + texts.exit), timing_(chars + texts.timing) {}

  // Reports a failed check under its line, and returns the status to end the call with.
  [[gnu::cold]] Status reject(Status status, int line = __builtin_LINE()) const;
  Status badArgument(int line = __builtin_LINE()) const { return reject(StatusBadArgument, line); }
  Status badParameter(int line = __builtin_LINE()) const { return reject(StatusBadParameter, line); }

  // Logs that a level table could not be allocated, and returns `StatusFailed`.
  [[gnu::cold]] Status mallocFailure(int line = __builtin_LINE()) const;

  // Makes the kernel call between the entry and exit messages: once, or `gLoopCount` times under measurement.
  Status run(auto kernelCall, int line = __builtin_LINE()) const { return runAtMost(UINT32_MAX, kernelCall, line); }

  // The same for a call that must not be repeated, such as the release of an object.
  Status runOnce(auto kernelCall, int line = __builtin_LINE()) const { return runAtMost(1, kernelCall, line); }

 private:
  Status runAtMost(uint32_t limit, auto kernelCall, int line) const {
    logRuntime(LogClass::Trace, line, entry_);
    if (const uint32_t loops = gLoopCount.load(std::memory_order_relaxed); loops == 0) [[likely]] {
      kernelCall();
    } else {
      const KernelCallTimer timer;
      for (uint32_t i = 0; i < loops && i < limit; ++i) kernelCall();
      timer.stop(timing_, line, loops);
    }
    logRuntime(LogClass::Trace, line, exit_);
    return StatusOk;
  }

  const char* reportName_;
  const char* entry_;
  const char* exit_;
  const char* timing_;
};

// A stand-in for `kernel` that stores what it returns, so that a body written without `funcResult` can serve.
auto resultInto(auto* funcResult, auto kernel) {
  return [=](auto... arguments) { *funcResult = kernel(arguments...); };
}

}  // namespace orv

// Implements `method` as body(wrapper, kernel, the row's further arguments..., the method's parameters...).
#define ORV_WRAP(method, logName, body, kernel, ...)                         \
  ORV_IMPLEMENT(method) = [](SessionHandle, auto... parameters) -> Status {  \
    constexpr WrapperTexts kTexts(LogName::logName, #method, #kernel);       \
    static constexpr auto kChars = kTexts.trimmed<kTexts.size>();            \
    static constexpr Wrapper kWrapper(kTexts, kChars.data());                \
    return body(kWrapper, kernel __VA_OPT__(, ) __VA_ARGS__, parameters...); \
  }
