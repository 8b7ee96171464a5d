/*
 * Guards kernels that fuse depth into volume blocks, undistort disparity, register a depth image
 * and make a point cloud. Each wrapper tests its images and calibration arrays against fixed or
 * derived sizes, then stores the kernel's return value in funcResult. Only fuse copies input
 * first, because its block list decides which parts of the volumes are used.
 */
#include "kernels/features/depth.h"

#include "frame/heap.h"
#include "frame/wrapper.h"
#include "generated/methods.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// funcResult is set to 1 before the checks, so a rejected call leaves 1 there rather than the
// caller's old value.
Status fuse(const Wrapper& w, DepthFusionKernel* kernel, In<DepthFusionBlockConfig> configs, InOut<int16_t> volumes,
            uint32_t numBlocks, uint32_t volumeStride, In<float> depthData, uint32_t depthWidth, uint32_t depthHeight,
            uint32_t depthStride, In<float> cameraCalibration, int16_t maxWeight, uint32_t* funcResult) {
  *funcResult = 1;
  const Plane depth = plane(depthData, depthWidth, depthHeight, depthStride);
  if (!wellFormed(depth) || anyNull(configs, volumes, cameraCalibration) || blockPitch(volumeStride) < kBlockLength) {
    return w.badParameter();
  }
  // volumes must hold numBlocks blocks at the default pitch even if volumeStride sets another; the
  // loop below tests the actual places.
  if (!holds(configs, numBlocks) || !holds(volumes, Count(numBlocks) * kDefaultBlockPitch) || !holds(depth)) {
    return w.badParameter();
  }
  if (!holds(cameraCalibration, kPinholeCalibrationLength)) return w.badParameter();

  // The kernel gets a copy, or the caller could move a block after its place has been checked.
  HeapArray<DepthFusionBlockConfig> blocks;
  if (!blocks.copy(configs.data, numBlocks)) return w.reject(StatusFailed);
  for (uint32_t i = 0; i < numBlocks; ++i) {
    // A block's place comes from volumeIndex, not from its position in the list, so a short list
    // may still point far into volumes: index 3 starts three pitches in. Each is tested alone, and
    // two blocks may name the same place.
    const Count start = Count(blocks[i].volumeIndex) * blockPitch(volumeStride);
    if (!holds(volumes, start + kBlockLength)) return w.badParameter();
  }
  return w.run([&] {
    *funcResult = kernel(blocks.data(), volumes.data, numBlocks, volumeStride, depthData.data, depthWidth, depthHeight,
                         depthStride, cameraCalibration.data, maxWeight);
  });
}

Status undistortDisparity(const Wrapper& w, DisparityKernel* kernel, In<float> src, uint32_t srcWidth,
                          uint32_t srcHeight, uint32_t srcStride, In<uint8_t> mask, uint32_t maskStride,
                          In<float> pixelDistortion, uint32_t pixelDistortionStride, uint32_t convertDepth,
                          In<float> imageDistortion, In<float> depthParam, InOut<float> dst, uint32_t dstStride,
                          uint32_t* funcResult) {
  // All the images here have the source's width and height, and differ in element type and stride.
  const auto image = [&](auto buffer, uint32_t stride) { return plane(buffer, srcWidth, srcHeight, stride); };
  if (!covers(image(src, srcStride), image(dst, dstStride))) return w.badArgument();
  // The mask is optional: with a null pointer its stride is not checked.
  if (mask.data && !covers(image(mask, maskStride))) return w.badArgument();
  if (!covers(image(pixelDistortion, pixelDistortionStride))) return w.badArgument();
  // A call with convertDepth 0 may leave depthParam empty; with any other value it needs two
  // elements, as imageDistortion always does.
  if (!holds(imageDistortion, 2) || (convertDepth && !holds(depthParam, 2))) return w.badArgument();
  return w.run([&] {
    *funcResult =
        kernel(src.data, srcWidth, srcHeight, srcStride, mask.data, maskStride, pixelDistortion.data,
               pixelDistortionStride, convertDepth, imageDistortion.data, depthParam.data, dst.data, dstStride);
  });
}

Status registerDepth(const Wrapper& w, RegisterDepthKernel* kernel, In<float> src, uint32_t srcWidth,
                     uint32_t srcHeight, uint32_t srcStride, In<float> Kdinv, In<float> Kc, In<float> Rd2c,
                     In<float> Td2c, InOut<float> dst, uint32_t dstStride, uint32_t* funcResult) {
  if (!covers(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  // Kdinv, Kc and Rd2c need nine values each, as a 3x3 matrix has, and Td2c three.
  if (!holds(Kdinv, 9) || !holds(Kc, 9) || !holds(Rd2c, 9) || !holds(Td2c, 3)) return w.badArgument();
  if (!covers(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, Kdinv.data, Kc.data, Rd2c.data, Td2c.data, dst.data,
                         dstStride);
  });
}

Status pointCloud(const Wrapper& w, PointCloudKernel* kernel, In<float> src, uint32_t srcWidth, uint32_t srcHeight,
                  uint32_t srcStride, In<float> Kdinv, InOut<float> dst, uint32_t dstStride, uint32_t* funcResult) {
  if (!covers(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(Kdinv, 9)) return w.badArgument();
  // Each pixel yields three floats: a source row of 640 needs a destination row of 1920 floats, or
  // 7680 bytes. Count keeps the product from wrapping.
  if (!covers(plane(dst, Count(srcWidth) * 3, srcHeight, dstStride))) return w.badArgument();
  return w.run(
      [&] { *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, Kdinv.data, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvDepthFusion8x8x8xNs16Z, Method, fuse, orvDepthFusion8x8x8xNs16);
ORV_WRAP(orvUndistortDisparityConvertDepthf32Z, MethodWithC, undistortDisparity, orvUndistortDisparityConvertDepthf32);
ORV_WRAP(orvRegisterDepthImagef32Z, MethodWithC, registerDepth, orvRegisterDepthImagef32);
ORV_WRAP(orvConvertDepthImageToPointCloudf32Z, MethodWithC, pointCloud, orvConvertDepthImageToPointCloudf32);

}  // namespace orv
