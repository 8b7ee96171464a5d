// Thresholds. Each kernel touches srcHeight rows of srcWidth pixels in both images. True is 255 and false 0, unless
// their values are given.
#pragma once

#include "kernels/library.h"

namespace orv {

enum class ThresholdType : uint8_t { Above, Inverted };

// True above `threshold`.
using ThresholdKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                             uint8_t* dst, uint32_t dstStride, uint32_t threshold);
using ThresholdToValuesKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                             uint32_t srcStride, uint8_t* dst, uint32_t dstStride, uint32_t threshold,
                                             uint8_t trueValue, uint8_t falseValue);

// True from `low` to `high`, both included.
using RangeKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                 uint8_t* dst, uint32_t dstStride, uint8_t low, uint8_t high);
using RangeToValuesKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                         uint8_t* dst, uint32_t dstStride, uint8_t low, uint8_t high, uint8_t trueValue,
                                         uint8_t falseValue);

// A pixel's threshold is the rounded binomial or plain mean of its window, less `offset`.
using AdaptiveThresholdKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                     uint8_t trueValue, ThresholdType type, int32_t offset, uint8_t* dst,
                                     uint32_t dstStride);

// The threshold is the lowest that gives the greatest variance between the two classes; of a flat image, 0.
using OtsuKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
                        uint32_t dstStride, ThresholdType type);

ORV_KERNELS_BEGIN
ThresholdKernel orvFilterThresholdu8_v2;
ThresholdToValuesKernel orvFilterThresholdu8_v3;
RangeKernel orvFilterThresholdRangeu8;
RangeToValuesKernel orvFilterThresholdRangeu8_v2;
AdaptiveThresholdKernel orvAdaptiveThresholdGaussian3x3u8, orvAdaptiveThresholdGaussian5x5u8,
    orvAdaptiveThresholdGaussian11x11u8, orvAdaptiveThresholdMean3x3u8, orvAdaptiveThresholdMean5x5u8,
    orvAdaptiveThresholdMean11x11u8;
OtsuKernel orvFilterThresholdOtsuu8;
ORV_KERNELS_END

}  // namespace orv
