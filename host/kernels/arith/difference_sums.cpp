/*
 * Measures how far vectors or image patches lie apart. The squared-difference kernels scale each
 * vector by its own factor and end in distancesToList, which handles a list of any length. The
 * absolute-difference kernel slides one square patch over a padded image and writes one sum for
 * each position.
 */
#include "kernels/arith/difference_sums.h"

#include "host/kernels/border.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

template <class T>
void distancesToList(const T* a, float invLenA, uint32_t length, const T* const* bList, const float* invLenB,
                     uint32_t numB, float* distances) {
  for (uint32_t n = 0; n < numB; ++n) {
    const T* b = bList[n];
    const double scaleA = invLenA, scaleB = invLenB[n];
    double sum = 0;
    // Each element is scaled before the subtraction: a = 4 with scaleA = 0.5 and b = 4 with scaleB
    // = 0.25 add (2 - 1)^2 = 1.
    for (uint32_t i = 0; i < length; ++i) sum += square(a[i] * scaleA - b[i] * scaleB);
    distances[n] = sum;
  }
}

void distancesToList36(const int8_t* A, float invLenA, const int8_t* const* B, const float* invLenB, uint32_t numB,
                       float* distances) {
  distancesToList(A, invLenA, 36, B, invLenB, numB, distances);
}

void distancesToFour(const int8_t* A, float invLenA, const int8_t* B, const int8_t* C, const int8_t* D, const int8_t* E,
                     const float* invLenB, float* distances) {
  const int8_t* const others[] = {B, C, D, E};
  distancesToList36(A, invLenA, others, invLenB, 4, distances);
}

void patchDifferences(const uint8_t* patch, uint32_t patchStride, const uint8_t* src, uint32_t width, uint32_t height,
                      uint32_t srcStride, uint16_t* dst, uint32_t dstStride) {
  constexpr int kSide = kDifferencePatchSide;
  const Image out(dst, width, height, dstStride);
  // Both inputs are in scratch images before the first write to dst, so no result can change a
  // pixel that a later window reads.
  const ScratchImage pattern = copyOf(Image(patch, kSide, kSide, patchStride));
  const ScratchImage padded = padForWindow(Image(src, width, height, srcStride), kSide, kSide);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      int sum = 0;
      for (int j = 0; j < kSide; ++j) {
        const uint8_t *wanted = pattern.row(j), *found = &padded.at(x, y + j);
        for (int i = 0; i < kSide; ++i) sum += std::abs(wanted[i] - found[i]);
      }
      // With a side of 8, the sum is at most 64 * 255 = 16320, which fits in uint16_t.
      out.at(x, y) = sum;
    }
  }
}

}  // namespace

ORV_KERNEL(orvSumOfSquaredDiffs36x4s8, distancesToFour);
ORV_KERNEL(orvSumOfSquaredDiffs36xNs8, distancesToList36);
ORV_KERNEL(orvSumOfSquaredDiffsu8, distancesToList<uint8_t>);
ORV_KERNEL(orvSumOfSquaredDiffss8, distancesToList<int8_t>);
ORV_KERNEL(orvSumOfSquaredDiffsf32, distancesToList<float>);
ORV_KERNEL(orvSumOfAbsoluteDiffs8x8u8_v2, patchDifferences);

}  // namespace orv
