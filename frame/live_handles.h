// The table of the handles that the module has given out and not yet taken back. A handle that a client sends is
// looked up here, never trusted. Safe to use from overlapping calls.
#pragma once

#include <cstdint>

namespace orv {

enum class HandleKind : uint8_t { Session, Mser, KdTree, Hog };

struct LiveHandle;

// Records a new handle. `block` is null, or a heap block that must last as long as the handle and is the table's from
// now on. False if there is no memory: nothing is recorded, and the block is still the caller's. `size` is
// kept for the calls whose buffers must be checked against the size of the object.
[[nodiscard]] bool recordHandle(HandleKind kind, uint64_t handle, void* block = nullptr, uint32_t size = 0);

// Keeps a handle from being retired while a call uses it. False if the handle is not live, or is of another kind.
class HandleUse {
 public:
  HandleUse(HandleKind kind, uint64_t handle);
  HandleUse(const HandleUse&) = delete;
  HandleUse& operator=(const HandleUse&) = delete;
  ~HandleUse();

  explicit operator bool() const { return entry_ != nullptr; }

  // What was recorded with a live handle.
  uint32_t size() const;

 private:
  LiveHandle* entry_;
};

// Takes a handle out of the table, and frees its block when it goes out of scope itself, so that the object can be
// destroyed in between. False, with nothing changed, if the handle is not live, is of another kind or is in use.
class RetiredHandle {
 public:
  RetiredHandle(HandleKind kind, uint64_t handle);
  RetiredHandle(const RetiredHandle&) = delete;
  RetiredHandle& operator=(const RetiredHandle&) = delete;
  ~RetiredHandle();

  explicit operator bool() const { return entry_ != nullptr; }

 private:
  LiveHandle* entry_ = nullptr;
};

}  // namespace orv
