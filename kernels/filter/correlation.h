// Correlation and convolution with the caller's taps.
//
// Taps are whole numbers unless they are floats, and their centre is at half their size, rounded down. A convolution is
// the correlation with the taps in reverse order. A sum is divided by 2^shift, so a negative shift multiplies. Unless
// told otherwise, a kernel touches srcHeight rows of srcWidth pixels in each image, and as many taps as its sizes say.
#pragma once

#include "kernels/library.h"

namespace orv {

// A side of 0 taps is refused, and so is a longer one than this, except by `orvConvValids16`.
inline constexpr uint32_t kMaxTapsSide = 255;

// With a symmetry, the first half of the taps is mirrored over the second half, negated if antisymmetric.
enum class Symmetry : uint8_t { None, Symmetric, Antisymmetric };

// `Interior` leaves the pixels alone whose window leaves the image.
enum class FilterRegion : uint8_t { Whole, Interior };

// Correlates the rows into `tmp`, which is packed, and the columns of that into `dst`. Both passes saturate.
using SeparableKernel = void(const int16_t* taps, uint32_t tapCount, const int16_t* src, uint32_t srcWidth,
                             uint32_t srcHeight, uint32_t srcStride, int16_t* tmp, int16_t* dst, uint32_t dstStride);

// The same with the number of taps named.
using FixedSeparableKernel = void(const int16_t* taps, const int16_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                  uint32_t srcStride, int16_t* tmp, int16_t* dst, uint32_t dstStride);

using Correlate3x3Kernel = void(const int8_t* mask, const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                uint32_t srcStride, uint8_t* dst, uint32_t dstStride);

template <class D>
using CorrelateNxNKernel = KernelStatus(const int8_t* taps, uint32_t N, int8_t shift, const uint8_t* src,
                                        uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, D* dst,
                                        uint32_t dstStride);

using CorrelateFloatKernel = KernelStatus(const float* taps, uint32_t N, const uint8_t* src, uint32_t srcWidth,
                                          uint32_t srcHeight, uint32_t srcStride, float* dst, uint32_t dstStride);

// The taps are M wide and N high.
template <class D>
using ConvolveMxNKernel = KernelStatus(const int16_t* taps, uint32_t M, uint32_t N, int8_t shift, const uint8_t* src,
                                       uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, D* dst,
                                       uint32_t dstStride, BorderType borderType, uint8_t borderValue);

// In these two, nothing is rounded or saturated between the passes.
using CorrelateXYKernel = KernelStatus(const int8_t* xTaps, uint32_t xSize, const int8_t* yTaps, uint32_t ySize,
                                       int8_t shift, const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                       uint32_t srcStride, uint8_t* dst, uint32_t dstStride);
using ConvolveXYKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      const int16_t* xTaps, uint32_t xSize, Symmetry xSymmetry, const int16_t* yTaps,
                                      uint32_t ySize, Symmetry ySymmetry, int16_t* dst, uint32_t dstStride,
                                      BorderType borderType, uint8_t borderValue, FilterRegion region);

// Convolves `src1` with `src2` wherever the latter fits inside: `dst` has src1Height − src2Height + 1 rows of
// src1Width − src2Width + 1 sums.
using ConvolveValidKernel = void(const int16_t* src1, uint32_t src1Width, uint32_t src1Height, uint32_t src1Stride,
                                 const int16_t* src2, uint32_t src2Width, uint32_t src2Height, uint32_t src2Stride,
                                 int32_t* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
SeparableKernel orvFilterCorrSepNxNs16;
FixedSeparableKernel orvFilterCorrSep9x9s16_v2, orvFilterCorrSep11x11s16_v2, orvFilterCorrSep13x13s16_v2,
    orvFilterCorrSep15x15s16_v2, orvFilterCorrSep17x17s16_v2;
Correlate3x3Kernel orvFilterCorr3x3s8_v2;
CorrelateNxNKernel<uint8_t> orvFilterCorrNxNu8;
CorrelateNxNKernel<int16_t> orvFilterCorrNxNu8s16;
CorrelateFloatKernel orvFilterCorrNxNu8f32;
ConvolveMxNKernel<uint8_t> orvFilterConvolveMxNu8;
ConvolveMxNKernel<int16_t> orvFilterConvolveMxNu8s16;
CorrelateXYKernel orvFilterCorrSepMxNu8;
ConvolveXYKernel orvFilterConvSepMxNs16;
ConvolveValidKernel orvConvValids16;
ORV_KERNELS_END

}  // namespace orv
