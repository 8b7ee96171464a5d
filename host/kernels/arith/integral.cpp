/*
 * Builds integral images, and plain sums over single lines. An upright integral holds at each
 * entry the sum of the pixels above and to the left; its extra first row and column are zero, so
 * that a box sum needs no special case at the edge. The upright variants choose a region and
 * strides and meet in integrate, with the pixel, its square or one chroma channel as the term. The
 * tilted one keeps running sums of diagonals instead.
 */
#include "kernels/arith/integral.h"

#include <array>

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

template <class Sum>
void lineSums(const uint8_t* line, uint16_t length, Sum* sum, uint32_t* sumOfSquares) {
  // Even 65535 pixels of 255 have squares that add up to 4261413375, so uint32_t holds both
  // totals.
  uint32_t plain = 0, squared = 0;
  for (int x = 0; x < length; ++x) {
    plain += line[x];
    squared += square(line[x]);
  }
  *sum = plain;
  *sumOfSquares = squared;
}

// The sum is at most 64 * 255 = 16320, so it fits in uint16_t.
void line64Sums(const uint8_t* line, uint16_t* sum, uint32_t* sumOfSquares) { lineSums(line, 64, sum, sumOfSquares); }

// The view of the integral of width × height pixels.
template <class Sum>
Image<Sum> integralAt(Sum* data, uint64_t width, uint64_t height, uint32_t stride) {
  // The 64-bit parameters keep width + 1 from wrapping to 0 when the width is 4294967295.
  return {data, width + 1, height + 1, stride};
}

// Sums term(pixel).
template <class Pixel, class Sum>
void integrate(Image<const Pixel> in, Image<Sum> out, auto term) {
  std::fill_n(out.row(0), out.width(), 0);
  for (int y = 0; y < in.height(); ++y) {
    const Sum* above = out.row(y);
    Sum* row = out.row(y + 1);
    Sum alongRow = row[0] = 0;
    for (int x = 0; x < in.width(); ++x) {
      alongRow += term(in.at(x, y));
      // The pixels 1 2 over 3 4 give the rows 0 0 0, 0 1 3 and 0 4 10; the last entry is 3 from
      // above plus 7 along the row. A uint32_t total wraps modulo 2^32, yet a box sum taken by
      // unsigned subtraction is still right if it fits itself.
      row[x + 1] = above[x + 1] + alongRow;
    }
  }
}

constexpr auto itself = [](uint8_t pixel) { return pixel; };

void integral(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t* dst,
              uint32_t dstStride) {
  integrate(Image(src, width, height, srcStride), integralAt(dst, width, height, dstStride), itself);
}

void patchIntegrals(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t patchX,
                    uint32_t patchY, uint32_t patchW, uint32_t patchH, uint32_t* sums, uint32_t sumsStride,
                    auto* squares, uint32_t squaresStride) {
  // The integrals start afresh at the patch's corner, so pixels outside the patch add nothing.
  const Image patch = Image(src, width, height, srcStride).part(patchX, patchY, patchW, patchH);
  const Image plain = integralAt(sums, patchW, patchH, sumsStride);
  const Image squared = integralAt(squares, patchW, patchH, squaresStride);
  integrate(patch, plain, itself);
  integrate(patch, squared, [](uint8_t pixel) { return square(pixel); });
}

void packedPatch(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t patchX,
                 uint32_t patchY, uint32_t patchW, uint32_t patchH, uint32_t* sums, uint32_t* squares) {
  patchIntegrals(src, width, height, srcStride, patchX, patchY, patchW, patchH, sums, 0, squares, 0);
}

template <uint32_t kSide>
void squarePatch(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t patchX,
                 uint32_t patchY, uint32_t* sums, uint32_t* squares) {
  packedPatch(src, width, height, srcStride, patchX, patchY, kSide, kSide, sums, squares);
}

void wideIntegral(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t* sums,
                  uint64_t* squares, uint32_t sumsStride, uint32_t squaresStride) {
  // The 64-bit squares matter for whole images: beyond 66051 pixels of 255, a 32-bit total would
  // wrap.
  patchIntegrals(src, width, height, srcStride, 0, 0, width, height, sums, sumsStride, squares, squaresStride);
}

// A triangle is the one above it, plus its apex, plus the two diagonals that run up from the apex.
void tiltedIntegral(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, int32_t* dst,
                    uint32_t dstStride) {
  const Image in(src, width, height, srcStride);
  const Image out = integralAt(dst, width, height, dstStride);
  // The indices used below, x + height - 1 - y and x + y, stay below width + height even at x =
  // width.
  std::vector<uint32_t> leftDiagonals(width + height), rightDiagonals(width + height);
  std::fill_n(out.row(0), out.width(), 0);
  for (int y = 0; y < in.height(); ++y) {
    // A step up and left keeps x - y, and a step up and right keeps x + y, so the shifted pointers
    // find the same diagonal's sum at index x from row to row.
    uint32_t* upLeft = &leftDiagonals[in.height() - 1 - y];
    uint32_t* upRight = &rightDiagonals[y];
    for (int x = 0; x < out.width(); ++x) {
      const uint32_t apex = x > 0 ? in.at(x - 1, y) : 0;
      // The diagonals must be read before the apex joins them, or it would count three times. For
      // the pixels 1 2 over 3 4, the entry with apex 4 is 2 from above + 4 + 1 from the left
      // diagonal + 0 = 7.
      out.at(x, y + 1) = uint32_t(out.at(x, y)) + apex + upLeft[x] + upRight[x];
      upLeft[x] += apex;
      upRight[x] += apex;
    }
  }
}

void channelIntegrals(const uint8_t* srcY, const uint8_t* srcC, uint32_t width, uint32_t height, uint32_t srcYStride,
                      uint32_t srcCStride, uint32_t* integralY, uint32_t* integralCb, uint32_t* integralCr,
                      uint32_t integralYStride, uint32_t integralCbStride, uint32_t integralCrStride) {
  using CbCr = std::array<uint8_t, 2>;
  const Image luma(srcY, width, height, srcYStride);
  const Image ofY = integralAt(integralY, width, height, integralYStride);
  const Image ofCb = integralAt(integralCb, width / 2, height / 2, integralCbStride);
  const Image ofCr = integralAt(integralCr, width / 2, height / 2, integralCrStride);
  if (width > 1 && height > 1) {
    // A width of 5 leaves two pairs, or 4 bytes, in a row, so the default stride is spelt out as
    // the full width.
    const Image chroma(reinterpret_cast<const CbCr*>(srcC), width / 2, height / 2, srcCStride ? srcCStride : width);
    integrate(chroma, ofCb, [](CbCr pair) { return pair[0]; });
    integrate(chroma, ofCr, [](CbCr pair) { return pair[1]; });
  } else {
    // Without chroma pixels the integrals still have a zero row or column to be written.
    fillImage(ofCb, 0);
    fillImage(ofCr, 0);
  }
  integrate(luma, ofY, itself);
}

}  // namespace

ORV_KERNEL(orvIntegrateImageLineu8, lineSums);
ORV_KERNEL(orvIntegrateImageLine64u8, line64Sums);

ORV_KERNEL(orvIntegrateImageu8_v2, integral);
ORV_KERNEL(orvIntegrateImageu8u64, wideIntegral);
ORV_KERNEL(orvTiltedIntegralu8s32, tiltedIntegral);
ORV_KERNEL(orvIntegrateImageYCbCr420PseudoPlanaru8, channelIntegrals);

ORV_KERNEL(orvIntegratePatch12x12u8_v2, squarePatch<12>);
ORV_KERNEL(orvIntegratePatch18x18u8_v2, squarePatch<18>);
ORV_KERNEL(orvIntegratePatchu8_v2, packedPatch);
ORV_KERNEL(orvIntegratePatchu8_v3, patchIntegrals);

}  // namespace orv
