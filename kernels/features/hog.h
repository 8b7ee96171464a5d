// Histograms of oriented gradients.
//
// The image is cut into square cells of `cellSize` pixels, each with `binSize` bins that share 180 degrees. A pixel's
// strength is split between the two bins whose middles are nearest to its orientation, which is in degrees and taken
// modulo 180. Square blocks of `blockSize` pixels lie `blockStep` apart, as many as fit. The descriptor holds the
// blocks row by row, and in each its cells' histograms row by row, scaled to a norm of 65535 unless they are all 0.
#pragma once

#include "kernels/library.h"

namespace orv {

enum class HogNorm : uint8_t { L1, L2 };

// `blockSize` and `blockStep` are whole cells, a step is no more than a block, a block fits the image, and there are
// 1 to 180 bins. `vecLength` is the number of elements in a descriptor.
using HogInitKernel = KernelStatus(uint32_t width, uint32_t height, uint32_t cellSize, uint32_t blockSize,
                                   uint32_t blockStep, uint32_t binSize, HogNorm normMethod, uint32_t* vecLength,
                                   uint32_t* handle);

// Does nothing for 0.
using HogReleaseKernel = void(uint32_t handle);

// Touches `height` rows of `width` pixels in both images. Refuses settings other than the object's, and a descriptor
// longer than `flen`.
using HogExtractKernel = KernelStatus(const uint16_t* strength, uint32_t width, uint32_t height,
                                      uint32_t strengthStride, const uint16_t* orientation, uint32_t orientationStride,
                                      uint32_t cellSize, uint32_t blockSize, uint32_t blockStep, uint32_t binSize,
                                      HogNorm normMethod, uint16_t* hogVector, uint32_t flen, uint32_t handle);

ORV_KERNELS_BEGIN
HogInitKernel orvHOGInit;
HogReleaseKernel orvHOGDeInit;
HogExtractKernel orvExtractHOGu16;
ORV_KERNELS_END

}  // namespace orv
