// Flood fill and region growing. Each kernel touches its source, and a destination or label image of the same size.
#pragma once

#include "kernels/library.h"

namespace orv {

// Writes `newVal` to `dst` wherever `src` has the seed's value and is joined to the seed (xBegin, yBegin) by such
// pixels. `cc`, unless null, gets the region's area, its value in `src` and its bounding rectangle. Refuses a seed
// outside the image, and a `connectivity` other than 4 and 8.
using FloodfillKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                     uint8_t* dst, uint32_t dstStride, uint32_t xBegin, uint32_t yBegin, uint8_t newVal,
                                     ConnectedComponent* cc, uint8_t connectivity);

// The same. It may use 48 bytes of `lineBuffer` for each pixel of the image's longer side.
using BufferedFloodfillKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                     uint8_t* dst, uint32_t dstStride, uint32_t xBegin, uint32_t yBegin, uint8_t newVal,
                                     ConnectedComponent* cc, uint8_t connectivity, uint8_t* lineBuffer);

// Below, a pixel is `numChannel` interleaved elements, distances between pixels are Euclidean, and regions grow across
// the sides of pixels.

// Grows a region from each pixel that has none yet, over the pixels within `thresholdSplit` of the region's mean so
// far. Then one scan of the rows merges neighbours whose means are within `thresholdMerge`. Labels count from 1, in the
// order of the regions' first pixels. It may use (segLabelStride + 32·srcWidth)·srcHeight bytes of `data`.
using RegionGrowKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      uint32_t numChannel, uint32_t thresholdSplit, uint32_t thresholdMerge,
                                      uint32_t* segLabel, uint32_t segLabelStride, uint8_t* data);

// What a pixel is compared with: its region's seed, or the pixel from which the region reaches it.
enum class GrowthMode : uint8_t { Seed, Neighbor };

// Grows regions from the `numSeed` points of `pointVector`, all at the same pace, over pixels within `thresholdGrow`.
// Seed i has the label i + 1, and pixels that none reaches have 0. Refuses a seed outside the image.
using SeedRegionGrowKernel = KernelStatus(const int16_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                          uint32_t numChannel, uint32_t thresholdGrow, const int32_t* pointVector,
                                          uint32_t numSeed, GrowthMode mode, uint32_t* segLabel,
                                          uint32_t segLabelStride);

ORV_KERNELS_BEGIN
BufferedFloodfillKernel orvFloodfillSimpleu8;
FloodfillKernel orvFloodfillMergedu8;
RegionGrowKernel orvImageSegmentationRegionGrow;
SeedRegionGrowKernel orvImageSegmentationSeedRegionGrows16;
ORV_KERNELS_END

}  // namespace orv
