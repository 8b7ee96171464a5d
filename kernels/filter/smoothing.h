// Gaussian and median smoothing. Each kernel touches srcHeight rows of srcWidth pixels in both images.
#pragma once

#include "kernels/filter/plain.h"

namespace orv {

// The binomial blur of the size named. With `blurBorder` 0, pixels whose window leaves the image are copied.
template <class T>
using GaussianKernel = void(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, T* dst,
                            uint32_t dstStride, int32_t blurBorder);

// The median of a window M wide and N high; of an even count, the upper of the middle two. Refuses an empty window,
// and one with a side beyond `kMaxMedianSide`.
using MedianMxNKernel = KernelStatus(const int16_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                     uint32_t M, uint32_t N, int16_t* dst, uint32_t dstStride);
inline constexpr uint32_t kMaxMedianSide = 63;

ORV_KERNELS_BEGIN
GaussianKernel<uint8_t> orvFilterGaussian3x3u8_v2, orvFilterGaussian5x5u8_v2, orvFilterGaussian11x11u8_v2;
GaussianKernel<int16_t> orvFilterGaussian5x5s16_v2;
GaussianKernel<int32_t> orvFilterGaussian5x5s32_v2;
BorderedKernel orvFilterGaussian3x3u8_v3, orvFilterMedian3x3u8_v3;
ImageKernel<uint8_t> orvFilterMedian3x3u8_v2;
MedianMxNKernel orvFilterMedianMxNs16;
ORV_KERNELS_END

}  // namespace orv
