/*
 * Combines images bit by bit, with an optional mask for the OR kernels, and inverts single images.
 * The masked template serves two element sizes whose rules on null and on the mask's extent
 * differ, so it chooses between them at compile time. The other two follow one pattern: null test,
 * then whole rows of each image, then the kernel, whose return value goes to `funcResult`.
 */
#include "kernels/arith/bitwise.h"

#include "frame/wrapper.h"
#include "ops/arith/image_rules.h"

namespace orv {
namespace {

template <class T>
Status combineMasked(const Wrapper& w, MaskedBitwiseKernel<T>* kernel, In<T> src1, In<T> src2, uint32_t srcWidth,
                     uint32_t srcHeight, uint32_t srcStride, InOut<T> dst, uint32_t dstStride, In<uint8_t> mask,
                     uint32_t maskStride) {
  // The method for bytes takes null for an empty image, and wants the last row of its mask padded like the others.
  constexpr bool kBytes = sizeof(T) == 1;
  if (!kBytes && anyNull(src1, src2, dst)) return w.badArgument();
  if (!holds(plane(src1, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(src2, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  // Null here means that no mask applies. The extent test on the mask is then skipped, and the
  // kernel receives this null instead of the mask's address.
  const uint8_t* selection = maskInUse(mask, srcWidth, maskStride);
  const Plane maskImage = plane(mask, srcWidth, srcHeight, maskStride);
  // Byte images hold the mask to the same rule as the other images, and wider elements use
  // `covers` instead.
  if (selection && !(kBytes ? holds(maskImage) : covers(maskImage))) return w.badArgument();
  return w.run([&] {
    kernel(src1.data, src2.data, srcWidth, srcHeight, srcStride, dst.data, dstStride, selection, maskStride);
  });
}

// Each source has its own stride here, unlike in `combineMasked`, so each plane must be built with
// the right one.
Status combine(const Wrapper& w, BitwiseKernel* kernel, In<uint8_t> src1, uint32_t srcWidth, uint32_t srcHeight,
               uint32_t src1Stride, In<uint8_t> src2, uint32_t src2Stride, InOut<uint8_t> dst, uint32_t dstStride,
               uint32_t* funcResult) {
  if (anyNull(src1, src2, dst)) return w.badArgument();
  if (!holdsWholeRows(plane(src1, srcWidth, srcHeight, src1Stride))) return w.badArgument();
  if (!holdsWholeRows(plane(src2, srcWidth, srcHeight, src2Stride))) return w.badArgument();
  if (!holdsWholeRows(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(src1.data, srcWidth, srcHeight, src1Stride, src2.data, src2Stride, dst.data, dstStride);
  });
}

// Source and destination share width and height but not stride, so both extents are tested
// separately.
Status invert(const Wrapper& w, BitwiseNotKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
              uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holdsWholeRows(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holdsWholeRows(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

}  // namespace

// The size of the element picks the rules inside the template: the byte wrapper accepts null
// images as far as `holds` does, the 32-bit one refuses them at once.
ORV_WRAP(orvBitwiseOru8Z, Method, combineMasked, orvBitwiseOru8);
ORV_WRAP(orvBitwiseOrs32Z, Method, combineMasked, orvBitwiseOrs32);
ORV_WRAP(orvBitwiseAndu8Z, Method, combine, orvBitwiseAndu8);
ORV_WRAP(orvBitwiseXoru8Z, Method, combine, orvBitwiseXoru8);
ORV_WRAP(orvBitwiseNotu8Z, Method, invert, orvBitwiseNotu8);

}  // namespace orv
