// The bodies for the two recurring shapes of kernel, where the destination has the source's size.
#pragma once

#include "kernels/filter/plain.h"
#include "ops/two_images.h"

namespace orv {

// Whatever parameters follow `dstStride` go to the kernel as they are.
template <class S, class D>
Status filterImage(const Wrapper& w, auto kernel, In<S> src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                   InOut<D> dst, uint32_t dstStride, auto... settings) {
  return runOnImages(w, plane(src, srcWidth, srcHeight, srcStride), plane(dst, srcWidth, srcHeight, dstStride),
                     [&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride, settings...); });
}

// The same for a kernel that takes two settings and returns a status.
Status filterWithResult(const Wrapper& w, auto kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                        uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride, auto first, auto second,
                        uint32_t* funcResult) {
  return filterImage(w, resultInto(funcResult, kernel), src, srcWidth, srcHeight, srcStride, dst, dstStride, first,
                     second);
}

inline Status filterWithBorder(const Wrapper& w, BorderedKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                               uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride,
                               uint32_t borderType, uint8_t borderValue, uint32_t* funcResult) {
  return filterImage(w, resultInto(funcResult, kernel), src, srcWidth, srcHeight, srcStride, dst, dstStride,
                     BorderType(borderType), borderValue);
}

}  // namespace orv
