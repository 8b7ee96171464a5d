/*
 * Binds box and bilateral filters to their kernels. The 8-bit ones use shared functions, while the
 * float box filter has its own, which can also work in place: the kernel's output then goes into
 * the source buffer first and is copied from there to the destination.
 */
#include "kernels/filter/box_bilateral.h"

#include "ops/filter/plain.h"
#include "ops/in_place.h"

namespace orv {
namespace {

// In place, the kernel writes over the source, which then goes to the destination, padding and all.
Status boxNxN(const Wrapper& w, BoxNxNKernel* kernel, In<float> src, uint32_t width, uint32_t height,
              uint32_t srcStride, uint32_t N, InOut<float> dst, uint32_t dstStride, uint8_t inplace) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holds(plane(src, width, height, srcStride))) return w.badArgument();
  if (!holds(plane(dst, width, height, dstStride))) return w.badArgument();
  // Any value other than kInPlace takes this path, where the kernel writes straight to dst.
  if (inplace != kInPlace) return w.run([&] { kernel(src.data, width, height, srcStride, N, dst.data, dstStride); });

  // In place, the kernel writes rows dstStride apart into the source buffer, so that buffer must
  // fit this layout too. With a srcStride of 640 and a dstStride of 704, the first check on src is
  // not enough.
  if (!covers(plane(src, width, height, dstStride))) return w.badArgument();
  w.run([&] { kernel(src.data, width, height, srcStride, N, src.writable(), dstStride); });
  // Must come after run, since only then does src hold the filtered image.
  copyOut(src, dst);
  return StatusOk;
}

}  // namespace

ORV_WRAP(orvBoxFilter3x3u8Z, Method, filterImage, orvBoxFilter3x3u8);
ORV_WRAP(orvBoxFilter5x5u8Z, Method, filterImage, orvBoxFilter5x5u8);
ORV_WRAP(orvBoxFilter11x11u8Z, Method, filterImage, orvBoxFilter11x11u8);
ORV_WRAP(orvBoxFilter3x3u8_v2Z, Method, filterWithBorder, orvBoxFilter3x3u8_v2);
ORV_WRAP(orvBoxFilterNxNf32Z, Method, boxNxN, orvBoxFilterNxNf32);

ORV_WRAP(orvBilateralFilter5x5u8Z, Method, filterImage, orvBilateralFilter5x5u8);
ORV_WRAP(orvBilateralFilter7x7u8Z, Method, filterImage, orvBilateralFilter7x7u8);
ORV_WRAP(orvBilateralFilter9x9u8Z, Method, filterImage, orvBilateralFilter9x9u8);
ORV_WRAP(orvBilateralFilter5x5u8_v2Z, Method, filterWithResult, orvBilateralFilter5x5u8_v2);
ORV_WRAP(orvBilateralFilter7x7u8_v2Z, Method, filterWithResult, orvBilateralFilter7x7u8_v2);
ORV_WRAP(orvBilateralFilter9x9u8_v2Z, Method, filterWithResult, orvBilateralFilter9x9u8_v2);
ORV_WRAP(orvBilateralFilterRecursiveu8Z, Method, filterWithResult, orvBilateralFilterRecursiveu8);

}  // namespace orv
