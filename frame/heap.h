// Blocks of the runtime's heap that last for one call.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "runtime/runtime.h"

namespace orv {

// Null until allocated. Its elements start out unset.
template <class T>
class HeapArray {
  static_assert(std::is_trivial_v<T>);

 public:
  HeapArray() = default;
  HeapArray(const HeapArray&) = delete;
  HeapArray& operator=(const HeapArray&) = delete;
  ~HeapArray() {
    if (data_) __wrap_free(data_);
  }

  // False if the heap has no room. An empty array gets a block too, so that null always means failure.
  [[nodiscard]] bool allocate(uint32_t count) {
    if (count > INT32_MAX / sizeof(T)) return false;
    data_ = static_cast<T*>(__wrap_malloc(count ? count * sizeof(T) : 1));
    return data_ != nullptr;
  }

  // Allocates a block and copies into it the `count` elements at `from`, which must hold them. A check that judges the
  // copy stays true for as long as the copy is used: the caller can change its own buffer at any time.
  [[nodiscard]] bool copy(const T* from, uint32_t count) {
    if (!allocate(count)) return false;
    if (count > 0) std::memcpy(data_, from, count * sizeof(T));
    return true;
  }

  // Hands the block to a new owner, who frees it with `__wrap_free`.
  T* release() { return std::exchange(data_, nullptr); }

  T* data() const { return data_; }
  T& operator[](uint32_t index) const { return data_[index]; }

 private:
  T* data_ = nullptr;
};

}  // namespace orv
