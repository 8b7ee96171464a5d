// The body for scalings whose destination's size follows from the source's.
#pragma once

#include "ops/sampling.h"
#include "ops/two_images.h"

namespace orv {

// The destination's side for a side of the source.
using Factor = Count(Count side);

constexpr Count kept(Count side) { return side; }
constexpr Count doubled(Count side) { return side * 2; }

Status scaleByFactor(const Wrapper& w, auto kernel, uint32_t channels, Factor* across, Factor* down, In<uint8_t> src,
                     uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride,
                     auto... funcResult) {
  const auto scale = withSampling(kernel, funcResult...);
  return runOnImages(w, plane(src, Count(srcWidth) * channels, srcHeight, srcStride),
                     plane(dst, across(srcWidth) * channels, down(srcHeight), dstStride),
                     [&] { scale(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

}  // namespace orv
