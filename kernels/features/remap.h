// Remaps.
#pragma once

#include "kernels/library.h"

namespace orv {

// dst(x, y) is the source at (mapX(x, y), mapY(x, y)). Both maps have the destination's size. A coordinate that is not
// finite lies far outside. An RGBA8888 pixel is four bytes, which are sampled each by itself.
template <class Result, class... Settings>
using RemapKernel = Result(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
                           uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride, const float* mapX,
                           const float* mapY, uint32_t mapStride, Settings...);

ORV_KERNELS_BEGIN
RemapKernel<void> orvRemapRGBA8888NNu8;  // Nearest.
RemapKernel<void> orvRemapRGBA8888BLu8;  // Bilinear.
RemapKernel<KernelStatus, Interpolation> orvRemapu8;
RemapKernel<KernelStatus, Interpolation, BorderType, uint8_t /*borderValue*/> orvRemapu8_v2;
ORV_KERNELS_END

}  // namespace orv
