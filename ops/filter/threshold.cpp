/*
 * Runs thresholding kernels from an image into a destination of the same size. The bodies differ
 * in how many settings the kernel takes, where these stand in the parameter list and whether a
 * result comes back. Three of the four here end in `filterImage`, with `resultInto` wrapping the
 * kernel where there is a `funcResult`.
 */
#include "kernels/filter/threshold.h"

#include "ops/filter/plain.h"

namespace orv {
namespace {

// Three settings are one more than `filterWithResult` takes, hence this body.
Status thresholdToValues(const Wrapper& w, ThresholdToValuesKernel* kernel, In<uint8_t> src, uint32_t width,
                         uint32_t height, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride,
                         uint32_t threshold, uint8_t trueValue, uint8_t falseValue, uint32_t* funcResult) {
  return filterImage(w, resultInto(funcResult, kernel), src, width, height, srcStride, dst, dstStride, threshold,
                     trueValue, falseValue);
}

// The four settings share one type, so the compiler would accept them in any order; the call must
// keep them as declared.
Status rangeToValues(const Wrapper& w, RangeToValuesKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                     uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride, uint8_t low, uint8_t high,
                     uint8_t trueValue, uint8_t falseValue, uint32_t* funcResult) {
  return filterImage(w, resultInto(funcResult, kernel), src, width, height, srcStride, dst, dstStride, low, high,
                     trueValue, falseValue);
}

// The settings stand before `dst`, out of reach of `filterImage`, so the kernel is called directly
// with the caller's order kept.
Status adaptive(const Wrapper& w, AdaptiveThresholdKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                uint32_t srcStride, uint8_t maxValue, uint32_t thresholdType, int32_t value, InOut<uint8_t> dst,
                uint32_t dstStride) {
  return runOnImages(w, plane(src, width, height, srcStride), plane(dst, width, height, dstStride), [&] {
    kernel(src.data, width, height, srcStride, maxValue, ThresholdType(thresholdType), value, dst.data, dstStride);
  });
}

// Needed for the conversion to `ThresholdType`; `filterImage` by itself would pass the plain
// integer on.
Status otsu(const Wrapper& w, OtsuKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height, uint32_t srcStride,
            InOut<uint8_t> dst, uint32_t dstStride, uint32_t thresholdType) {
  return filterImage(w, kernel, src, width, height, srcStride, dst, dstStride, ThresholdType(thresholdType));
}

}  // namespace

ORV_WRAP(orvFilterThresholdu8Z, KernelWithZ, filterImage, orvFilterThresholdu8_v2);
ORV_WRAP(orvFilterThresholdu8_v3Z, KernelWithZ, thresholdToValues, orvFilterThresholdu8_v3);
// Two settings and a result are just what `filterWithResult` binds.
ORV_WRAP(orvFilterThresholdRangeu8Z, KernelWithZ, filterWithResult, orvFilterThresholdRangeu8);
ORV_WRAP(orvFilterThresholdRangeu8_v2Z, KernelWithZ, rangeToValues, orvFilterThresholdRangeu8_v2);
ORV_WRAP(orvFilterThresholdOtsuu8Z, KernelWithZ, otsu, orvFilterThresholdOtsuu8);

// All six kernels share one signature, so a change to `adaptive` reaches every one of them.
ORV_WRAP(orvAdaptiveThresholdGaussian3x3u8Z, KernelWithZ, adaptive, orvAdaptiveThresholdGaussian3x3u8);
ORV_WRAP(orvAdaptiveThresholdGaussian5x5u8Z, KernelWithZ, adaptive, orvAdaptiveThresholdGaussian5x5u8);
ORV_WRAP(orvAdaptiveThresholdGaussian11x11u8Z, KernelWithZ, adaptive, orvAdaptiveThresholdGaussian11x11u8);
ORV_WRAP(orvAdaptiveThresholdMean3x3u8Z, KernelWithZ, adaptive, orvAdaptiveThresholdMean3x3u8);
ORV_WRAP(orvAdaptiveThresholdMean5x5u8Z, KernelWithZ, adaptive, orvAdaptiveThresholdMean5x5u8);
ORV_WRAP(orvAdaptiveThresholdMean11x11u8Z, KernelWithZ, adaptive, orvAdaptiveThresholdMean11x11u8);

}  // namespace orv
