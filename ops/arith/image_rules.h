// Rules for images that several arithmetic families share.
#pragma once

#include "ops/sizes.h"

namespace orv {

// The size rule in which a stride shorter than a row counts as a row.
template <class T>
constexpr bool holdsWholeRows(const Plane<T>& image) {
  return holds(image, image.rowLength * image.rows) && holds(image);
}

// Whether the rectangle lies in the image's buffer. Whether it lies in the image is the kernel's to judge.
inline bool coversRectangle(const Plane<const uint8_t>& image, uint32_t x, uint32_t y, uint32_t width,
                            uint32_t height) {
  return width == 0 || height == 0 || holds(image.buffer, image.pitch() * (Count(y) + height - 1) + x + width);
}

// The mask that reaches the kernel: a stride below the width, such as 0, switches it off.
constexpr const uint8_t* maskInUse(In<uint8_t> mask, uint32_t width, uint32_t maskStride) {
  return maskStride < width ? nullptr : mask.data;
}

}  // namespace orv
