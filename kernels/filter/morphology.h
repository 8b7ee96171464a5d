// Dilation and erosion: the greatest and the least pixel of a square window. Each kernel touches srcHeight rows of
// srcWidth pixels in both images.
#pragma once

#include "kernels/filter/plain.h"

namespace orv {

// The window's centre is at N/2. Refuses an N of 0.
using MorphologyKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      uint32_t N, uint8_t* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
ImageKernel<uint8_t> orvFilterDilate3x3u8_v2, orvFilterErode3x3u8_v2;
BorderedKernel orvFilterDilate3x3u8_v3, orvFilterErode3x3u8_v3;
MorphologyKernel orvFilterDilateNxNu8, orvFilterErodeNxNu8;
ORV_KERNELS_END

}  // namespace orv
