// Dot and cross products. T is the type of an element and R that of a result. A kernel named for a length (36, 64 or
// 128) reads so many elements of each vector.
#pragma once

#include "kernels/library.h"

namespace orv {

// Reads `length` elements of each vector.
template <class T, class R>
using DotProductKernel = R(const T* a, const T* b, uint32_t length);

template <class T, class R>
using FixedDotProductKernel = R(const T* a, const T* b);

// Writes four products: those of A with B, C, D and E.
template <class T, class R>
using FourDotProductsKernel = void(const T* A, const T* B, const T* C, const T* D, const T* E, R* dotProducts);

// The same, with product i multiplied by `invLengthA` and by entry i of the four `invLengthsB`.
template <class T>
using NormalizedDotProductsKernel = void(const T* A, float invLengthA, const T* vB0, const T* vB1, const T* vB2,
                                         const T* vB3, const float* invLengthsB, float* dotProducts);

// Writes `count` products of a packed 8×8 patch with a packed image. For the first, the patch's top left corner lies at
// (x, y); for each further one, a pixel more to the right.
using PatchRowKernel = void(const uint8_t* patch, const uint8_t* image, uint16_t width, uint16_t height, int32_t x,
                            int32_t y, uint32_t count, uint32_t* dotProducts);
inline constexpr uint32_t kProductPatchSide = 8;

// The same for 12 rows of 11 positions, each row a pixel below the one before.
using PatchGridKernel = void(const uint8_t* patch, const uint8_t* image, uint16_t width, uint16_t height, int32_t x,
                             int32_t y, uint32_t* dotProducts);
inline constexpr uint32_t kProductGridColumns = 11, kProductGridRows = 12;

// c = a × b for each of N vectors of three floats.
using CrossProductKernel = KernelStatus(const float* a, const float* b, float* c, uint32_t N);

// The sum of the products over `blockHeight` rows of `blockWidth` elements.
template <class T, class R>
using BlockDotProductKernel = R(const T* src1, uint32_t blockWidth, uint32_t blockHeight, uint32_t src1Stride,
                                const T* src2, uint32_t src2Stride);

ORV_KERNELS_BEGIN
DotProductKernel<int8_t, int32_t> orvDotProducts8;
DotProductKernel<uint8_t, uint32_t> orvDotProductu8;
DotProductKernel<float, float> orvDotProductf32;
FixedDotProductKernel<int8_t, int32_t> orvDotProduct36x1s8, orvDotProduct64x1s8, orvDotProduct128x1s8;
FixedDotProductKernel<uint8_t, uint32_t> orvDotProduct36x1u8, orvDotProduct64x1u8, orvDotProduct128x1u8;
FourDotProductsKernel<int8_t, int32_t> orvDotProduct36x4s8, orvDotProduct64x4s8, orvDotProduct128x4s8;
FourDotProductsKernel<uint8_t, uint32_t> orvDotProduct36x4u8, orvDotProduct64x4u8, orvDotProduct128x4u8;
NormalizedDotProductsKernel<int8_t> orvDotProductNorm36x4s8, orvDotProductNorm64x4s8, orvDotProductNorm128x4s8;
NormalizedDotProductsKernel<uint8_t> orvDotProductNorm36x4u8, orvDotProductNorm64x4u8, orvDotProductNorm128x4u8;
PatchRowKernel orvDotProduct8x8u8;
PatchGridKernel orvDotProduct11x12u8;
CrossProductKernel orvCrossProduct3x1f32;
BlockDotProductKernel<uint8_t, uint32_t> orvBlockDotProductu8;
BlockDotProductKernel<float, float> orvBlockDotProductf32;
ORV_KERNELS_END

}  // namespace orv
