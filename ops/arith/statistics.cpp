/*
 * Gives the image statistics entry points their bodies. A body measures the caller's buffers
 * against the geometry passed with them, returns badArgument at the first check that fails, and
 * otherwise calls the kernel with raw pointers inside w.run. Second-version entries take extra
 * arguments, so small adapters reshape these and forward to a body shared with the first version.
 * The ORV_WRAP lines tie a public name to its body and kernel.
 */
#include "kernels/arith/statistics.h"

#include "frame/wrapper.h"
#include "ops/arith/image_rules.h"

namespace orv {
namespace {

Status intensityHistogram(const Wrapper& w, IntensityHistogramKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                          uint32_t xBegin, uint32_t yBegin, uint32_t recWidth, uint32_t recHeight,
                          InOut<uint32_t> histogram) {
  // No image height is passed in, so the rectangle decides how many rows src must have: yBegin 10
  // with recHeight 20 asks for 30. Converting yBegin to Count first keeps the sum out of uint32_t,
  // where 4294967295 + 2 would wrap to 1.
  const Plane rows = plane(src, srcWidth, Count(yBegin) + recHeight);
  if (anyNull(src, histogram)) return w.badArgument();
  // An empty src is refused even when the rectangle asks for no rows, as with yBegin 0 and
  // recHeight 0.
  if (!holds(rows) || src.length == 0) return w.badArgument();
  if (!holdsExactly(histogram, kIntensityBins)) return w.badArgument();
  if (!coversRectangle(rows, xBegin, yBegin, recWidth, recHeight)) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, xBegin, yBegin, recWidth, recHeight, histogram.data); });
}

// The kernel is a template parameter so that it can be the plain function or the wrapper that
// estimatedStats builds. The estimator pack is empty in the first case and holds one
// VarianceEstimator in the second.
Status intensityStats(const Wrapper& w, auto kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t xBegin,
                      uint32_t yBegin, uint32_t recWidth, uint32_t recHeight, float* mean, float* variance,
                      auto... estimator) {
  const Plane rows = plane(src, srcWidth, Count(yBegin) + recHeight);
  if (anyNull(src)) return w.badArgument();
  if (!holds(rows)) return w.badArgument();
  if (!coversRectangle(rows, xBegin, yBegin, recWidth, recHeight)) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, xBegin, yBegin, recWidth, recHeight, mean, variance, estimator...); });
}

// The shared body ignores what its kernel call returns, so the kernel is bound to funcResult
// before it is passed on.
Status estimatedStats(const Wrapper& w, IntensityStatsKernel<KernelStatus, VarianceEstimator>* kernel, In<uint8_t> src,
                      uint32_t srcWidth, uint32_t xBegin, uint32_t yBegin, uint32_t recWidth, uint32_t recHeight,
                      float* mean, float* variance, uint32_t varianceEstimator, uint32_t* funcResult) {
  return intensityStats(w, resultInto(funcResult, kernel), src, srcWidth, xBegin, yBegin, recWidth, recHeight, mean,
                        variance, VarianceEstimator(varianceEstimator));
}

// T has to come out the same from the kernel and from src, which ties a kernel to buffers of its
// own element type.
template <class T>
Status imageMoments(const Wrapper& w, MomentsKernel<T>* kernel, In<T> src, uint32_t srcWidth, uint32_t srcHeight,
                    uint32_t srcStride, Moments* moments, uint8_t binary) {
  if (anyNull(src)) return w.badArgument();
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, moments, binary); });
}

Status equalize(const Wrapper& w, EqualizeKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride) {
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

Status spatialHistogram(const Wrapper& w, auto kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                        uint32_t srcStride, uint32_t numPatterns, uint32_t grid_x, uint32_t grid_y,
                        InOut<float> histogram, auto... factor) {
  if (!covers(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  // One bin per pattern and grid cell: 256 patterns on an 8 by 8 grid need 16384 floats. The
  // leading Count carries through the product, which in uint32_t would wrap to 0 for 65536
  // patterns on a 256 by 256 grid.
  if (!holds(histogram, Count(numPatterns) * grid_x * grid_y)) return w.badArgument();
  return w.run([&] {
    kernel(src.data, srcWidth, srcHeight, srcStride, numPatterns, grid_x, grid_y, histogram.data, factor...);
  });
}

Status normalizedHistogram(const Wrapper& w, SpatialHistogramKernel<KernelStatus, float>* kernel, In<uint8_t> src,
                           uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint32_t numPatterns,
                           uint32_t grid_x, uint32_t grid_y, InOut<float> histogram, float normalize_factor,
                           uint32_t* funcResult) {
  return spatialHistogram(w, resultInto(funcResult, kernel), src, srcWidth, srcHeight, srcStride, numPatterns, grid_x,
                          grid_y, histogram, normalize_factor);
}

}  // namespace

ORV_WRAP(orvImageIntensityHistogramZ, Method, intensityHistogram, orvImageIntensityHistogram);
ORV_WRAP(orvImageIntensityStatsZ, Method, intensityStats, orvImageIntensityStats);
ORV_WRAP(orvImageIntensityStats_v2Z, MethodWithC, estimatedStats, orvImageIntensityStats_v2);

ORV_WRAP(orvImageMomentsu8Z, Method, imageMoments, orvImageMomentsu8);
ORV_WRAP(orvImageMomentss32Z, Method, imageMoments, orvImageMomentss32);
ORV_WRAP(orvImageMomentsf32Z, Method, imageMoments, orvImageMomentsf32);

ORV_WRAP(orvImageHistogramEqualizeu8Z, Method, equalize, orvImageHistogramEqualizeu8);
ORV_WRAP(orvImageSpatialHistogramu8Z, Method, spatialHistogram, orvImageSpatialHistogramu8);
ORV_WRAP(orvImageSpatialHistogramu8_v2Z, Method, normalizedHistogram, orvImageSpatialHistogramu8_v2);

}  // namespace orv
