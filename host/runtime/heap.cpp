/*
 * Counts the traffic through __wrap_malloc and __wrap_free, and fails one allocation on demand.
 */
#include <atomic>
#include <cstdlib>

#include "host/runtime/inspect.h"

namespace {

std::atomic<long> gLiveBlocks = 0;
std::atomic<long> gAllocationCount = 0;
thread_local int gSuccessesBeforeFailure = -1;

}  // namespace

long orv::host::liveBlocks() { return gLiveBlocks; }

long orv::host::allocationCount() { return gAllocationCount; }

void orv::host::failAllocationAfter(int successes) { gSuccessesBeforeFailure = successes; }

void* __wrap_malloc(size_t bytes) {
  ++gAllocationCount;
  // From 2, two calls count down to 0, then the third fails and leaves -1, which switches this
  // off.
  if (gSuccessesBeforeFailure >= 0 && gSuccessesBeforeFailure-- == 0) return nullptr;
  void* block = std::malloc(bytes);
  if (block) ++gLiveBlocks;
  return block;
}

void __wrap_free(void* block) {
  if (block) --gLiveBlocks;
  std::free(block);
}
