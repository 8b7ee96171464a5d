// Access to the caller's buffers, which may lie at any address and may change while the call runs.
#pragma once

#include <atomic>
#include <cstring>

#include "frame/wire.h"

namespace orv {

// Reads a value once: the fence keeps the compiler from going back to the buffer in place of the copy.
template <class T>
T fetch(const void* block, uint32_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(block) + offset, sizeof value);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  return value;
}

template <class T>
void store(void* block, uint32_t offset, const T& value) {
  std::memcpy(static_cast<char*>(block) + offset, &value, sizeof value);
}

// Whether the frame itself may read or write `count` records of `size` bytes.
inline bool hasRoom(RemoteBuffer buffer, uint32_t size, uint32_t count = 1) {
  return size == 0 || count == 0 || (buffer.address && count <= buffer.length / size);
}

// Whether the buffer can be handed on as `count` elements. A null address is the implementation's to judge.
template <class T>
bool carries(RemoteBuffer buffer, uint32_t count) {
  const bool aligned = reinterpret_cast<uintptr_t>(buffer.address) % alignof(T) == 0;
  return count <= buffer.length / sizeof(T) && (aligned || count == 0);
}

// Copies between buffers that may overlap. False if that would take a null address.
inline bool moveBytes(void* to, const void* from, size_t bytes) {
  if (bytes == 0 || to == from) return true;
  if (!to || !from) return false;
  std::memmove(to, from, bytes);
  return true;
}

// Hands out the buffers of a call in the order in which its parameters take them.
class BufferCursor {
 public:
  BufferCursor(const RemoteArg* inputs, const RemoteArg* outputs) : input_(inputs), output_(outputs) {}

  RemoteBuffer nextInput() { return input_++->buffer; }
  RemoteBuffer nextOutput() { return output_++->buffer; }

 private:
  const RemoteArg* input_;
  const RemoteArg* output_;
};

}  // namespace orv
