// Writing only the pixels that a mask selects.
#pragma once

#include "host/kernels/image.h"

namespace orv {

// `mapPixels`, except that `dst` keeps its value where the mask is 0. A null mask selects every pixel.
template <class D, class... S>
void mapSelectedPixels(Image<D> dst, const uint8_t* mask, uint32_t maskStride, auto function, Image<S>... sources) {
  if (!mask) return mapPixels(dst, function, sources...);
  const auto choose = [function](uint8_t selected, D kept, auto... in) { return selected ? D(function(in...)) : kept; };
  mapPixels(dst, choose, Image(mask, dst.width(), dst.height(), maskStride), dst, sources...);
}

}  // namespace orv
