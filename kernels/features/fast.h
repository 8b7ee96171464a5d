// FAST corners.
#pragma once

#include "kernels/library.h"

namespace orv {

// A corner is a pixel on whose circle of 16, at radius 3, there are 9 or 10 in a row that are all brighter than it by
// more than `barrier`, or all darker. The kernels list the first `maxCorners` of them, row by row, that lie at least
// `border`, and at least 3, pixels from each edge. They touch the image and two words of `xy` for each corner.
using FastKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier,
                        uint32_t border, uint32_t* xy, uint32_t maxCorners, uint32_t* numCorners);

// A corner's score, one word each, is the largest barrier at which it is still a corner.
using FastScoreKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier,
                             uint32_t border, uint32_t* xy, uint32_t* scores, uint32_t maxCorners,
                             uint32_t* numCorners);

// The mask is stretched over the image, and only pixels under a set bit are tried. It has maskHeight rows of
// (maskWidth + 7)/8 bytes, the lowest bit of a byte first.
using FastMaskKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier,
                            uint32_t border, uint32_t* xy, uint32_t maxCorners, uint32_t* numCorners,
                            const uint8_t* mask, uint32_t maskWidth, uint32_t maskHeight);
using FastMaskScoreKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier,
                                 uint32_t border, uint32_t* xy, uint32_t* scores, uint32_t maxCorners,
                                 uint32_t* numCorners, const uint8_t* mask, uint32_t maskWidth, uint32_t maskHeight);

// With `nmsEnabled`, a corner is dropped if one of its 8 neighbours has a higher score, or the same and comes earlier.
// The kernel may then use 4·(height + 3·maxCorners) + 4 words of `tempBuf`.
using FastNmsKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier,
                           uint32_t border, uint32_t* xy, uint32_t* scores, uint32_t maxCorners, uint32_t* numCorners,
                           uint32_t nmsEnabled, uint32_t* tempBuf);
using FastMaskNmsKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier,
                               uint32_t border, uint32_t* xy, uint32_t* scores, uint32_t maxCorners,
                               uint32_t* numCorners, const uint8_t* mask, uint32_t maskWidth, uint32_t maskHeight,
                               uint32_t nmsEnabled, uint32_t* tempBuf);

ORV_KERNELS_BEGIN
FastKernel orvCornerFast9u8, orvCornerFast10u8;
FastScoreKernel orvCornerFast9Scoreu8;
FastMaskKernel orvCornerFast9InMasku8, orvCornerFast10InMasku8;
FastMaskScoreKernel orvCornerFast9InMaskScoreu8;
FastNmsKernel orvCornerFast9Scoreu8_v2, orvCornerFast10Scoreu8;
FastMaskNmsKernel orvCornerFast9InMaskScoreu8_v2, orvCornerFast10InMaskScoreu8;
ORV_KERNELS_END

}  // namespace orv
