// Motion history and foreground masks.
#pragma once

#include "kernels/library.h"

namespace orv {

// Sets `dst` to `timeStamp` where `src` is not 0, and elsewhere clears the times before timeStamp - maxHistory.
// Touches srcHeight rows of srcWidth pixels in both images.
using MotionHistoryKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                 int32_t* dst, uint32_t dstStride, int32_t timeStamp, int32_t maxHistory);

// Divides the frame into as many cells as the mask has pixels. A cell is 255 if the absolute differences between the
// two frames' means of Y, Cb and Cr over it add up to more than `threshold`, and else 0. Refuses a frame with a side
// below 2. Touches the mask, and integral images that have one row and column more than their planes: Y has the frame's
// size, and Cb and Cr half of each side, rounded down.
using ForegroundKernel = void(const uint32_t* bgIntegralY, const uint32_t* bgIntegralCb, const uint32_t* bgIntegralCr,
                              const uint32_t* fgIntegralY, const uint32_t* fgIntegralCb, const uint32_t* fgIntegralCr,
                              uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCbStride,
                              uint32_t srcCrStride, uint8_t* outputMask, uint32_t outputWidth, uint32_t outputHeight,
                              uint32_t outputMaskStride, uint32_t threshold);

ORV_KERNELS_BEGIN
MotionHistoryKernel orvUpdateMotionHistoryu8s32;
ForegroundKernel orvFindForegroundIntegrateImageYCbCr420u32;
ORV_KERNELS_END

}  // namespace orv
