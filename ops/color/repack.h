// The body for a conversion from one packed format to another.
#pragma once

#include "frame/wrapper.h"
#include "ops/color/formats.h"

namespace orv {

Status repack(const Wrapper& w, auto kernel, PackedFormat from, PackedFormat to, In<uint8_t> src, uint32_t srcWidth,
              uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holds(packed(src, from, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(packed(dst, to, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

}  // namespace orv
