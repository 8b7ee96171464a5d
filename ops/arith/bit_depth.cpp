/*
 * Changes the depth of pixels, or maps bytes through a table. Widening and narrowing share
 * `convert`, which leaves the checks to `runOnImages`, while the lookup makes its own because its
 * table needs one too. In each case the kernel's return value goes to `funcResult` from within the
 * deferred call.
 */
#include "kernels/arith/bit_depth.h"

#include "ops/arith/image_rules.h"
#include "ops/two_images.h"

namespace orv {
namespace {

// The `settings` reach the kernel between its two images.
template <class S, class D>
Status convert(const Wrapper& w, auto kernel, In<S> src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
               InOut<D> dst, uint32_t dstStride, uint32_t* funcResult, auto... settings) {
  return runOnImages(w, plane(src, srcWidth, srcHeight, srcStride), plane(dst, srcWidth, srcHeight, dstStride), [&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, settings..., dst.data, dstStride);
  });
}

Status widen(const Wrapper& w, WidenKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
             uint32_t srcStride, uint8_t shift, InOut<int16_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  // `shift` comes last here because a trailing pack collects the settings; `convert` puts it back
  // before the destination.
  return convert(w, kernel, src, srcWidth, srcHeight, srcStride, dst, dstStride, funcResult, shift);
}

Status narrow(const Wrapper& w, NarrowKernel* kernel, In<int16_t> src, uint32_t srcWidth, uint32_t srcHeight,
              uint32_t srcStride, uint8_t shift, uint32_t policy, InOut<uint8_t> dst, uint32_t dstStride,
              uint32_t* funcResult) {
  // The conversion keeps the low 8 bits of the word, so 257 arrives as `Saturate`. A value without
  // a name, such as 2, is passed on, since refusing it is the kernel's part.
  return convert(w, kernel, src, srcWidth, srcHeight, srcStride, dst, dstStride, funcResult, shift, Policy(policy));
}

Status lookUp(const Wrapper& w, TableLookupKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
              uint32_t srcStride, In<uint8_t> lut, InOut<uint8_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  if (anyNull(src, lut, dst)) return w.badArgument();
  if (!holdsWholeRows(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  // A byte can select any of 256 entries, so a shorter table would let a pixel index past its end.
  if (!holdsExactly(lut, 256)) return w.badArgument();
  if (!holdsWholeRows(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, lut.data, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvConvertDepthu8s16Z, Method, widen, orvConvertDepthu8s16);
ORV_WRAP(orvConvertDepths16u8Z, Method, narrow, orvConvertDepths16u8);
ORV_WRAP(orvTableLookupu8Z, Method, lookUp, orvTableLookupu8);

}  // namespace orv
