// Transposes, flips and rotations. A pixel is one element, two in an interleaved image, or three in an RGB888 one.
// Each kernel touches srcHeight rows of srcWidth pixels in `src`.
#pragma once

#include "kernels/library.h"

namespace orv {

enum class FlipDirection : uint8_t { LeftRight, TopBottom, Both };
enum class Rotation : uint8_t { QuarterTurn = 1, HalfTurn, ThreeQuarterTurn };  // Clockwise.

// Writes srcWidth rows of srcHeight pixels.
template <class T, class Result = void>
using TransposeKernel = Result(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, T* dst,
                               uint32_t dstStride);

// Writes srcHeight rows of srcWidth pixels. `dst` may be `src`, even with another stride.
template <class T, class Result = void>
using FlipKernel = Result(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, T* dst,
                          uint32_t dstStride, FlipDirection dir);

// Writes the shape of a flip for a half turn, and that of a transpose for the other two.
using RotateKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                  uint8_t* dst, uint32_t dstStride, Rotation degree);

ORV_KERNELS_BEGIN
TransposeKernel<uint8_t> orvTransposeu8;
TransposeKernel<uint16_t> orvTransposeu16;
TransposeKernel<float> orvTransposef32;
TransposeKernel<uint8_t, KernelStatus> orvTransposeRGB888u8;
FlipKernel<uint8_t> orvFlipu8;
FlipKernel<uint16_t> orvFlipu16;
FlipKernel<uint8_t, KernelStatus> orvFlipRGB888u8;
RotateKernel orvRotateImageu8, orvRotateImageInterleavedu8;
ORV_KERNELS_END

}  // namespace orv
