// The body for a conversion from one packed format to another.
#pragma once

#include "ops/color/formats.h"
#include "ops/two_images.h"

namespace orv {

Status repack(const Wrapper& w, auto kernel, PackedFormat from, PackedFormat to, In<uint8_t> src, uint32_t srcWidth,
              uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride) {
  return runOnImages(w, packed(src, from, srcWidth, srcHeight, srcStride),
                     packed(dst, to, srcWidth, srcHeight, dstStride),
                     [&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

}  // namespace orv
