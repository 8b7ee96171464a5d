// Canny and Sobel edge filters. Each kernel touches srcHeight rows of srcWidth pixels in every image. `dx` and `dy`
// receive the Sobel gradients, unscaled and positive to the right and downward; either may be null.
#pragma once

#include "kernels/filter/plain.h"

namespace orv {

enum class NormType : uint8_t { L1, L2 };

// 255 on the edges and 0 elsewhere. An edge is a chain of peaks of the gradient's magnitude that are all above the
// lower threshold, and at least one of them above the higher. The image is not smoothed first. `kernelSize` is that of
// the Sobel operator: 3, 5 or 7.
using CannyKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                 uint8_t kernelSize, uint32_t low, uint32_t high, NormType normType, uint8_t* dst,
                                 uint32_t dstStride, int16_t* dx, int16_t* dy, uint32_t dxyStride);

// The same with size 3 and the L1 norm.
using Canny3x3Kernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
                            uint32_t dstStride, uint32_t low, uint32_t high);
using Canny3x3GradientsKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                     uint8_t* dst, uint32_t dstStride, int16_t* dx, int16_t* dy, uint32_t dxyStride,
                                     uint32_t low, uint32_t high);

using SobelKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                 int16_t* dx, int16_t* dy, uint32_t dxyStride, BorderType borderType,
                                 uint8_t borderValue);

ORV_KERNELS_BEGIN
CannyKernel orvFilterCannyu8;
Canny3x3Kernel orvFilterCanny3x3u8_v2;
Canny3x3GradientsKernel orvFilterCanny3x3u8_v3;
SobelKernel orvFilterSobel3x3u8s16, orvFilterSobel5x5u8s16, orvFilterSobel7x7u8s16;
ImageKernel<uint8_t> orvFilterSobel3x3u8_v2;  // |dx| + |dy|.
ORV_KERNELS_END

}  // namespace orv
