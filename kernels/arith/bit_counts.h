// Counts of the bits that are set in a vector, or that differ between two. A kernel named for a length (32 or 64) reads
// so many bytes of each vector, and one named `a4` needs its vectors at addresses that are multiples of 4.
#pragma once

#include "kernels/library.h"

namespace orv {

// Reads `length` elements.
template <class T>
using BitCountKernel = uint32_t(const T* src, uint32_t length);

using FixedBitCountKernel = uint32_t(const uint8_t* src);

// Writes four counts, one for each vector.
using FourBitCountsKernel = void(const uint8_t* A, const uint8_t* B, const uint8_t* C, const uint8_t* D,
                                 uint32_t* counts);

// Reads `length` bytes of each vector.
using HammingKernel = uint32_t(const uint8_t* a, const uint8_t* b, uint32_t length);

using FixedHammingKernel = uint32_t(const uint8_t* a, const uint8_t* b);

// Writes four distances: those of A from B, C, D and E.
using FourHammingKernel = void(const uint8_t* A, const uint8_t* B, const uint8_t* C, const uint8_t* D, const uint8_t* E,
                               uint32_t* distances);

ORV_KERNELS_BEGIN
BitCountKernel<uint8_t> orvBitCountu8;
BitCountKernel<uint32_t> orvBitCountu32;
FixedBitCountKernel orvBitCount32x1u8, orvBitCount64x1u8;
FourBitCountsKernel orvBitCount32x4u8, orvBitCount64x4u8;
HammingKernel orvHammingDistanceu8;
FixedHammingKernel orvHammingDistance32x1u8, orvHammingDistance32x1u8a4;
FixedHammingKernel orvHammingDistance64x1u8, orvHammingDistance64x1u8a4;
FourHammingKernel orvHammingDistance32x4u8a4, orvHammingDistance64x4u8, orvHammingDistance64x4u8a4;
ORV_KERNELS_END

}  // namespace orv
