/*
 * Smooths images with Gaussian blurs of fixed size and with medians. gaussian() receives blurred
 * rows one at a time and either blurs or copies the margin, while gaussianWithBorder() leaves the
 * edges to a border type. Both medians pad the source first, so that each output pixel has a whole
 * window, then part ways: 3×3 uses a fixed chain of minima and maxima, other sizes a partial sort.
 */
#include "kernels/filter/smoothing.h"

#include "host/kernels/gaussian.h"

namespace orv {
namespace {

template <int N, class T>
void gaussian(const T* src, uint32_t width, uint32_t height, uint32_t srcStride, T* dst, uint32_t dstStride,
              int32_t blurBorder) {
  const Image in(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  // Without blurBorder, pixels whose window would leave the image are copied instead. For N = 5
  // that is 2 on each side.
  const int margin = blurBorder ? 0 : N / 2;
  blurRows<N>(in, {}, [&](int y, auto blurred) {
    T* row = out.row(y);
    // Copies the full row, of which the loop below then overwrites all but the margin. memmove
    // allows the two rows to overlap.
    if (margin > 0) std::memmove(row, in.row(y), width * sizeof(T));
    // Rows of the top and bottom margins end as copies. If the height is 3 and the margin 2, each
    // row meets one of the tests, so the image passes through unblurred.
    if (y < margin || y >= in.height() - margin) return;
    for (int x = margin, end = in.width() - margin; x < end; ++x) row[x] = blurred(x);
  });
}

void gaussianWithBorder(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
                        uint32_t dstStride, BorderType borderType, uint8_t borderValue) {
  gaussianBlur<3>(Image(src, width, height, srcStride), Image(dst, width, height, dstStride),
                  {borderType, borderValue});
}

uint8_t least(uint8_t a, uint8_t b, uint8_t c) { return std::min(std::min(a, b), c); }
uint8_t greatest(uint8_t a, uint8_t b, uint8_t c) { return std::max(std::max(a, b), c); }
// Limits c to the range between a and b: for 5, 9 and 2 it takes max(5, min(9, 2)) = 5.
uint8_t middle(uint8_t a, uint8_t b, uint8_t c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// With each column sorted, the median of nine is the middle one of the greatest low, the middle middle and the least
// high.
void median3x3(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
               uint32_t dstStride, BorderType borderType = BorderType::Replicate, uint8_t borderValue = 0) {
  const Image out(dst, width, height, dstStride);
  const ScratchImage padded = padForWindow(Image(src, width, height, srcStride), 3, 3, {borderType, borderValue});
  const auto ofNine = [](auto a0, auto a1, auto a2, auto b0, auto b1, auto b2, auto c0, auto c1, auto c2) {
    return middle(greatest(least(a0, a1, a2), least(b0, b1, b2), least(c0, c1, c2)),
                  middle(middle(a0, a1, a2), middle(b0, b1, b2), middle(c0, c1, c2)),
                  least(greatest(a0, a1, a2), greatest(b0, b1, b2), greatest(c0, c1, c2)));
  };
  // The padding puts one extra pixel before each row and column, so at(1, 1) lines up with the
  // output and at(0, 0) with its upper left neighbours. The views are passed column by column, as
  // ofNine expects.
  const auto at = [&](int x, int y) { return padded.part(x, y, width, height); };
  mapPixels(out, ofNine, at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1), at(2, 2));
}

void medianMxN(const int16_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t M, uint32_t N,
               int16_t* dst, uint32_t dstStride) {
  // A side of zero would leave the window empty, and the median would then be read from past its
  // end.
  require(M > 0 && N > 0 && M <= kMaxMedianSide && N <= kMaxMedianSide);
  const Image out(dst, width, height, dstStride);
  const ScratchImage padded = padForWindow(Image(src, width, height, srcStride), M, N);
  std::vector<int16_t> window(M * N);
  // An even count takes the upper of the two middle values: index 2 of the 4 in a 2×2 window.
  const auto median = window.begin() + window.size() / 2;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      // nth_element shuffles the window, so it is filled afresh for each pixel. It never changes
      // size, which keeps the median iterator valid.
      copyImage(padded.part(x, y, M, N), Image(window.data(), M, N));
      std::nth_element(window.begin(), median, window.end());
      out.at(x, y) = *median;
    }
  }
}

}  // namespace

ORV_KERNEL(orvFilterGaussian3x3u8_v2, gaussian<3, uint8_t>);
ORV_KERNEL(orvFilterGaussian5x5u8_v2, gaussian<5, uint8_t>);
ORV_KERNEL(orvFilterGaussian5x5s16_v2, gaussian<5, int16_t>);
ORV_KERNEL(orvFilterGaussian5x5s32_v2, gaussian<5, int32_t>);
ORV_KERNEL(orvFilterGaussian11x11u8_v2, gaussian<11, uint8_t>);
ORV_KERNEL(orvFilterGaussian3x3u8_v3, gaussianWithBorder);

ORV_KERNEL(orvFilterMedian3x3u8_v2, median3x3);
ORV_KERNEL(orvFilterMedian3x3u8_v3, median3x3);
ORV_KERNEL(orvFilterMedianMxNs16, medianMxN);

}  // namespace orv
