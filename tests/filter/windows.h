// Filters by their definitions, to compare the kernels with.
#pragma once

#include <algorithm>
#include <numeric>

#include "tests/support/images.h"

namespace orv::test {

using Shorts = std::vector<int16_t>;
using Doubles = std::vector<double>;

// The image of reduce(window), where a pixel's window is `across` by `down` values and repeats the image's edges.
template <class D, class S>
std::vector<D> overWindows(const std::vector<S>& src, int width, int across, int down, auto reduce) {
  const int height = src.size() / width;
  return imageOf<D>(width, height, [&](int x, int y) {
    return reduce(imageOf<double>(across, down, [&](int i, int j) {
      return src[std::clamp(y + j - down / 2, 0, height - 1) * width + std::clamp(x + i - across / 2, 0, width - 1)];
    }));
  });
}

inline double meanOf(const Doubles& window) {
  return std::accumulate(window.begin(), window.end(), 0.0) / window.size();
}

template <class T>
Doubles outerProduct(const std::vector<T>& across, const std::vector<T>& down) {
  return imageOf<double>(across.size(), down.size(), [&](int x, int y) { return 1.0 * across[x] * down[y]; });
}

// The correlation with taps that are `across` wide, times `scale`. Whole results are rounded and saturated.
template <class D, class S, class Tap>
std::vector<D> correlated(const std::vector<S>& src, int width, const std::vector<Tap>& taps, int across,
                          double scale = 1) {
  return overWindows<D>(src, width, across, taps.size() / across, [&](const Doubles& window) {
    const double sum = scale * std::inner_product(window.begin(), window.end(), taps.begin(), 0.0);
    if (std::is_floating_point_v<D>) return sum;
    return std::clamp<double>(std::floor(sum + 0.5), std::numeric_limits<D>::min(), std::numeric_limits<D>::max());
  });
}

}  // namespace orv::test
