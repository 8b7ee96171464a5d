// The two shapes of kernel that recur wherever one image is made from another.
#pragma once

#include "kernels/library.h"

namespace orv {

template <class S, class D = S>
using ImageKernel = void(const S* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, D* dst,
                         uint32_t dstStride);

// `borderValue` is that of a constant border.
using BorderedKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                    uint8_t* dst, uint32_t dstStride, BorderType borderType, uint8_t borderValue);

}  // namespace orv
