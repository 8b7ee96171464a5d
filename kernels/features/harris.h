// Harris corners and sub-pixel refinement.
//
// The structure tensor of a pixel is the mean, over a block around it, of the products of the Sobel gradients, which
// here count gray levels per pixel. The Harris response is its determinant less `sensitivity` times its squared trace.
// Unless a kernel is told otherwise, the Sobel window and the block are 3×3 and the sensitivity is 0.04.
//
// A corner is a pixel whose response is above the threshold and the greatest of its 3×3 neighbourhood, and which is not
// among the outermost `border` rows and columns. A list receives the strongest corners, strongest first.
// Each kernel touches its image, and two words of a list for each corner that the list may hold.
#pragma once

#include "kernels/library.h"

namespace orv {

inline constexpr uint32_t kMaxCornerBlockSide = 31;

// The adaptive kernel cuts the image into 4×4 cells, and in a cell that has no corner takes a 16th of the threshold.
using HarrisKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t border,
                          uint32_t* xy, uint32_t maxCorners, uint32_t* numCorners, uint32_t threshold);

// Only the corners under a set bit of the mask, which is stretched over the image. Refuses an empty mask.
// Touches `maskHeight` rows of ⌈maskWidth / 8⌉ bytes, of which each has its leftmost pixel in the lowest bit.
using MaskedHarrisKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t border,
                                uint32_t* xy, uint32_t maxCorners, uint32_t* numCorners, uint32_t threshold,
                                const uint8_t* bitMask, uint32_t maskWidth, uint32_t maskHeight);

// The greatest response in the 5×5 pixels around a position. There is no solution unless it is positive. Refuses a
// position outside the image.
using LocalHarrisKernel = KernelStatus(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride,
                                       uint32_t posX, uint32_t posY, uint32_t* maxX, uint32_t* maxY,
                                       uint32_t* maxScore);

// The response is the tensor's lesser eigenvalue, and the threshold is `barrier` times that of the strongest corner. A
// corner nearer than `distanceMin` to a stronger one of the list is left out. Refuses a barrier outside 0 to 1.
using GoodFeaturesKernel = KernelStatus(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride,
                                        uint32_t distanceMin, uint32_t border, float barrier, uint32_t* xy,
                                        uint32_t maxCorners, uint32_t* numCorners);

// Also writes every pixel's response, to an image of the source's size. `normalizeResponse` divides the responses by
// the greatest, if that is positive, before the threshold applies. With `nmsEnabled` 0 a corner need not be the
// greatest of its neighbourhood. `minDistance` is as `distanceMin` above. Refuses a `kernelSize`, the side of the Sobel
// window, other than 3, 5 or 7; a `blockSize` of 0 or beyond `kMaxCornerBlockSide`; and a sensitivity outside 0 to 1.
using HarrisScoreKernel = KernelStatus(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride,
                                       float* harrisResp, uint32_t respStride, uint32_t* xy, uint32_t maxCorners,
                                       uint32_t* numCorners, float threshold, float sensitivity, uint32_t kernelSize,
                                       uint32_t blockSize, uint32_t nmsEnabled, uint32_t minDistance,
                                       uint32_t normalizeResponse);

// Moves each corner to where the edges in the block around it meet, again and again until a step is no longer than
// `stopCriteria` pixels. A corner stays where it was if it is outside the image, if its edges do not meet, or if it
// would leave its first block. Refuses a block with a side of 0 or beyond `kMaxCornerBlockSide`.
using RefineCornersKernel = KernelStatus(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride,
                                         uint32_t blockWidth, uint32_t blockHeight, uint32_t maxIterations,
                                         float stopCriteria, const uint32_t* xyInitial, uint32_t nCorners,
                                         float* xyOut);

ORV_KERNELS_BEGIN
HarrisKernel orvCornerHarrisu8, orvCornerHarrisAdaptiveu8;
MaskedHarrisKernel orvCornerHarrisInMasku8;
LocalHarrisKernel orvLocalHarrisMaxu8;
GoodFeaturesKernel orvGoodFeatureToTracku8;
HarrisScoreKernel orvCornerHarrisScoreu8;
RefineCornersKernel orvCornerRefineSubPixu8;
ORV_KERNELS_END

}  // namespace orv
