// Box and bilateral smoothing. Each kernel touches srcHeight rows of srcWidth pixels in both images.
#pragma once

#include "kernels/filter/plain.h"

namespace orv {

// The mean of an N×N window, whose centre is at N/2. `dst` may be `src`, at any stride. Refuses an empty window, and
// one that is wider or higher than both 63 and the image.
using BoxNxNKernel = void(const float* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint32_t N,
                          float* dst, uint32_t dstStride);

// A mean over the window named, in which a pixel's weight is the product of two Gaussians: of its difference from the
// centre in gray levels, and of its distance in pixels. Both sigmas must be above 0.
//
// The recursive filter has no window. It runs along the rows and then the columns, and each step from a pixel to the
// next multiplies a weight by the Gaussian of their difference and by exp(−√2 / sigmaSpace).
using BilateralKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                     uint8_t* dst, uint32_t dstStride, float sigmaColor, float sigmaSpace);

ORV_KERNELS_BEGIN
ImageKernel<uint8_t> orvBoxFilter3x3u8, orvBoxFilter5x5u8, orvBoxFilter11x11u8;
BorderedKernel orvBoxFilter3x3u8_v2;
BoxNxNKernel orvBoxFilterNxNf32;
BilateralKernel orvBilateralFilter5x5u8_v2, orvBilateralFilter7x7u8_v2, orvBilateralFilter9x9u8_v2,
    orvBilateralFilterRecursiveu8;
// With a `sigmaColor` of 30, and a `sigmaSpace` of half the window's radius.
ImageKernel<uint8_t> orvBilateralFilter5x5u8, orvBilateralFilter7x7u8, orvBilateralFilter9x9u8;
ORV_KERNELS_END

}  // namespace orv
