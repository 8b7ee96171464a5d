/*
 * Counts the set bits of one vector, or the differing bits of two, with countBits doing the work
 * for both. The other functions fix the length at compile time or repeat the count over several
 * vectors. Lengths are in elements, so a uint32_t element contributes up to 32 bits.
 */
#include "kernels/arith/bit_counts.h"

#include <bit>

#include "host/kernels/kernel.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// The bits that are set in the exclusive or of the vectors: all those of one vector, or those in which two differ.
template <class... T>
uint32_t countBits(uint32_t length, const T*... vectors) {
  // The count is 64 bits wide because 2^27 uint32_t elements with every bit set already hold 2^32
  // bits; the result then stops at 4294967295.
  uint64_t count = 0;
  // With one vector the fold is the element itself. With two, 0b1100 ^ 0b1010 is 0b0110, which
  // counts 2. The cast is needed because bytes promote to int, and std::popcount takes only
  // unsigned types.
  for (uint32_t i = 0; i < length; ++i) count += std::popcount(uint32_t((vectors[i] ^ ...)));
  return saturate<uint32_t>(count);
}

template <class T>
uint32_t countAny(const T* src, uint32_t length) {
  return countBits(length, src);
}

template <int N>
uint32_t countFixed(const uint8_t* src) {
  return countBits(N, src);
}

template <int N>
void countFour(const uint8_t* A, const uint8_t* B, const uint8_t* C, const uint8_t* D, uint32_t* counts) {
  for (const uint8_t* vector : {A, B, C, D}) *counts++ = countBits(N, vector);
}

uint32_t hamming(const uint8_t* a, const uint8_t* b, uint32_t length) { return countBits(length, a, b); }

template <int N>
uint32_t hammingFixed(const uint8_t* a, const uint8_t* b) {
  return countBits(N, a, b);
}

template <int N>
void hammingFour(const uint8_t* A, const uint8_t* B, const uint8_t* C, const uint8_t* D, const uint8_t* E,
                 uint32_t* distances) {
  for (const uint8_t* other : {B, C, D, E}) *distances++ = countBits(N, A, other);
}

}  // namespace

ORV_KERNEL(orvBitCountu8, countAny<uint8_t>);
ORV_KERNEL(orvBitCountu32, countAny<uint32_t>);
ORV_KERNEL(orvBitCount32x1u8, countFixed<32>);
ORV_KERNEL(orvBitCount64x1u8, countFixed<64>);
ORV_KERNEL(orvBitCount32x4u8, countFour<32>);
ORV_KERNEL(orvBitCount64x4u8, countFour<64>);

ORV_KERNEL(orvHammingDistanceu8, hamming);
ORV_KERNEL(orvHammingDistance32x1u8, hammingFixed<32>);
ORV_KERNEL(orvHammingDistance64x1u8, hammingFixed<64>);
ORV_KERNEL(orvHammingDistance32x1u8a4, hammingFixed<32>);
ORV_KERNEL(orvHammingDistance64x1u8a4, hammingFixed<64>);
ORV_KERNEL(orvHammingDistance64x4u8, hammingFour<64>);
ORV_KERNEL(orvHammingDistance32x4u8a4, hammingFour<32>);
ORV_KERNEL(orvHammingDistance64x4u8a4, hammingFour<64>);

}  // namespace orv
