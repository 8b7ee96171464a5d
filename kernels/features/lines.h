// Line segments and edge pixels.
#pragma once

#include "kernels/features/pyramid.h"

namespace orv {

// Joins neighbouring edge pixels, whose magnitude is above `minMagnitude`, into segments for as long as their gradients
// are within `maxLineAngle` degrees of the segment's mean. `doBlurImage` puts a 5×5 Gaussian first. Level 0 comes
// first, and each level after it adds what those before have missed. All results are in pixels of level 0, and so is
// `minLineLength`. Refuses an angle beyond 90, and a level that is empty or larger than level 0.
//
// A magnitude is the length of the 3×3 Sobel gradient. A segment is the stretch of its pixels' least-squares line that
// they cover, from the left if it is nearer to horizontal and else from the top.
// Its `normal` has length 1 and points to the brighter side, and `sumMag` adds up its magnitudes. The optional
// `indexBuffer` receives its `nPoints` pixels from `pointsStartIndex` on, each as y·width + x; those are at most width
// + height. Touches `pyrLevel` levels, `maxLineNum` segments, and (width + height)·maxLineNum indexes.
using LineSegmentsKernel = KernelStatus(const PyramidLevelV2* srcPyr, uint32_t pyrLevel, uint32_t doBlurImage,
                                        uint32_t maxLineAngle, uint32_t minLineLength, uint32_t minMagnitude,
                                        uint32_t maxLineNum, uint32_t* indexBuffer, LineSegment* lineSegments,
                                        uint32_t* numLineSegments);

// Cuts a rectangle of a gradient image into cells of `gridSize`, and lists for each, in row order, its strongest pixel
// whose magnitude is above `threshold` and a peak along its gradient. Positions are the image's. Refuses a grid of 0.
// `gradStride` counts pixels, and 0 stands for topLeftX + width. Touches the rectangle in `mag`, the same with an x and
// a y gradient for each pixel in `gxgy`, and two words of the list for each pixel that it may hold.
using EdgePixelsKernel = void(const int16_t* gxgy, const uint32_t* mag, uint32_t gradStride, uint32_t topLeftX,
                              uint32_t topLeftY, uint32_t width, uint32_t height, uint32_t gridSize, uint32_t threshold,
                              uint32_t nEdgePixelsMax, uint32_t* nEdgePixels, uint32_t* coordEdgePixels);

ORV_KERNELS_BEGIN
LineSegmentsKernel orvImageDetectLineSegmentsu8;
EdgePixelsKernel orvImageDetectEdgePixelsu8;
ORV_KERNELS_END

}  // namespace orv
