/*
 * Averages an image into one float: a source that is null or does not hold the described pixels is
 * refused, otherwise the kernel itself writes the mean through `avgValue`.
 */
#include "kernels/arith/average.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

template <class T>
Status average(const Wrapper& w, AverageKernel<T>* kernel, In<T> src, uint32_t srcWidth, uint32_t srcHeight,
               uint32_t srcStride, float* avgValue) {
  if (anyNull(src)) return w.badArgument();
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, avgValue); });
}

}  // namespace

ORV_WRAP(orvAverageu8Z, Method, average, orvAverageu8);
ORV_WRAP(orvAverages32Z, Method, average, orvAverages32);

}  // namespace orv
