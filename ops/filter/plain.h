// The bodies for the two recurring shapes of kernel, where the destination has the source's size.
#pragma once

#include "frame/wrapper.h"
#include "kernels/filter/plain.h"
#include "ops/sizes.h"

namespace orv {

// Whatever parameters follow `dstStride` go to the kernel as they are.
template <class S, class D>
Status filterImage(const Wrapper& w, auto kernel, In<S> src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                   InOut<D> dst, uint32_t dstStride, auto... settings) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride, settings...); });
}

inline Status filterWithBorder(const Wrapper& w, BorderedKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                               uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride,
                               uint32_t borderType, uint8_t borderValue, uint32_t* funcResult) {
  return filterImage(w, resultInto(funcResult, kernel), src, srcWidth, srcHeight, srcStride, dst, dstStride,
                     BorderType(borderType), borderValue);
}

}  // namespace orv
