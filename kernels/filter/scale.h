// Scaling. Unless said otherwise the images' outer edges align: source x = (x + 0.5)·srcWidth/dstWidth − 0.5.
#pragma once

#include "kernels/filter/plain.h"

namespace orv {

// To any size, larger or smaller, whichever way the name points. A pixel is two bytes in the `Interleave` kernels.
template <class Result, class... Settings>
using ScaleKernel = Result(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
                           uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride, Settings...);

// By the factor in the name. The destination's size is given with each kernel, for a source side of n.
using FixedScaleKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      uint8_t* dst, uint32_t dstStride);
using PackedScaleKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint8_t* dst);

ORV_KERNELS_BEGIN
ScaleKernel<KernelStatus, Interpolation> orvScaleu8;
ScaleKernel<KernelStatus, Interpolation, BorderType, uint8_t /*borderValue*/> orvScaleu8_v2;
ScaleKernel<KernelStatus> orvScaleDownNNu8;  // Nearest.
ScaleKernel<void> orvScaleDownBLu8;          // Bilinear.

// The mean of the area that each destination pixel covers.
ScaleKernel<void> orvScaleDownu8_v2, orvScaleDownMNu8, orvScaleDownMNInterleaveu8;

// Four taps each way, from the Catmull-Rom cubic at each pixel's own phase.
ScaleKernel<void> orvScaleUpPolyu8, orvScaleUpPolyInterleaveu8;

// Area means over whole blocks, dropping what is left over: ⌊n/2⌋, ⌊n/4⌋ and 2·⌊n/3⌋.
FixedScaleKernel orvScaleDownBy2u8_v2, orvScaleDownBy4u8_v2, orvScaleDown3To2u8;

// The binomial blur, then every second pixel from the first: ⌈n/2⌉.
FixedScaleKernel orvScaleDownBy2Gaussian3x3u8;
ImageKernel<uint8_t> orvScaleDownBy2Gaussian5x5u8_v2;
PackedScaleKernel orvScaleDownBy2Gaussian5x5u8;

// The source's pixels at the even positions and zeros between them, under four times the binomial blur: 2·n.
ImageKernel<uint8_t> orvScaleUpBy2Gaussian5x5u8_v2;
ORV_KERNELS_END

}  // namespace orv
