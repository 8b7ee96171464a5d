// Absolute differences. Each kernel touches srcHeight rows of srcWidth pixels in all its images.
#pragma once

#include "kernels/library.h"

namespace orv {

// dst = |src1 − src2|.
template <class T>
using AbsDiffKernel = void(const T* src1, const T* src2, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                           T* dst, uint32_t dstStride);

// dst = |src − value|, for pixels that have one interleaved channel for each value given.
template <class T, class... More>
using AbsDiffValueKernel = void(const T* src, T value, More... more, uint32_t srcWidth, uint32_t srcHeight,
                                uint32_t srcStride, T* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
AbsDiffKernel<uint8_t> orvAbsDiffu8;
AbsDiffKernel<int32_t> orvAbsDiffs32;
AbsDiffKernel<float> orvAbsDifff32;
AbsDiffValueKernel<uint8_t> orvAbsDiffVu8;
AbsDiffValueKernel<int32_t> orvAbsDiffVs32;
AbsDiffValueKernel<float> orvAbsDiffVf32;
AbsDiffValueKernel<uint8_t, uint8_t, uint8_t> orvAbsDiffVc3u8;
AbsDiffValueKernel<int32_t, int32_t, int32_t> orvAbsDiffVc3s32;
AbsDiffValueKernel<float, float, float> orvAbsDiffVc3f32;
AbsDiffValueKernel<uint8_t, uint8_t, uint8_t, uint8_t> orvAbsDiffVc4u8;
AbsDiffValueKernel<int32_t, int32_t, int32_t, int32_t> orvAbsDiffVc4s32;
AbsDiffValueKernel<float, float, float, float> orvAbsDiffVc4f32;
ORV_KERNELS_END

}  // namespace orv
