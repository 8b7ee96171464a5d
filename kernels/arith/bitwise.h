// Bitwise operations. Each kernel touches srcHeight rows of srcWidth pixels in all its images.
#pragma once

#include "kernels/library.h"

namespace orv {

// The mask has a byte for each pixel, and `dst` keeps its value where that is 0. A null mask selects every pixel.
template <class T>
using MaskedBitwiseKernel = void(const T* src1, const T* src2, uint32_t srcWidth, uint32_t srcHeight,
                                 uint32_t srcStride, T* dst, uint32_t dstStride, const uint8_t* mask,
                                 uint32_t maskStride);

using BitwiseKernel = KernelStatus(const uint8_t* src1, uint32_t srcWidth, uint32_t srcHeight, uint32_t src1Stride,
                                   const uint8_t* src2, uint32_t src2Stride, uint8_t* dst, uint32_t dstStride);

using BitwiseNotKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      uint8_t* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
MaskedBitwiseKernel<uint8_t> orvBitwiseOru8;
MaskedBitwiseKernel<int32_t> orvBitwiseOrs32;
BitwiseKernel orvBitwiseAndu8, orvBitwiseXoru8;
BitwiseNotKernel orvBitwiseNotu8;
ORV_KERNELS_END

}  // namespace orv
