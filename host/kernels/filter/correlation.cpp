/*
 * Filters images by weighted sums over a window, with taps given as a rectangle or as one row and
 * one column. Rectangles go through `correlate`, which pads the source so that `correlateInside`
 * needs no border handling. Most row and column pairs go to the shared separable filters, while
 * `separable` makes two passes of `correlate` through the caller's buffer. Convolution is
 * correlation with the taps reversed beforehand. Sums are kept in a wider type and become pixels
 * only at the end, where they are shifted and clamped.
 */
#include "kernels/filter/correlation.h"

#include <span>

#include "host/kernels/separable.h"

namespace orv {
namespace {

// The caller's taps in memory of our own.
template <class Tap>
ScratchImage<Tap> tapsOf(const Tap* taps, uint32_t across, uint32_t down = 1) {
  // The bound on both sides is what the check on 32-bit sums in `correlateInside` builds on.
  require(across <= kMaxTapsSide && down <= kMaxTapsSide);
  return copyOf(Image(taps, across, down));
}

template <class Tap>
std::span<Tap> allOf(const ScratchImage<Tap>& taps) {
  // One span over all rows, which relies on the taps being stored without gaps.
  return {taps.row(0), taps.area()};
}

template <class Tap>
ScratchImage<Tap> reversed(ScratchImage<Tap> taps) {
  // Reversing the whole run of elements flips both axes at once: the rows 1 2 and 3 4 become 4 3
  // and 2 1.
  std::reverse(allOf(taps).begin(), allOf(taps).end());
  return taps;
}

// Turns a sum into a pixel. Beyond the shifts at which it stops, every result is the same.
template <class D>
auto shiftedBy(int shift) {
  return [=](auto sum) -> D {
    if constexpr (std::floating_point<D>) {
      return sum;
    } else if (shift < 0) {
      // A negative shift multiplies. Clamping first keeps the shifted value within 64 bits and
      // does not change the outcome: as a byte, 100 with a shift of -2 becomes 400 and then 255.
      return saturate<D>(int64_t{saturate<D>(sum)} << std::min(-shift, 31));
    } else {
      return saturate<D>(roundingShift<int64_t>(sum, std::min(shift, 62)));
    }
  };
}

// dst(x, y) weighs the window of `src` that has its top left corner at (x, y).
template <class T, class Tap, class D>
void correlateInside(Image<T> src, const ScratchImage<Tap>& taps, Image<D> dst, int shift = 0) {
  static_assert(uint64_t{kMaxTapsSide} * kMaxTapsSide * 128 * UINT8_MAX <= INT32_MAX, "Sums of 8-bit taps fit a word");
  using Whole = std::conditional_t<sizeof(Tap) == 1, int32_t, int64_t>;
  const int width = dst.width();
  // Float taps sum in float, one-byte taps in 32 bits and wider ones in 64. Two products of -32768
  // with itself already reach 2³¹, which is too much for 32 bits.
  std::vector<std::conditional_t<std::floating_point<Tap>, Tap, Whole>> sums;
  for (int y = 0; y < dst.height(); ++y) {
    sums.assign(width, 0);
    for (int j = 0; j < taps.height(); ++j) {
      for (int i = 0; i < taps.width(); ++i) {
        const Tap tap = taps.at(i, j);
        const T* in = &src.at(i, y + j);
        // The loop over pixels is innermost, so each tap runs along consecutive elements of one
        // source row. The source must extend past the output by the size of the window less 1 in
        // each direction.
        for (int x = 0; x < width; ++x) sums[x] += tap * in[x];
      }
    }
    std::transform(sums.begin(), sums.end(), dst.row(y), shiftedBy<D>(shift));
  }
}

template <class T, class Tap, class D>
void correlate(Image<T> src, const ScratchImage<Tap>& taps, Image<D> dst, int shift = 0, Border border = {}) {
  correlateInside(padForWindow(src, taps.width(), taps.height(), border), taps, dst, shift);
}

void separable(const int16_t* taps, uint32_t tapCount, const int16_t* src, uint32_t width, uint32_t height,
               uint32_t srcStride, int16_t* tmp, int16_t* dst, uint32_t dstStride) {
  // The first pass is stored as 16-bit pixels, so its sums are clamped before the second pass
  // reads them. `tmp` needs room for width × height elements.
  const Image between(tmp, width, height), out(dst, width, height, dstStride);
  correlate(Image(src, width, height, srcStride), tapsOf(taps, tapCount, 1), between);
  correlate(between, tapsOf(taps, 1, tapCount), out);
}

// Puts the fixed size where `separable` expects its tap count and passes the other arguments
// through unchanged.
template <int N>
constexpr auto fixedSeparable = [](const int16_t* taps, auto... images) { separable(taps, N, images...); };

template <class Tap, class D>
void correlateNxN(const Tap* taps, uint32_t N, int8_t shift, const uint8_t* src, uint32_t width, uint32_t height,
                  uint32_t srcStride, D* dst, uint32_t dstStride) {
  correlate(Image(src, width, height, srcStride), tapsOf(taps, N, N), Image(dst, width, height, dstStride), shift);
}

constexpr auto correlate3x3 = [](const int8_t* mask, auto... images) { correlateNxN(mask, 3, 0, images...); };
constexpr auto correlateFloat = [](const float* taps, uint32_t N, auto... images) {
  correlateNxN(taps, N, 0, images...);
};

template <class D>
void convolveMxN(const int16_t* taps, uint32_t M, uint32_t N, int8_t shift, const uint8_t* src, uint32_t width,
                 uint32_t height, uint32_t srcStride, D* dst, uint32_t dstStride, BorderType borderType,
                 uint8_t borderValue) {
  // The taps are flipped in both axes, which turns the correlation into a convolution.
  correlate(Image(src, width, height, srcStride), reversed(tapsOf(taps, M, N)), Image(dst, width, height, dstStride),
            shift, {borderType, borderValue});
}

void correlateXY(const int8_t* xTaps, uint32_t xSize, const int8_t* yTaps, uint32_t ySize, int8_t shift,
                 const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
                 uint32_t dstStride) {
  const Image in(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  const ScratchImage across = tapsOf(xTaps, xSize), down = tapsOf(yTaps, ySize);
  // Sums of 32 bits vectorise far better, and hold those of all but the largest windows.
  if (xSize * ySize <= INT32_MAX / (128 * 128 * UINT8_MAX)) {
    // A product is at most 128 · 128 · 255 = 4,177,920, so 514 of them fit 32 bits. A window of
    // 22×23, with 506, still goes this way, while 23×23, with 529, needs the other.
    filterSeparable<int32_t>(in, allOf(across), allOf(down), {}, out, shiftedBy<uint8_t>(shift));
  } else {
    filterSeparable<int64_t>(in, allOf(across), allOf(down), {}, out, shiftedBy<uint8_t>(shift));
  }
}

// Wider than the caller's taps, since the negative of one may not fit 16 bits.
ScratchImage<int32_t> mirrored(const ScratchImage<int16_t>& given, Symmetry symmetry) {
  require(symmetry <= Symmetry::Antisymmetric);
  ScratchImage<int32_t> taps(given.width(), 1);
  const int sign = symmetry == Symmetry::Antisymmetric ? -1 : 1;
  for (int i = 0, opposite = taps.width() - 1; opposite >= 0; ++i, --opposite) {
    // Only the first half and the middle of the given taps count under a symmetry. Given 1 2 3 and
    // any two more, the result is 1 2 3 2 1, or 1 2 3 -2 -1 if antisymmetric. The middle is taken
    // as it stands.
    taps.at(i, 0) = symmetry != Symmetry::None && opposite < i ? sign * given.at(opposite, 0) : given.at(i, 0);
  }
  return taps;
}

void convolveXY(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, const int16_t* xTaps,
                uint32_t xSize, Symmetry xSymmetry, const int16_t* yTaps, uint32_t ySize, Symmetry ySymmetry,
                int16_t* dst, uint32_t dstStride, BorderType borderType, uint8_t borderValue, FilterRegion region) {
  require(region <= FilterRegion::Interior);
  const Image in(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  // Mirroring must come before reversing, since it reads the first half in the caller's order.
  const ScratchImage across = reversed(mirrored(tapsOf(xTaps, xSize), xSymmetry));
  const ScratchImage down = reversed(mirrored(tapsOf(yTaps, ySize), ySymmetry));
  const bool whole = region == FilterRegion::Whole;
  // A window of 1 makes the limits below cover the whole image. Otherwise they keep the pixels
  // whose window lies inside: for 5 taps and a width of 10, x runs from 2 to 7, and for 4 taps
  // from 2 to 8.
  const int windowWidth = whole ? 1 : xSize, windowHeight = whole ? 1 : ySize;
  const int left = windowWidth / 2, right = out.width() - (windowWidth - 1) / 2;
  const int top = windowHeight / 2, bottom = out.height() - (windowHeight - 1) / 2;
  correlateSeparable<int64_t>(in, allOf(across), allOf(down), {borderType, borderValue}, [&](int y, const auto* sums) {
    // Pixels outside the region are not written and keep what the caller had there.
    if (y < top || y >= bottom) return;
    for (int x = left; x < right; ++x) out.at(x, y) = saturate<int16_t>(sums[x]);
  });
}

void convolveValid(const int16_t* src1, uint32_t width1, uint32_t height1, uint32_t stride1, const int16_t* src2,
                   uint32_t width2, uint32_t height2, uint32_t stride2, int32_t* dst, uint32_t dstStride) {
  // Must precede the unsigned subtractions below, which would wrap around for a larger second
  // image. Widths of 10 and 3 leave 8 positions where the window fits.
  require(width2 <= width1 && height2 <= height1);
  // The second image serves as the taps. It is copied directly and not through `tapsOf`, so the
  // limit on tap sizes does not apply to it.
  correlateInside(Image(src1, width1, height1, stride1), reversed(copyOf(Image(src2, width2, height2, stride2))),
                  Image(dst, width1 - width2 + 1, height1 - height2 + 1, dstStride));
}

}  // namespace

ORV_KERNEL(orvFilterCorrSepNxNs16, separable);
ORV_KERNEL(orvFilterCorrSep9x9s16_v2, fixedSeparable<9>);
ORV_KERNEL(orvFilterCorrSep11x11s16_v2, fixedSeparable<11>);
ORV_KERNEL(orvFilterCorrSep13x13s16_v2, fixedSeparable<13>);
ORV_KERNEL(orvFilterCorrSep15x15s16_v2, fixedSeparable<15>);
ORV_KERNEL(orvFilterCorrSep17x17s16_v2, fixedSeparable<17>);

ORV_KERNEL(orvFilterCorr3x3s8_v2, correlate3x3);
ORV_KERNEL(orvFilterCorrNxNu8, correlateNxN<int8_t, uint8_t>);
// The 16-bit output keeps negative sums, which the byte output clamps to 0.
ORV_KERNEL(orvFilterCorrNxNu8s16, correlateNxN<int8_t, int16_t>);
ORV_KERNEL(orvFilterCorrNxNu8f32, correlateFloat);
ORV_KERNEL(orvFilterConvolveMxNu8, convolveMxN<uint8_t>);
ORV_KERNEL(orvFilterConvolveMxNu8s16, convolveMxN<int16_t>);

ORV_KERNEL(orvFilterCorrSepMxNu8, correlateXY);
ORV_KERNEL(orvFilterConvSepMxNs16, convolveXY);
ORV_KERNEL(orvConvValids16, convolveValid);

}  // namespace orv
