// Depth images. A depth is the Z of a point in the camera's frame; one that is not positive and finite is missing, and
// a missing one is written as 0. All images of a call have the same size.
#pragma once

#include "kernels/features/camera.h"
#include "kernels/library.h"

namespace orv {

// A block is 8×8×8 cells, x fastest, each a distance and then a weight. It starts volumeIndex·blockPitch elements into
// `volumes`: unlike other strides, `volumeStride` counts elements.
inline constexpr uint32_t kBlockSide = 8;
inline constexpr uint32_t kBlockLength = 2 * kBlockSide * kBlockSide * kBlockSide;
inline constexpr uint32_t kDefaultBlockPitch = 1458;
constexpr uint32_t blockPitch(uint32_t volumeStride) { return volumeStride ? volumeStride : kDefaultBlockPitch; }

// The one flag of a block: its cells are set to 0 first.
inline constexpr uint32_t kBlockIsNew = 1;

// Averages a depth image into the truncated signed distances of `numBlocks` blocks. Cell (x, y, z) lies at
// p0 + x·dX + y·dY + z·dZ in the frame of the camera, whose calibration is a pinhole's. It is left alone if its nearest
// pixel has no depth, or if it lies more than `ramp` behind that depth. Else depth - Z, scaled so that `ramp` and more
// is 32767, joins its distance with weight 1, and its weight grows up to `maxWeight`. `ramp` must be positive,
// and `maxWeight` not negative.
// The kernel trusts every `volumeIndex`, so `configs` must not change while it runs.
using DepthFusionKernel = KernelStatus(const DepthFusionBlockConfig* configs, int16_t* volumes, uint32_t numBlocks,
                                       uint32_t volumeStride, const float* depthData, uint32_t depthWidth,
                                       uint32_t depthHeight, uint32_t depthStride, const float* cameraCalibration,
                                       int16_t maxWeight);

// Corrects each disparity d to d' = d + pixelDistortion(x, y)·exp(a0 - a1·d), where `imageDistortion` is a0 a1. Unless
// `convertDepth` is 0 it goes on to the depth 1 / (c0 + c1·d'), where `depthParam`, which is read only then, is c0 c1.
// The mask, which may be null, marks the pixels to keep: the result is 0 where it is 0.
using DisparityKernel = KernelStatus(const float* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                     const uint8_t* mask, uint32_t maskStride, const float* pixelDistortion,
                                     uint32_t pixelDistortionStride, uint32_t convertDepth,
                                     const float* imageDistortion, const float* depthParam, float* dst,
                                     uint32_t dstStride);

// Three floats to a pixel: the point depth·Kdinv·(x, y, 1), where `Kdinv` is the inverse of the 3×3 camera matrix.
using PointCloudKernel = KernelStatus(const float* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      const float* Kdinv, float* dst, uint32_t dstStride);

// The depths of that point cloud as a second camera sees them, which has the 3×3 matrix `Kc`, and in whose frame a
// point p lies at Rd2c·p + Td2c (3×3, and 3). Each point goes to its nearest pixel, where the least depth wins.
using RegisterDepthKernel = KernelStatus(const float* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                         const float* Kdinv, const float* Kc, const float* Rd2c, const float* Td2c,
                                         float* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
DepthFusionKernel orvDepthFusion8x8x8xNs16;
DisparityKernel orvUndistortDisparityConvertDepthf32;
PointCloudKernel orvConvertDepthImageToPointCloudf32;
RegisterDepthKernel orvRegisterDepthImagef32;
ORV_KERNELS_END

}  // namespace orv
