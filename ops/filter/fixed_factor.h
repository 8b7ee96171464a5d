// The body for scalings whose destination's size follows from the source's.
#pragma once

#include "ops/sampling.h"
#include "ops/sizes.h"

namespace orv {

// The destination's side for a side of the source.
using Factor = Count(Count side);

constexpr Count kept(Count side) { return side; }
constexpr Count doubled(Count side) { return side * 2; }

Status scaleByFactor(const Wrapper& w, auto kernel, uint32_t channels, Factor* across, Factor* down, In<uint8_t> src,
                     uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride,
                     auto... funcResult) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holds(plane(src, Count(srcWidth) * channels, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(dst, across(srcWidth) * channels, down(srcHeight), dstStride))) return w.badArgument();
  const auto scale = withSampling(kernel, funcResult...);
  return w.run([&] { scale(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

}  // namespace orv
