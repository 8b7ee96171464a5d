// Pixel formats, as the size rules of the colour conversions see them.
#pragma once

#include "ops/sizes.h"

namespace orv {

// One plane with the channels of each pixel side by side. Their order makes no difference to a size.
struct PackedFormat {
  uint32_t bytesPerPixel;
};
inline constexpr PackedFormat kGray{1}, k565{2}, k888{3}, k8888{4};

template <class T>
constexpr Plane<T> packed(Sequence<T> buffer, PackedFormat format, uint32_t width, uint32_t height, uint32_t stride) {
  return plane(buffer, Count(width) * format.bytesPerPixel, height, stride);
}

}  // namespace orv
