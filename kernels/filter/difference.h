// Image differences.
#pragma once

#include "kernels/library.h"

namespace orv {

// dst = src1 - src2, saturated. Touches srcHeight rows of srcWidth pixels in all three images.
template <class S, class D>
using DifferenceKernel = void(const S* src1, const S* src2, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                              D* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
DifferenceKernel<uint8_t, uint8_t> orvImageDiffu8_v2;
DifferenceKernel<int16_t, int16_t> orvImageDiffs16;
DifferenceKernel<float, float> orvImageDifff32;
DifferenceKernel<uint8_t, float> orvImageDiffu8f32;
DifferenceKernel<uint8_t, int8_t> orvImageDiffu8s8;
ORV_KERNELS_END

}  // namespace orv
