/*
 * Adds, subtracts, multiplies and otherwise combines images pixel by pixel, or applies a scalar to
 * one image. Two-image operations end in `combine` and one-image operations in `applySettings`;
 * both check the planes and then place any extra settings just before the destination. Wrappers
 * that report a kernel status set it to `KernelBadArgument` before any check, so a refusal leaves
 * that value behind and only a kernel that runs can replace it. Weighted addition alone can write
 * over its first source, and then copies the outcome out.
 */
#include "kernels/arith/elementwise.h"

#include "frame/wrapper.h"
#include "ops/in_place.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// The kernel takes the `settings` between its sources and its destination.
template <class S1, class S2, class D>
Status combine(const Wrapper& w, auto kernel, In<S1> src1, uint32_t width, uint32_t height, uint32_t src1Stride,
               In<S2> src2, uint32_t src2Stride, InOut<D> dst, uint32_t dstStride, auto... settings) {
  // All three images share one width and height but have separate strides, and both sources may
  // differ from the destination in element type.
  const Plane first = plane(src1, width, height, src1Stride);
  const Plane second = plane(src2, width, height, src2Stride);
  const Plane result = plane(dst, width, height, dstStride);
  if (!wellFormed(first, second, result)) return w.badParameter();
  if (!holds(first, second, result)) return w.badParameter();
  return w.run(
      [&] { kernel(src1.data, width, height, src1Stride, src2.data, src2Stride, settings..., dst.data, dstStride); });
}

template <class S, class D>
Status combineWithResult(const Wrapper& w, ArithmeticKernel<S, D, KernelStatus>* kernel, In<S> src1, uint32_t width,
                         uint32_t height, uint32_t src1Stride, In<S> src2, uint32_t src2Stride, InOut<D> dst,
                         uint32_t dstStride, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  // `combine` ignores what its callable returns, so the kernel is wrapped together with
  // `funcResult` instead of being passed bare.
  return combine(w, resultInto(funcResult, kernel), src1, width, height, src1Stride, src2, src2Stride, dst, dstStride);
}

// Who refuses an unknown policy.
enum PolicyCheck { kByWrapper, kByKernel };

// `check` is fixed for each entry point in the table below. It decides whether an unknown policy
// stops here, with the wrapper's own refusal, or travels on to the kernel.
template <class T, class S2>
Status combineWithPolicy(const Wrapper& w, PolicyKernel<T, S2>* kernel, PolicyCheck check, In<T> src1, uint32_t width,
                         uint32_t height, uint32_t src1Stride, In<S2> src2, uint32_t src2Stride, uint32_t policy,
                         InOut<T> dst, uint32_t dstStride, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  // The comparison comes after the cut to 8 bits: 258 becomes 2 and is refused, while 256 becomes
  // 0 and passes as `Wrap`.
  if (check == kByWrapper && Policy(policy) > Policy::Saturate) return w.badParameter();
  return combine(w, resultInto(funcResult, kernel), src1, width, height, src1Stride, src2, src2Stride, dst, dstStride,
                 Policy(policy));
}

// The factor and the policy travel as settings in this order, which must match the kernel's
// parameters. The policy is not tested here, so an unknown one is left to the kernel.
template <class S, class D>
Status scaledProduct(const Wrapper& w, ScaledProductKernel<S, D>* kernel, In<S> src1, uint32_t width, uint32_t height,
                     uint32_t src1Stride, In<S> src2, uint32_t src2Stride, int8_t scaleFactor, uint32_t policy,
                     InOut<D> dst, uint32_t dstStride, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  return combine(w, resultInto(funcResult, kernel), src1, width, height, src1Stride, src2, src2Stride, dst, dstStride,
                 scaleFactor, Policy(policy));
}

// The factor arrives with 16 bits but the kernel takes 8, so only the low byte goes on: 258
// becomes 2.
Status addSquared(const Wrapper& w, AddSquaredKernel* kernel, In<uint8_t> src1, uint32_t width, uint32_t height,
                  uint32_t src1Stride, In<uint16_t> src2, uint32_t src2Stride, int16_t scaleFactor, InOut<uint16_t> dst,
                  uint32_t dstStride, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  return combine(w, resultInto(funcResult, kernel), src1, width, height, src1Stride, src2, src2Stride, dst, dstStride,
                 int8_t(scaleFactor));
}

// Both bounds are excluded, so -128 fails and 127.99 passes. NaN fails too, as its comparisons are
// false. The upper test is made in double, which keeps 127.996 from being rounded to a float
// first.
bool isWeight(float weight) { return weight > -128.0f && double(weight) < 127.996; }

// In the in-place mode the kernel writes its result over `src1`, using that image's stride, and
// `dst` is filled afterwards. So `src1` must be writable memory, and its old pixels are lost.
Status addWeighted(const Wrapper& w, AddWeightedKernel* kernel, In<uint8_t> src1, uint32_t srcWidth, uint32_t srcHeight,
                   uint32_t src1Stride, In<uint8_t> src2, uint32_t src2Stride, float alpha, float beta,
                   InOut<uint8_t> dst, uint32_t dstStride, uint8_t inplace, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  if (!isWeight(alpha) || !isWeight(beta)) return w.badParameter();
  // Only the exact value `kInPlace` selects this mode; any other value writes straight to `dst`.
  const bool inPlace = inplace == kInPlace;
  // `dst` is checked in either mode, so only the call itself differs from what `combine` would make.
  const auto intoTarget = [&](auto...) {
    *funcResult = kernel(src1.data, srcWidth, srcHeight, src1Stride, src2.data, src2Stride, alpha, beta,
                         inPlace ? src1.writable() : dst.data, inPlace ? src1Stride : dstStride);
  };
  // `combine` serves for its checks and its run. The lambda ignores the arguments it is handed and
  // uses its captures, which is why no weights are passed as settings.
  const Status status = combine(w, intoTarget, src1, srcWidth, srcHeight, src1Stride, src2, src2Stride, dst, dstStride);
  // A refused or failed run copies nothing. The test looks at the wrapper's status, not at the
  // kernel's own status in `funcResult`.
  if (status == StatusOk && inPlace) copyOut(src1, dst);
  return status;
}

// Presets `funcResult` itself, so the scalar wrappers below need not. The settings come last
// because a pack is deduced only at the end of the parameters.
template <class T>
Status applySettings(const Wrapper& w, auto kernel, In<T> src, uint32_t srcWidth, uint32_t srcHeight,
                     uint32_t srcStride, InOut<T> dst, uint32_t dstStride, uint32_t* funcResult, auto... settings) {
  *funcResult = KernelBadArgument;
  const Plane source = plane(src, srcWidth, srcHeight, srcStride);
  const Plane result = plane(dst, srcWidth, srcHeight, dstStride);
  if (!wellFormed(source, result)) return w.badParameter();
  if (!holds(source, result)) return w.badParameter();
  return w.run(
      [&] { *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, settings..., dst.data, dstStride); });
}

// The scalar is cut to the width of an element.
template <class T>
Status withScalar(const Wrapper& w, ScalarKernel<T, T>* kernel, In<T> src, uint32_t srcWidth, uint32_t srcHeight,
                  uint32_t srcStride, auto scalar, InOut<T> dst, uint32_t dstStride, uint32_t* funcResult) {
  // For 16-bit elements, a wider scalar of 65537 reaches the kernel as 1.
  return applySettings(w, kernel, src, srcWidth, srcHeight, srcStride, dst, dstStride, funcResult, T(scalar));
}

// Scalar and shift are both `int8_t`, so swapping them would still compile; the kernel gets the
// scalar first.
Status withScalarAndShift(const Wrapper& w, ScalarKernel<int16_t, int8_t, int8_t>* kernel, In<int16_t> src,
                          uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, int8_t scalar, int8_t shift,
                          InOut<int16_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  return applySettings(w, kernel, src, srcWidth, srcHeight, srcStride, dst, dstStride, funcResult, scalar, shift);
}

}  // namespace

// These kernels go to `combine` directly, with no settings and no `funcResult`, so their callers
// learn only the wrapper's status.
ORV_WRAP(orvAddu8u16Z, MethodWithC, combine, orvAddu8u16);
ORV_WRAP(orvAdds16Z, Method, combine, orvAdds16);
ORV_WRAP(orvAddf32Z, MethodWithC, combine, orvAddf32);
ORV_WRAP(orvAddu8Z, MethodWithC, combineWithPolicy, orvAddu8, kByWrapper);
ORV_WRAP(orvAdds16_v2Z, MethodWithC, combineWithPolicy, orvAdds16_v2, kByWrapper);
ORV_WRAP(orvAddu16u8u16Z, MethodWithC, combineWithPolicy, orvAddu16u8u16, kByWrapper);
ORV_WRAP(orvAddWeightedu8Z, Method, addWeighted, orvAddWeightedu8);
ORV_WRAP(orvAddSquaredu8u16Z, MethodWithC, addSquared, orvAddSquaredu8u16);

// The subtractions leave an unknown policy to the kernel, whose status then reaches the caller
// through `funcResult`; the additions above refuse it beforehand.
ORV_WRAP(orvSubtractu8Z, MethodWithC, combineWithPolicy, orvSubtractu8, kByKernel);
ORV_WRAP(orvSubtracts16Z, MethodWithC, combineWithPolicy, orvSubtracts16, kByKernel);
ORV_WRAP(orvSubtractu8s16Z, MethodWithC, combineWithResult, orvSubtractu8s16);

ORV_WRAP(orvElementMultiplyu8u16Z, Kernel, combine, orvElementMultiplyu8u16);
ORV_WRAP(orvElementMultiplyf32Z, Kernel, combine, orvElementMultiplyf32);
ORV_WRAP(orvElementMultiplys16Z, MethodWithC, scaledProduct, orvElementMultiplys16);
ORV_WRAP(orvElementMultiplyu8s16Z, MethodWithC, scaledProduct, orvElementMultiplyu8s16);
ORV_WRAP(orvElementMultiplyu8Z, MethodWithC, scaledProduct, orvElementMultiplyu8);

ORV_WRAP(orvMagnitudes16Z, Method, combineWithResult, orvMagnitudes16);
ORV_WRAP(orvPhases16Z, Method, combineWithResult, orvPhases16);

ORV_WRAP(orvAddScalars16Z, Kernel, withScalar, orvAddScalars16);
ORV_WRAP(orvAddScalarf32Z, Kernel, withScalar, orvAddScalarf32);
ORV_WRAP(orvMultiplyScalars16Z, Kernel, withScalarAndShift, orvMultiplyScalars16);
ORV_WRAP(orvMultiplyScalarf32Z, Kernel, withScalar, orvMultiplyScalarf32);

}  // namespace orv
