#include "kernels/features/harris.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

bool holdsCorners(auto xy, uint32_t count) { return holds(xy, Count(count) * 2); }

Status harris(const Wrapper& w, HarrisKernel* kernel, uint32_t minSide, In<uint8_t> src, uint32_t width,
              uint32_t height, uint32_t stride, uint32_t border, InOut<uint32_t> xy, uint32_t maxCorners,
              uint32_t* numCorners, uint32_t threshold) {
  const Plane image = plane(src, width, height, stride);
  if (!wellFormed(image) || width < minSide || height < minSide || anyNull(xy)) return w.badParameter();
  if (!holds(image) || !holdsCorners(xy, maxCorners)) return w.badParameter();
  return w.run([&] { kernel(src.data, width, height, stride, border, xy.data, maxCorners, numCorners, threshold); });
}

Status harrisInMask(const Wrapper& w, MaskedHarrisKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                    uint32_t stride, uint32_t border, InOut<uint32_t> xy, uint32_t maxCorners, uint32_t* numCorners,
                    uint32_t threshold, In<uint8_t> bitMask, uint32_t maskWidth, uint32_t maskHeight) {
  const Plane image = plane(src, width, height, stride), mask = plane(bitMask, divideUp(maskWidth, 8), maskHeight);
  if (!wellFormed(image) || anyNull(xy, bitMask)) return w.badParameter();
  if (!holds(image, mask) || !holdsCorners(xy, maxCorners)) return w.badParameter();
  return w.run([&] {
    kernel(src.data, width, height, stride, border, xy.data, maxCorners, numCorners, threshold, bitMask.data, maskWidth,
           maskHeight);
  });
}

Status localMaximum(const Wrapper& w, LocalHarrisKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                    uint32_t stride, uint32_t posX, uint32_t posY, uint32_t* maxX, uint32_t* maxY, uint32_t* maxScore,
                    uint32_t* result) {
  const Plane image = plane(src, width, height, stride);
  if (!wellFormed(image)) return w.badParameter();
  if (!holds(image)) return w.badParameter();
  return w.run([&] { *result = kernel(src.data, width, height, stride, posX, posY, maxX, maxY, maxScore); });
}

Status goodFeatures(const Wrapper& w, GoodFeaturesKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                    uint32_t stride, uint32_t distanceMin, uint32_t border, float barrier, InOut<uint32_t> xy,
                    uint32_t maxCorners, uint32_t* numCorners, uint32_t* funcResult) {
  const Plane image = plane(src, width, height, stride);
  if (!wellFormed(image) || anyNull(xy)) return w.badParameter();
  if (!holds(image) || !holdsCorners(xy, maxCorners)) return w.badParameter();
  return w.run([&] {
    *funcResult =
        kernel(src.data, width, height, stride, distanceMin, border, barrier, xy.data, maxCorners, numCorners);
  });
}

Status harrisScore(const Wrapper& w, HarrisScoreKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                   uint32_t stride, InOut<float> harrisResp, uint32_t respStride, InOut<uint32_t> xy,
                   uint32_t maxCorners, uint32_t* numCorners, float threshold, float sensitivity, uint32_t kernelSize,
                   uint32_t blockSize, uint32_t nmsEnabled, uint32_t minDistance, uint32_t normalizeResponse,
                   uint32_t* funcResult) {
  const Plane image = plane(src, width, height, stride);
  const Plane responses = plane(harrisResp, width, height, respStride);
  if (!responses.strideHoldsRow() || !wellFormed(image) || anyNull(xy)) return w.badParameter();
  if (!holds(responses, image) || !holdsCorners(xy, maxCorners)) return w.badParameter();
  return w.run([&] {
    *funcResult = kernel(src.data, width, height, stride, harrisResp.data, respStride, xy.data, maxCorners, numCorners,
                         threshold, sensitivity, kernelSize, blockSize, nmsEnabled, minDistance, normalizeResponse);
  });
}

Status refineCorners(const Wrapper& w, RefineCornersKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                     uint32_t stride, uint32_t blockWidth, uint32_t blockHeight, uint32_t maxIterations,
                     float stopCriteria, In<uint32_t> xyInitial, uint32_t nCorners, InOut<float> xyOut,
                     uint32_t* funcResult) {
  if (anyNull(src, xyInitial, xyOut)) return w.badArgument();
  if (!holds(plane(src, width, height, stride))) return w.badArgument();
  if (nCorners == 0) return w.badArgument();
  if (!holdsCorners(xyInitial, nCorners) || !holdsCorners(xyOut, nCorners)) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(src.data, width, height, stride, blockWidth, blockHeight, maxIterations, stopCriteria,
                         xyInitial.data, nCorners, xyOut.data);
  });
}

}  // namespace

ORV_WRAP(orvCornerHarrisu8Z, Method, harris, orvCornerHarrisu8, 1);
ORV_WRAP(orvCornerHarrisAdaptiveu8Z, Method, harris, orvCornerHarrisAdaptiveu8, 5);
ORV_WRAP(orvCornerHarrisInMasku8Z, Method, harrisInMask, orvCornerHarrisInMasku8);
ORV_WRAP(orvLocalHarrisMaxu8Z, Method, localMaximum, orvLocalHarrisMaxu8);
ORV_WRAP(orvGoodFeatureToTracku8Z, Method, goodFeatures, orvGoodFeatureToTracku8);
ORV_WRAP(orvCornerHarrisScoreu8Z, Method, harrisScore, orvCornerHarrisScoreu8);
ORV_WRAP(orvCornerRefineSubPixu8Z, Method, refineCorners, orvCornerRefineSubPixu8);

}  // namespace orv
