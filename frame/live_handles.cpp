#include "frame/live_handles.h"

#include <atomic>

#include "frame/heap.h"

namespace orv {

struct LiveHandle {
  LiveHandle* next;
  uint64_t handle;
  void* block;
  uint32_t size;
  uint32_t users;
  HandleKind kind;
};

namespace {

// A prime, since session handles are addresses with their low bits clear.
constexpr uint32_t kChainCount = 61;

constinit LiveHandle* gChains[kChainCount] = {};
constinit std::atomic_flag gLocked;

// The runtime offers no mutex, and nothing but the walk of one chain is done under this lock.
struct TableLock {
  TableLock() {
    while (gLocked.test_and_set(std::memory_order_acquire)) continue;
  }
  ~TableLock() { gLocked.clear(std::memory_order_release); }
};

LiveHandle*& chainOf(uint64_t handle) { return gChains[static_cast<uint32_t>(handle) % kChainCount]; }

// The link that points to the handle's entry, or else the null link that ends its chain.
LiveHandle*& linkTo(HandleKind kind, uint64_t handle) {
  LiveHandle** link = &chainOf(handle);
  while (*link && ((*link)->handle != handle || (*link)->kind != kind)) link = &(*link)->next;
  return *link;
}

}  // namespace

bool recordHandle(HandleKind kind, uint64_t handle, void* block, uint32_t size) {
  HeapArray<LiveHandle> entry;
  if (!entry.allocate(1)) return false;
  const TableLock lock;
  entry[0] = {chainOf(handle), handle, block, size, 0, kind};
  chainOf(handle) = entry.release();
  return true;
}

HandleUse::HandleUse(HandleKind kind, uint64_t handle) {
  const TableLock lock;
  entry_ = linkTo(kind, handle);
  if (entry_) ++entry_->users;
}

HandleUse::~HandleUse() {
  const TableLock lock;
  if (entry_) --entry_->users;
}

uint32_t HandleUse::size() const { return entry_->size; }

RetiredHandle::RetiredHandle(HandleKind kind, uint64_t handle) {
  const TableLock lock;
  LiveHandle*& link = linkTo(kind, handle);
  if (link && link->users == 0) entry_ = std::exchange(link, link->next);
}

RetiredHandle::~RetiredHandle() {
  if (!entry_) return;
  if (entry_->block) __wrap_free(entry_->block);
  __wrap_free(entry_);
}

}  // namespace orv
