// Local normalisation.
#pragma once

#include "kernels/library.h"

namespace orv {

// Takes from each pixel the mean of the patch around it, whose centre is at half its size, rounded down. Unless
// `useStdDev` is 0, divides by the patch's standard deviation too; a flat patch gives 0. In an 8-bit result 128 stands
// for 0, and a standard deviation is 32 levels.
//
// Touches srcHeight rows of srcWidth pixels in both images. Refuses an empty patch, and one that is wider or higher
// than both 63 and the image.
template <class T>
using NormalizeKernel = KernelStatus(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                     uint32_t patchWidth, uint32_t patchHeight, uint32_t useStdDev, T* dst,
                                     uint32_t dstStride);

ORV_KERNELS_BEGIN
NormalizeKernel<uint8_t> orvNormalizeLocalBoxu8;
NormalizeKernel<float> orvNormalizeLocalBoxf32;
ORV_KERNELS_END

}  // namespace orv
