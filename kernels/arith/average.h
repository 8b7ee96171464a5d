// The average of an image.
#pragma once

#include "kernels/library.h"

namespace orv {

// Reads srcHeight rows of srcWidth pixels and writes one float, which is 0 for an empty image.
template <class T>
using AverageKernel = void(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, float* avgValue);

ORV_KERNELS_BEGIN
AverageKernel<uint8_t> orvAverageu8;
AverageKernel<int32_t> orvAverages32;
ORV_KERNELS_END

}  // namespace orv
