/*
 * Wraps four kernels that convert packed RGB images to YCrCb, gray, LAB and HSV. Each call ends in
 * repack, which receives the source and destination formats; toYCrCb adds stride checks before it,
 * and toHsv ties the kernel's return value to the caller's result pointer.
 */
#include "kernels/color/spaces.h"

#include "ops/color/repack.h"

namespace orv {
namespace {

// The one conversion that refuses a stride shorter than a row.
Status toYCrCb(const Wrapper& w, RepackKernel* kernel, In<uint8_t> pRGB, uint32_t srcWidth, uint32_t srcHeight,
               uint32_t srcStride, InOut<uint8_t> pYCrCb, uint32_t dstStride) {
  if (anyNull(pRGB, pYCrCb)) return w.badArgument();
  if (!packed(pRGB, k888, srcWidth, srcHeight, srcStride).strideHoldsRow()) return w.badArgument();
  if (!packed(pYCrCb, k888, srcWidth, srcHeight, dstStride).strideHoldsRow()) return w.badArgument();
  return repack(w, kernel, k888, k888, pRGB, srcWidth, srcHeight, srcStride, pYCrCb, dstStride);
}

// repack has no parameter for a result, so resultInto joins funcResult to the kernel, and the
// kernel's value reaches the caller that way.
Status toHsv(const Wrapper& w, HsvKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
             uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  return repack(w, resultInto(funcResult, kernel), k888, k888, src, srcWidth, srcHeight, srcStride, dst, dstStride);
}

}  // namespace

ORV_WRAP(orvColorRGB888toYCrCbu8Z, KernelWithZ, toYCrCb, orvColorRGB888toYCrCbu8_v2);
ORV_WRAP(orvColorRGB888ToGrayu8Z, Method, repack, orvColorRGB888ToGrayu8, k888, kGray);
ORV_WRAP(orvColorRGBA8888ToLABu8Z, MethodWithC, repack, orvColorRGBA8888ToLABu8, k8888, k8888);
ORV_WRAP(orvColorRGB888ToHSV888u8Z, MethodWithC, toHsv, orvColorRGB888ToHSV888u8);

}  // namespace orv
