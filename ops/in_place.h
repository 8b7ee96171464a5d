// For the methods whose kernel works in its source, which is then copied out.
#pragma once

#include <algorithm>

#include "frame/buffers.h"
#include "frame/sequence.h"

namespace orv {

// No other value of a method's `inplace` selects the mode.
inline constexpr uint8_t kInPlace = 1;

// One block, so the rows arrive as they lie in `src`, whatever stride `dst` was given.
template <class T>
void copyOut(In<T> src, Sequence<T> dst) {
  moveBytes(dst.data, src.data, std::min(src.length, dst.length) * sizeof(T));
}

}  // namespace orv
