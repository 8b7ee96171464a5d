/*
 * Runs local normalization kernels for two element types through one body, which stores the
 * kernel's result in `funcResult`.
 */
#include "kernels/filter/normalize.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

template <class T>
Status normalize(const Wrapper& w, NormalizeKernel<T>* kernel, In<T> src, uint32_t width, uint32_t height,
                 uint32_t srcStride, uint32_t patchWidth, uint32_t patchHeight, uint32_t useStdDev, InOut<T> dst,
                 uint32_t dstStride, uint32_t* funcResult) {
  // Asks only for the reach: 100 by 10 bytes at a stride of 128 need 1252, not 1280. A null
  // address passes only if its plane is empty.
  if (!covers(plane(src, width, height, srcStride), plane(dst, width, height, dstStride))) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(src.data, width, height, srcStride, patchWidth, patchHeight, useStdDev, dst.data, dstStride);
  });
}

}  // namespace

ORV_WRAP(orvNormalizeLocalBoxu8Z, Method, normalize, orvNormalizeLocalBoxu8);
ORV_WRAP(orvNormalizeLocalBoxf32Z, Method, normalize, orvNormalizeLocalBoxf32);

}  // namespace orv
