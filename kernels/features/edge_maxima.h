// The search for edges along a normal.
#pragma once

#include "kernels/library.h"

namespace orv {

// Walks from `pos` along `normal`, a pixel's length at a time and up to `maxDistance` steps each way, and finds the
// places in the image where the size of the gradient along the normal peaks; of a flat peak, the first. The gradient is
// the difference of the pixels on either side. A peak counts if it reaches `minGradient` and the gradient there, or its
// opposite, is within `maxAngleDiff` degrees of the normal. `maxima` gets their signed distances, strongest first.
// Refuses a `pos` outside the image and a normal with no direction.
// Touches the image, two floats each of `pos` and `normal`, and up to `maxNumMaxima` words of `maxima`.
using EdgeMaximaKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      const float* pos, const float* normal, uint32_t maxDistance,
                                      uint32_t maxNumMaxima, uint32_t minGradient, uint32_t maxAngleDiff,
                                      int32_t* maxima, uint32_t* numMaxima);

ORV_KERNELS_BEGIN
EdgeMaximaKernel orvFindMultipleMaximau8;
ORV_KERNELS_END

}  // namespace orv
