// The size rule of the methods that only ask for their images not to be empty.
#pragma once

#include "ops/sizes.h"

namespace orv {

// A count that does not fit in a word fails like 0.
constexpr bool isNonZeroWord(Count count) { return count != 0 && count <= UINT32_MAX; }

// The zero test of (stride or row)·rows, and `covers`.
template <class T>
constexpr bool coversNonEmpty(const Plane<T>& plane) {
  return isNonZeroWord(plane.padded()) && covers(plane);
}

}  // namespace orv
