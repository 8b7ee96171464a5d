// The binomial blur.
#pragma once

#include "host/kernels/separable.h"

namespace orv {

// Blurs with the N×N binomial window and calls emit(y, blurred), where blurred(x) is the pixel at x, for each row.
template <int N, class T>
void blurRows(Image<T> src, Border border, auto emit) {
  using Pixel = std::remove_const_t<T>;
  constexpr int kShift = 2 * (N - 1), kBits = 8 * sizeof(Pixel) + kShift;
  // The narrowest sum that will do takes the most pixels at a time.
  using Whole = std::conditional_t<kBits <= 16 && std::is_unsigned_v<Pixel>, uint16_t,
                                   std::conditional_t<(kBits < 32), int32_t, int64_t>>;
  using Sum = std::conditional_t<std::floating_point<Pixel>, Pixel, Whole>;

  constexpr auto kTaps = binomialTaps<N>();
  correlateSeparable<Sum>(src, kTaps, kTaps, border, [&](int y, const Sum* sums) {
    emit(y, [sums](int x) -> Pixel {
      if constexpr (std::floating_point<Pixel>) {
        return sums[x] / (1 << kShift);
      } else {
        return roundingShift(sums[x], kShift);
      }
    });
  });
}

// dst(x, y) is the blur of `src` at (kStep·x, kStep·y): a step of 2 halves the image. `dst` is no larger than that.
template <int N, int kStep = 1, class T>
void gaussianBlur(Image<T> src, Image<std::remove_const_t<T>> dst, Border border = {}) {
  blurRows<N>(src, border, [&](int y, auto blurred) {
    if (y % kStep != 0 || y / kStep >= dst.height()) return;
    auto* out = dst.row(y / kStep);
    for (int x = 0, width = dst.width(); x < width; ++x) out[x] = blurred(kStep * x);
  });
}

}  // namespace orv
