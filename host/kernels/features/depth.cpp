/*
 * Moves depth between forms: it averages depths into blocks of cells, corrects disparities, lifts
 * pixels to points in space, and redraws a depth image as a second camera would see it. The
 * kernels agree that a depth of 0 means no depth, and depthOrZero brings unusable values to that
 * mark before they are used. Fusion projects each cell into the image and updates the cell in
 * place, so that repeated calls build up an average. The point cloud and the registration both
 * lift pixels through pointAt.
 */
#include "kernels/features/depth.h"

#include "host/kernels/features/camera.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

using namespace geometry;

// NaN fails the first comparison and infinity the second, so both become 0, as negative depths do.
float depthOrZero(float depth) { return depth > 0 && std::isfinite(depth) ? depth : 0; }

// Each cell is a pair of numbers: a signed distance to the surface, where INT16_MAX stands for a
// full ramp, and the weight of that distance.
void fuseBlock(const DepthFusionBlockConfig& block, int16_t* cells, Image<const float> depths, const Camera& camera,
               int maxWeight) {
  if (block.flags & kBlockIsNew) std::fill_n(cells, kBlockLength, 0);
  const Vector3 origin = Vector3::read(block.p0);
  const Matrix3 axes = Matrix3{Vector3::read(block.dX), Vector3::read(block.dY), Vector3::read(block.dZ)}.transposed();
  for (uint32_t i = 0; i < kBlockLength / 2; ++i) {
    // x runs fastest, then y, then z. The volume's layout rests on this order.
    const uint32_t x = i % kBlockSide, y = i / kBlockSide % kBlockSide, z = i / square(kBlockSide);
    const Vector3 cell = origin + axes * Vector3{double(x), double(y), double(z)};
    const float* pixel = inFront(cell) ? pixelAt(depths, camera.toDevice(flatten(cell))) : nullptr;
    const float depth = pixel ? depthOrZero(*pixel) : 0;
    // A cell more than a ramp behind the surface is hidden from the camera, so it keeps its old
    // pair. With a ramp of 0.1 and a depth of 2, a cell at 2.05 is updated and one at 2.2 is not.
    if (depth == 0 || cell.z - depth > block.ramp) continue;

    // Positive in front of the surface. The test above keeps the ratio from falling below -1 and
    // the minimum caps it at 1: with a ramp of 0.1 and a depth of 2, a cell at 1.5 gets the full
    // 32767.
    const double measured = std::min((depth - cell.z) / block.ramp, 1.0) * INT16_MAX;
    // A negative stored weight counts as 0, which keeps the divisor below at 1 or more.
    const int distance = cells[2 * i], weight = std::max<int>(cells[2 * i + 1], 0);
    // A running mean: distance 1000 of weight 3 and a measurement of 2000 give (3000 + 2000) / 4 =
    // 1250.
    cells[2 * i] = saturate<int16_t>((distance * weight + measured) / (weight + 1));
    // The cap keeps old measurements from outweighing new ones for good.
    cells[2 * i + 1] = saturate<int16_t>(std::min(weight + 1, maxWeight));
  }
}

void fuse(const DepthFusionBlockConfig* configs, int16_t* volumes, uint32_t numBlocks, uint32_t volumeStride,
          const float* depthData, uint32_t width, uint32_t height, uint32_t stride, const float* calibration,
          int16_t maxWeight) {
  const Image depths(depthData, width, height, stride);
  const Camera camera(calibration, kPinholeCalibrationLength);
  const std::span blocks(configs, numBlocks);
  require(maxWeight >= 0);
  // All ramps are checked before any block is fused, since each one is a divisor.
  for (const auto& block : blocks) require(block.ramp > 0);
  for (const auto& block : blocks) {
    // The index is widened first, so that the offset of a far block does not wrap at 32 bits.
    fuseBlock(block, volumes + size_t{block.volumeIndex} * blockPitch(volumeStride), depths, camera, maxWeight);
  }
}

void undistortDisparity(const float* src, uint32_t width, uint32_t height, uint32_t srcStride, const uint8_t* mask,
                        uint32_t maskStride, const float* pixelDistortion, uint32_t pixelDistortionStride,
                        uint32_t convertDepth, const float* imageDistortion, const float* depthParam, float* dst,
                        uint32_t dstStride) {
  // depthParam is read only for a conversion to depth; c stays empty and unused otherwise.
  const Vector a = readFinite(imageDistortion, 2), c = convertDepth ? readFinite(depthParam, 2) : Vector();
  const auto correct = [&](float disparity, float distortion, uint8_t wanted = 1) -> float {
    if (!wanted) return 0;
    const double corrected = disparity + distortion * std::exp(a[0] - a[1] * disparity);
    // A corrected disparity that makes the divisor 0 gives infinity, which depthOrZero turns into
    // 0. With c = {0, 0.5}, a disparity of 4 becomes a depth of 0.5.
    return convertDepth ? depthOrZero(1 / (c[0] + c[1] * corrected)) : corrected;
  };
  const Image in(src, width, height, srcStride), distortions(pixelDistortion, width, height, pixelDistortionStride);
  const Image out(dst, width, height, dstStride);
  if (mask) {
    mapPixels(out, correct, in, distortions, Image(mask, width, height, maskStride));
  } else {
    mapPixels(out, correct, in, distortions);
  }
}

// The origin where there is no depth.
Vector3 pointAt(Image<const float> depths, const Matrix3& inverseCamera, int x, int y) {
  return inverseCamera * lift({double(x), double(y)}) * depthOrZero(depths.at(x, y));
}

void pointCloud(const float* src, uint32_t width, uint32_t height, uint32_t srcStride, const float* Kdinv, float* dst,
                uint32_t dstStride) {
  const Image depths(src, width, height, srcStride);
  // Three floats to a point, side by side in the row. The width is widened before it is tripled.
  const Image cloud(dst, uint64_t{width} * 3, height, dstStride);
  const Matrix3 inverseCamera = Matrix3::read(Kdinv);
  for (int y = 0; y < depths.height(); ++y) {
    for (int x = 0; x < depths.width(); ++x) pointAt(depths, inverseCamera, x, y).write(&cloud.at(3 * x, y));
  }
}

void registerDepth(const float* src, uint32_t width, uint32_t height, uint32_t srcStride, const float* Kdinv,
                   const float* Kc, const float* Rd2c, const float* Td2c, float* dst, uint32_t dstStride) {
  const Image depths(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  const Matrix3 inverseCamera = Matrix3::read(Kdinv), secondCamera = Matrix3::read(Kc);
  const Vector shift = readFinite(Td2c, 3);
  const Pose toSecond = {Matrix3::read(Rd2c), {shift[0], shift[1], shift[2]}};
  ScratchImage<float> nearest(width, height);
  for (int y = 0; y < depths.height(); ++y) {
    for (int x = 0; x < depths.width(); ++x) {
      const Vector3 point = pointAt(depths, inverseCamera, x, y), seen = toSecond(point);
      const float depth = depthOrZero(seen.z);
      // A pixel without depth lifts to the origin, which the shift could still carry in front of
      // the second camera. Testing the point before it is moved drops it.
      if (!inFront(point) || depth == 0) continue;
      float* pixel = pixelAt<float>(nearest, flatten(secondCamera * seen));
      // Where several points land on one pixel, the nearest hides the others, whatever their
      // order: of 2 and 1.5, 1.5 stays. Pixels that no point reaches stay 0.
      if (pixel && (*pixel == 0 || depth < *pixel)) *pixel = depth;
    }
  }
  copyImage<float>(nearest, out);
}

}  // namespace

ORV_KERNEL(orvDepthFusion8x8x8xNs16, fuse);
ORV_KERNEL(orvUndistortDisparityConvertDepthf32, undistortDisparity);
ORV_KERNEL(orvConvertDepthImageToPointCloudf32, pointCloud);
ORV_KERNEL(orvRegisterDepthImagef32, registerDepth);

}  // namespace orv
