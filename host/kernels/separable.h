// Correlation with a column of taps and a row of taps, in two passes.
#pragma once

#include <array>
#include <iterator>

#include "host/kernels/border.h"
#include "host/kernels/numeric.h"

namespace orv {

// Calls emit(y, sums) for each row y of `src` from the top, with one sum for each of its pixels. A list of taps has its
// centre at half its size, rounded down; as a std::array it is unrolled. `Sum` must hold every sum. Each source row is
// read before its own sums are emitted, so `emit` may write over `src`, unless the border reflects.
template <class Sum, class T>
void correlateSeparable(Image<T> src, const auto& xTaps, const auto& yTaps, Border border, auto emit) {
  const int width = src.width(), xSize = std::size(xTaps), ySize = std::size(yTaps);
  require(xSize > 0 && ySize > 0);
  std::vector<Sum> extended(size_t(width) + xSize - 1), sums(width);
  std::vector<const Sum*> columns(xSize), rows(ySize);
  for (int i = 0; i < xSize; ++i) columns[i] = &extended[i];
  ScratchImage<Sum> ring(width, ySize);  // The last rows of the first pass.

  // The taps come by value, so that the compiler knows that `out` does not change them.
  const auto weigh = [width]<class Taps>(const Taps taps, const Sum* const* inputs, Sum* __restrict out) {
    if constexpr (requires { std::tuple_size<Taps>::value; }) {
      for (int x = 0; x < width; ++x) {
        Sum sum = 0;
        for (size_t i = 0; i < std::size(taps); ++i) sum += static_cast<Sum>(taps[i]) * inputs[i][x];
        out[x] = sum;
      }
    } else {
      // These taps cannot be unrolled, and only the innermost loop is vectorised.
      std::fill_n(out, width, Sum{});
      for (size_t i = 0; i < std::size(taps); ++i) {
        const Sum tap = static_cast<Sum>(taps[i]), *input = inputs[i];
        for (int x = 0; x < width; ++x) out[x] += tap * input[x];
      }
    }
  };
  for (int filled = 0; filled < src.height() + ySize - 1; ++filled) {
    border.extendRow(src, filled - ySize / 2, xSize / 2, (xSize - 1) / 2, extended.data());
    weigh(xTaps, columns.data(), ring.row(filled % ySize));
    const int y = filled - (ySize - 1);
    if (y < 0) continue;
    for (int i = 0; i < ySize; ++i) rows[i] = ring.row((y + i) % ySize);
    weigh(yTaps, rows.data(), sums.data());
    emit(y, static_cast<const Sum*>(sums.data()));
  }
}

// The same into an image of the source's size: dst(x, y) = finish(sum).
template <class Sum, class T, class D>
void filterSeparable(Image<T> src, const auto& xTaps, const auto& yTaps, Border border, Image<D> dst, auto finish) {
  correlateSeparable<Sum>(src, xTaps, yTaps, border, [&](int y, const Sum* sums) {
    std::transform(sums, sums + dst.width(), dst.row(y), finish);
  });
}

// A row of Pascal's triangle, which sums to 2^(N-1): 1 2 1, or 1 4 6 4 1.
template <int N>
constexpr std::array<int, N> binomialTaps() {
  std::array<int, N> taps{1};
  for (int i = 1; i < N; ++i) taps[i] = taps[i - 1] * (N - i) / i;
  return taps;
}

}  // namespace orv
