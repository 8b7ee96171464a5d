// Element-wise arithmetic. Each kernel touches `height` rows of `width` elements in every image, and `dst` may be one
// of the sources. To scale by n is to divide by 2^n, halves rounded up; a negative n multiplies.
#pragma once

#include "kernels/library.h"

namespace orv {

template <class Result, class S1, class S2, class D, class... Settings>
using PairKernel = Result(const S1* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const S2* src2,
                          uint32_t src2Stride, Settings... settings, D* dst, uint32_t dstStride);

// src1 + src2, src1 − src2 or src1·src2.
template <class S, class D = S, class Result = void>
using ArithmeticKernel = PairKernel<Result, S, S, D>;

// src1 + src2 or src1 − src2.
template <class T, class S2 = T>
using PolicyKernel = PairKernel<KernelStatus, T, S2, T, Policy>;

// src1·src2, scaled.
template <class S, class D = S>
using ScaledProductKernel = PairKernel<KernelStatus, S, S, D, int8_t /*scaleFactor*/, Policy>;

// src2 plus the scaled square of src1.
using AddSquaredKernel = PairKernel<KernelStatus, uint8_t, uint16_t, uint16_t, int8_t /*scaleFactor*/>;

// alpha·src1 + beta·src2.
using AddWeightedKernel = PairKernel<KernelStatus, uint8_t, uint8_t, uint8_t, float /*alpha*/, float /*beta*/>;

// The length of the vector (src1, src2); or its angle, from the x axis towards the y axis, in 256ths of a turn. The
// zero vector has the angle 0.
template <class D>
using PolarKernel = PairKernel<KernelStatus, int16_t, int16_t, D>;

// src + scalar or src·scalar, scaled by `shift` where there is one.
template <class T, class... Settings>
using ScalarKernel = KernelStatus(const T* src, uint32_t width, uint32_t height, uint32_t srcStride,
                                  Settings... settings, T* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
ArithmeticKernel<uint8_t, uint16_t> orvAddu8u16, orvElementMultiplyu8u16;
ArithmeticKernel<int16_t> orvAdds16;
ArithmeticKernel<float> orvAddf32, orvElementMultiplyf32;
ArithmeticKernel<uint8_t, int16_t, KernelStatus> orvSubtractu8s16;
PolicyKernel<uint8_t> orvAddu8, orvSubtractu8;
PolicyKernel<int16_t> orvAdds16_v2, orvSubtracts16;
PolicyKernel<uint16_t, uint8_t> orvAddu16u8u16;
ScaledProductKernel<uint8_t> orvElementMultiplyu8;
ScaledProductKernel<uint8_t, int16_t> orvElementMultiplyu8s16;
ScaledProductKernel<int16_t> orvElementMultiplys16;
AddSquaredKernel orvAddSquaredu8u16;
AddWeightedKernel orvAddWeightedu8;
PolarKernel<int16_t> orvMagnitudes16;
PolarKernel<uint8_t> orvPhases16;
ScalarKernel<int16_t, int16_t /*scalar*/> orvAddScalars16;
ScalarKernel<int16_t, int8_t /*scalar*/, int8_t /*shift*/> orvMultiplyScalars16;
ScalarKernel<float, float /*scalar*/> orvAddScalarf32, orvMultiplyScalarf32;
ORV_KERNELS_END

}  // namespace orv
