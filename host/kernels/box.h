// Means and sums over a rectangular window, whose centre is at half its size, rounded down.
#pragma once

#include <functional>

#include "host/kernels/separable.h"

namespace orv {

// Calls emit(y, mean), where mean(x) is the rounded mean of the small N×N window at x, for each row.
template <int N>
void meanRows(Image<const uint8_t> src, Border border, auto emit) {
  static_assert(N * N * UINT8_MAX + N * N / 2 <= UINT16_MAX);
  // Taps that are constants by their type cost no multiplication.
  constexpr std::array<std::true_type, N> kOnes{};
  correlateSeparable<uint16_t>(src, kOnes, kOnes, border, [&](int y, const uint16_t* sums) {
    emit(y, [sums](int x) -> uint8_t { return uint16_t(sums[x] + N * N / 2) / (N * N); });
  });
}

// The two functions below cost the same for any window. They cut a line into blocks of the window's size, so that each
// window is the tail of one block and the head of the next. As nothing is ever subtracted, a vast or infinite value
// spoils only the windows that hold it.

// sums[x] = terms[x] + ... + terms[x + size - 1], for `count` sums.
template <class Sum, class T>
void slidingSums(const T* terms, int size, Sum* sums, int count) {
  for (int start = 0; start < count; start += size) {
    const int end = std::min(start + size, count);
    Sum tail{}, head{};
    for (int x = start + size - 1; x >= end; --x) tail = tail + Sum(terms[x]);
    for (int x = end - 1; x >= start; --x) sums[x] = tail = tail + Sum(terms[x]);
    for (int x = start + 1; x < end; ++x) {
      head = head + Sum(terms[x + size - 1]);
      sums[x] = sums[x] + head;
    }
  }
}

// Calls emit(y, sums) for each row, with the sum of Sum(pixel) over the window of each pixel. Refuses an empty window,
// and a large one that is wider or higher than the image.
template <class Sum, class T>
void boxSums(Image<T> src, uint32_t windowWidth, uint32_t windowHeight, auto emit) {
  const auto fits = [](uint32_t side, uint32_t imageSide) { return side > 0 && (side <= 63 || side <= imageSide); };
  require(fits(windowWidth, src.width()) && fits(windowHeight, src.height()));
  const int width = src.width(), across = windowWidth, down = windowHeight;
  const auto add = [width](const Sum* a, const Sum* b, Sum* out) { std::transform(a, a + width, b, out, std::plus()); };

  std::vector<std::remove_const_t<T>> extended(width + across - 1);
  std::vector<Sum> head(width), sums(width);
  ScratchImage<Sum> block(width, down);  // The rows of this block so far, and below them the tails of the last.
  for (int filled = 0; filled < src.height() + down - 1; ++filled) {
    const int slot = filled % down, y = filled - (down - 1);
    Border().extendRow(src, filled - down / 2, across / 2, (across - 1) / 2, extended.data());
    slidingSums(extended.data(), across, block.row(slot), width);
    add(head.data(), block.row(slot), head.data());
    if (slot == down - 1) {
      sums.swap(head);
      head.assign(width, Sum{});
      for (int i = down - 2; i > 0; --i) add(block.row(i), block.row(i + 1), block.row(i));
    } else if (y >= 0) {
      add(block.row(slot + 1), head.data(), sums.data());
    }
    if (y >= 0) emit(y, static_cast<const Sum*>(sums.data()));
  }
}

}  // namespace orv
