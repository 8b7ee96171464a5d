// Image pyramids.
#pragma once

#include "kernels/library.h"

namespace orv {

// One level of a level table. Level 0 is the largest. The first revision has packed rows.
struct PyramidLevel {
  void* ptr;
  uint32_t width;
  uint32_t height;
};

struct PyramidLevelV2 {
  void* ptr;
  uint32_t width;
  uint32_t height;
  uint32_t stride;
};

static_assert(sizeof(void*) != 4 || (sizeof(PyramidLevel) == 12 && sizeof(PyramidLevelV2) == 16));

// A side of the level that lies `level` halvings above the base.
constexpr uint32_t sideAtLevel(uint32_t baseSide, uint32_t level) { return level < 32 ? baseSide >> level : 0; }

// Fills levels 1 to numLevels - 1 of the table and sets their sizes. Each is every second pixel of the 5×5 Gaussian
// blur of the one before. Refuses a pyramid whose last level would be empty.
// Touches the base image, and at each level packed rows of the size that `sideAtLevel` gives.
template <class T>
using PyramidKernel = KernelStatus(const T* base, uint32_t baseWidth, uint32_t baseHeight, uint32_t numLevels,
                                   PyramidLevel* pyramid);

// The same. It also sets each level's stride, to the bytes of a packed row.
template <class T>
using PyramidKernelV2 = KernelStatus(const T* base, uint32_t baseWidth, uint32_t baseHeight, uint32_t baseStride,
                                     uint32_t numLevels, PyramidLevelV2* pyramid);

// Each level is half the one before, or that one divided by the fourth root of 2.
enum class PyramidScale : uint8_t { Half, QuarterOctave };

// The same, but levels 1 to numLevels - 1 come with their sizes and strides, and level 0 is not looked at. Refuses a
// level whose size is not what `scale` makes of the one before, rounded either way. Quarter octaves are sampled
// bilinearly from the blur. Touches the source image, and each level as the table describes it.
using GaussianPyramidKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                           uint32_t srcStride, uint32_t numLevels, PyramidScale scale,
                                           PyramidLevelV2* pyramid);

// The 3×3 Sobel gradients of each level of a pyramid of bytes, whose sizes it gives to the two other tables. 8-bit
// gradients are divided by 8. Touches packed rows of the image level's size in all three tables.
using GradientPyramidKernel = KernelStatus(const PyramidLevel* imgPyr, PyramidLevel* dxPyr, PyramidLevel* dyPyr,
                                           uint32_t numLevels);

ORV_KERNELS_BEGIN
PyramidKernel<uint8_t> orvPyramidCreateu8;
PyramidKernel<float> orvPyramidCreatef32;
PyramidKernelV2<uint8_t> orvPyramidCreateu8_v2;
PyramidKernelV2<float> orvPyramidCreatef32_v2;
GaussianPyramidKernel orvPyramidCreateu8_v3;
GradientPyramidKernel orvPyramidSobelGradientCreatei8, orvPyramidSobelGradientCreatei16,
    orvPyramidSobelGradientCreatef32;
ORV_KERNELS_END

}  // namespace orv
