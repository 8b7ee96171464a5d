// Block-matching optical flow.
#pragma once

#include "kernels/library.h"

namespace orv {

// Finds where blocks of 16×16 pixels of `src1` lie in `src2`, by the least sum of absolute differences.
//
// The blocks' top left corners are the multiples of `shiftSize`, from those at or before roiLeft and roiTop up to, but
// not at, roiRight and roiBottom. Row by row, each block that lies inside the image gets an entry: its corner in `locX`
// and `locY`, and its motion in `mvX` and `mvY`.
//
// The search starts from no motion, or with `usePrevious` from the motion that the entry holds. From there it goes up
// to `searchWidth` and `searchHeight` pixels each way, in steps of `searchStep`, and keeps inside the image. Of equal
// matches it takes the nearest to the start. Refuses a `shiftSize` or `searchStep` of 0.
// Touches both images, and in each list at most one entry for each corner.
using BlockFlowKernel = KernelStatus(const uint8_t* src1, const uint8_t* src2, uint32_t srcWidth, uint32_t srcHeight,
                                     uint32_t srcStride, uint32_t roiLeft, uint32_t roiTop, uint32_t roiRight,
                                     uint32_t roiBottom, uint32_t shiftSize, uint32_t searchWidth,
                                     uint32_t searchHeight, uint32_t searchStep, uint32_t usePrevious, uint32_t* numMv,
                                     uint32_t* locX, uint32_t* locY, int32_t* mvX, int32_t* mvY);

ORV_KERNELS_BEGIN
BlockFlowKernel orvTrackBMOpticalFlow16x16u8;
ORV_KERNELS_END

}  // namespace orv
