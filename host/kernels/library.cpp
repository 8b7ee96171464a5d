// The library's services, and its table of objects.
#include <cstdio>
#include <map>
#include <mutex>

#include "host/kernels/objects.h"
#include "runtime/runtime.h"

namespace orv {
namespace {

// Guards both gObjects and gLastHandle.
std::mutex gMutex;
std::map<uint32_t, std::shared_ptr<const KernelObject>> gObjects;
uint32_t gLastHandle = 0;

constexpr int kInformation = 2, kFailure = 3;

void log(int level, int line, const char* format, auto... arguments) {
  char text[256];
  std::snprintf(text, sizeof text, format, arguments...);
  if (DRT_debug) DRT_debug(text, level, "rizurororazuzez", line);
}

}  // namespace

uint32_t addObject(std::shared_ptr<const KernelObject> object) {
  const std::lock_guard lock(gMutex);
  // After the counter wraps, this skips 0, which means no object, and ids that are still in use.
  do {
    ++gLastHandle;
  } while (gLastHandle == 0 || gObjects.contains(gLastHandle));
  gObjects.emplace(gLastHandle, std::move(object));
  return gLastHandle;
}

std::shared_ptr<const KernelObject> objectAt(uint32_t handle) {
  const std::lock_guard lock(gMutex);
  const auto entry = gObjects.find(handle);
  // The copied pointer keeps the object alive for the caller even if another thread erases the
  // handle meanwhile.
  return entry == gObjects.end() ? nullptr : entry->second;
}

void eraseObject(uint32_t handle) {
  const std::lock_guard lock(gMutex);
  // If this was the last reference, the object's destructor runs under the lock, so it must not
  // call back into the table.
  gObjects.erase(handle);
}

void orv_err_printf(const char* name, int line) { log(kFailure, line, "%s: check failed at line %d", name, line); }

void orvGetVersion(char* version, uint32_t capacity) {
  // Writes at most 64 bytes with the terminator, and nothing if capacity is 0.
  if (capacity > 0) std::snprintf(version, std::min(capacity, 64u), "rizurororazuzez 1.0 (host)");
}

void orvShowleak() {
  // Held while DRT_debug runs, so that must not use the table either.
  const std::lock_guard lock(gMutex);
  log(kInformation, __LINE__, "Live objects: %zu", gObjects.size());
  for (const auto& [handle, object] : gObjects) log(kInformation, __LINE__, "%s %u", object->kind(), handle);
}

}  // namespace orv
