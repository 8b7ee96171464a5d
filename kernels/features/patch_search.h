// Patch search by zero-mean normalised cross-correlation.
//
// A patch lies at a position when its centre does, and the centre of a patch or a search rectangle is at half its size
// rounded down. A search tries the positions in its area where the whole patch is inside the image, except those where
// the variance of the pixels under it is not above `filterLowVariance`. Of equal matches the first in row order wins.
//
// `bestNCC` is the correlation times `kPerfectMatch`, and 0 if negative. If asked for, `subX` and `subY` are the best
// position refined by a parabola through its neighbours' correlations; otherwise they are left alone.
#pragma once

#include "kernels/library.h"

namespace orv {

inline constexpr uint32_t kPerfectMatch = 1000;
inline constexpr uint32_t kPatchSide = 8;

// `extent` is the side of the square or the radius of the circle. There is no solution if the patch is flat or no
// position is tried. Touches 64 bytes of the patch, and packed rows of the image.
using PatchSearchKernel = KernelStatus(const uint8_t* patch, const uint8_t* src, uint16_t srcWidth, uint16_t srcHeight,
                                       uint16_t centerX, uint16_t centerY, uint16_t extent, uint32_t filterLowVariance,
                                       uint16_t* bestX, uint16_t* bestY, uint32_t* bestNCC, uint32_t doSubPixel,
                                       float* subX, float* subY);

// One search for each patch. One without a solution gives its own centre and a `bestNCC` of 0. Refuses empty patches.
// Touches `numSearches` packed patches, the image, and `numSearches` elements of each list.
using PatchBatchKernel = KernelStatus(const uint8_t* patches, uint32_t patchWidth, uint32_t patchHeight,
                                      const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      const uint32_t* searchCenterX, const uint32_t* searchCenterY,
                                      uint32_t searchWidth, uint32_t searchHeight, uint32_t filterLowVariance,
                                      uint32_t* bestX, uint32_t* bestY, uint32_t* bestNCC, uint32_t findSubPixel,
                                      float* subX, float* subY, uint32_t numSearches);

ORV_KERNELS_BEGIN
PatchSearchKernel orvNCCPatchOnSquare8x8u8_v2, orvNCCPatchOnCircle8x8u8_v2;
PatchBatchKernel orvNCCPatchesOnRectu8;
ORV_KERNELS_END

}  // namespace orv
