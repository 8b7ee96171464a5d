// Sobel gradients: unscaled, and positive to the right and downward.
#pragma once

#include "host/kernels/separable.h"

namespace orv {

enum class Axis { X, Y };

// -1 0 1, or -1 -2 0 2 1: the difference of neighbours in the binomial that is one shorter.
template <int N>
constexpr std::array<int, N> derivativeTaps() {
  constexpr auto kSmooth = binomialTaps<N - 1>();
  std::array<int, N> taps{};
  for (int i = 0; i < N; ++i) taps[i] = (i > 0 ? kSmooth[i - 1] : 0) - (i < N - 1 ? kSmooth[i] : 0);
  return taps;
}

// The N×N gradient along one axis, saturated. An 8-bit result, only for N = 3, is divided by 8 to fit.
template <int N = 3, class T, class D>
void sobel(Image<T> src, Axis axis, Image<D> dst, Border border = {}) {
  using Sum = std::conditional_t<std::floating_point<T>, float, int32_t>;
  constexpr auto kSmooth = binomialTaps<N>(), kDerive = derivativeTaps<N>();
  filterSeparable<Sum>(src, axis == Axis::X ? kDerive : kSmooth, axis == Axis::X ? kSmooth : kDerive, border, dst,
                       [](Sum sum) {
                         if constexpr (sizeof(D) == 1) sum = roundingShift(sum, 3);
                         return saturate<D>(sum);
                       });
}

// Both gradients of an image, in scratch memory.
template <class D, int N = 3>
struct Gradients {
  ScratchImage<D> dx, dy;

  template <class T>
  explicit Gradients(Image<T> src, Border border = {}) : dx(src.width(), src.height()), dy(src.width(), src.height()) {
    sobel<N>(src, Axis::X, dx, border);
    sobel<N>(src, Axis::Y, dy, border);
  }
};

}  // namespace orv
