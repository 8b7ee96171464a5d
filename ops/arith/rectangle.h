// The size test for kernels that read only a part of their image.
#pragma once

#include "ops/sizes.h"

namespace orv {

// Whether the rectangle lies in the image's buffer. Whether it lies in the image is the kernel's to judge.
inline bool coversRectangle(const Plane<const uint8_t>& image, uint32_t x, uint32_t y, uint32_t width,
                            uint32_t height) {
  return width == 0 || height == 0 || holds(image.buffer, image.pitch() * (Count(y) + height - 1) + x + width);
}

}  // namespace orv
