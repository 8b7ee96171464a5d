/*
 * Records power requests for later collection and answers them from a queue of prepared results,
 * both under one mutex.
 */
#include <cstring>
#include <mutex>
#include <utility>

#include "host/runtime/inspect.h"

namespace {

constexpr size_t kRequestsKept = 16;

std::mutex gMutex;
std::deque<orv::PowerRequest> gRequests;
std::deque<int32_t> gResults;

}  // namespace

std::deque<orv::PowerRequest> orv::host::takePowerRequests() {
  const std::lock_guard lock(gMutex);
  return std::exchange(gRequests, {});
}

void orv::host::answerPowerRequests(std::deque<int32_t> results) {
  const std::lock_guard lock(gMutex);
  // Unused earlier results are dropped. After {5, 7}, the next two requests return 5 and 7, later
  // ones 0.
  gResults = std::move(results);
}

int32_t DRT_power_set(uint32_t /*context*/, const orv::PowerRequest* request) {
  const std::lock_guard lock(gMutex);
  // A 17th uncollected request pushes out the first.
  if (gRequests.size() == kRequestsKept) gRequests.pop_front();
  std::memcpy(&gRequests.emplace_back(), request, sizeof *request);  // With the gaps between its fields.
  if (gResults.empty()) return 0;
  const int32_t result = gResults.front();
  gResults.pop_front();
  return result;
}
