// How parameters reach an implementation. Besides these, an input scalar comes by value, an input structure as
// `const T*`, and an output scalar or structure as a `T*` to a zeroed holder, which goes back on status 0.
#pragma once

#include <cstdint>

namespace orv {

// `length` elements at `data`, aligned and inside the caller's buffer. `data` may be null whatever the length.
template <class T>
struct Sequence {
  T* data;
  uint32_t length;
};

template <class T>
struct In : Sequence<const T> {
  // For the few kernels that work in their input.
  T* writable() const { return const_cast<T*>(this->data); }
};

// The output buffer and its capacity.
template <class T>
struct Out : Sequence<T> {};

// The same, with the caller's input part copied to its start.
template <class T>
struct InOut : Sequence<T> {};

// A holder that starts with the caller's value.
template <class T>
struct InOutValue {
  T* value;
};

}  // namespace orv
