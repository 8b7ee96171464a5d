// Sums of squared and of absolute differences. The distance of vectors a and b is Σ (a[i]·invLenA − b[i]·invLenB)²,
// with the entry of `invLenB` that belongs to b.
#pragma once

#include "kernels/library.h"

namespace orv {

// The distances of A from B, C, D and E: reads 36 bytes of each and four inverse lengths, and writes four floats.
using FourDistancesKernel = void(const int8_t* A, float invLenA, const int8_t* B, const int8_t* C, const int8_t* D,
                                 const int8_t* E, const float* invLenB, float* distances);

// The distances of `a` from a list of vectors. `bList`, `invLenB` and `distances` have `numB` entries, and every vector
// has `length` elements.
template <class T>
using DistancesKernel = void(const T* a, float invLenA, uint32_t length, const T* const* bList, const float* invLenB,
                             uint32_t numB, float* distances);

// The same for vectors of 36 bytes, with the table `B` at a multiple of 8.
using Distances36Kernel = void(const int8_t* A, float invLenA, const int8_t* const* B, const float* invLenB,
                               uint32_t numB, float* distances);

// For each pixel of `src`, the sum of the absolute differences between an 8×8 patch and the window in which that pixel
// is at (4, 4). `dst` has the size of `src`.
using PatchDifferencesKernel = void(const uint8_t* patch, uint32_t patchStride, const uint8_t* src, uint32_t srcWidth,
                                    uint32_t srcHeight, uint32_t srcStride, uint16_t* dst, uint32_t dstStride);
inline constexpr uint32_t kDifferencePatchSide = 8;

ORV_KERNELS_BEGIN
FourDistancesKernel orvSumOfSquaredDiffs36x4s8;
DistancesKernel<uint8_t> orvSumOfSquaredDiffsu8;
DistancesKernel<int8_t> orvSumOfSquaredDiffss8;
DistancesKernel<float> orvSumOfSquaredDiffsf32;
Distances36Kernel orvSumOfSquaredDiffs36xNs8;
PatchDifferencesKernel orvSumOfAbsoluteDiffs8x8u8_v2;
ORV_KERNELS_END

}  // namespace orv
