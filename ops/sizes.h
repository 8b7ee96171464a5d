// The tests by which a wrapper makes sure that its kernel stays inside the caller's buffers.
#pragma once

#include "frame/sequence.h"
#include "ops/count.h"

namespace orv {

template <class... T>
constexpr bool anyNull(Sequence<T>... sequences) {
  return (!sequences.data || ...);
}

// At least `count` elements. A null address holds nothing, whatever length came with it.
template <class T>
constexpr bool holds(Sequence<T> sequence, Count count) {
  return count <= (sequence.data ? sequence.length : 0);
}

template <class T>
constexpr bool holdsExactly(Sequence<T> sequence, Count count) {
  return count == sequence.length && holds(sequence, count);
}

// A buffer, and the rows that a kernel will touch in it: an image, a matrix or a strided list.
template <class T>
struct Plane {
  Sequence<T> buffer;
  Count rowLength;  // Elements.
  Count rows;
  uint32_t stride;  // Bytes; 0 for packed rows.

  constexpr Count pitch() const { return stride ? Count(stride / sizeof(T)) : rowLength; }

  // Every row at its full pitch, which is what most methods ask for.
  constexpr Count padded() const { return pitch() * rows; }

  // From the first element to the last one that is touched.
  constexpr Count reach() const { return rows == 0 || rowLength == 0 ? 0 : pitch() * (rows - 1) + rowLength; }

  constexpr bool strideHoldsRow() const { return pitch() >= rowLength; }
};

template <class T>
constexpr Plane<T> plane(Sequence<T> buffer, Count rowLength, Count rows, uint32_t stride = 0) {
  return {buffer, rowLength, rows, stride};
}

// All that the kernel touches lies in the buffer, and every row is aligned. For methods with no size rule of their own.
template <class... T>
constexpr bool covers(const Plane<T>&... planes) {
  return ((planes.stride % sizeof(T) == 0 && holds(planes.buffer, planes.reach())) && ...);
}

// A method's own size rule of `required` elements, and `covers`.
template <class T>
constexpr bool holds(const Plane<T>& plane, Count required) {
  return required <= plane.buffer.length && covers(plane);
}

// The usual size rule, (stride or row)·rows, and `covers`.
template <class... T>
constexpr bool holds(const Plane<T>&... planes) {
  return (holds(planes, planes.padded()) && ...);
}

template <class T>
constexpr bool holdsExactly(const Plane<T>& plane) {
  return plane.padded() == plane.buffer.length && covers(plane);
}

// The combined precondition: an address, a width and a height, and a stride that is 0 or holds a row.
template <class... T>
constexpr bool wellFormed(const Plane<T>&... planes) {
  return ((planes.buffer.data && planes.rowLength != 0 && planes.rows != 0 && planes.strideHoldsRow()) && ...);
}

}  // namespace orv
