// Canny's edge detector.
#pragma once

#include "host/kernels/sobel.h"

namespace orv {

inline constexpr uint8_t kEdge = 255;

// The two measures of a gradient's magnitude.
inline constexpr auto kL1Norm = [](float dx, float dy) { return std::abs(dx) + std::abs(dy); };
inline constexpr auto kL2Norm = [](float dx, float dy) { return std::sqrt(dx * dx + dy * dy); };

// Whether the magnitude at (x, y) is a peak along its gradient, which is taken to the nearest multiple of 45 degrees.
// Of two equal neighbours the upper or left one wins, so that a step gives a line one pixel wide.
inline bool peaksAlongGradient(const Image<float>& magnitudes, int x, int y, float dx, float dy) {
  constexpr float kTanOfHalfASector = 0.41421356f;
  const int down = std::abs(dy) > kTanOfHalfASector * std::abs(dx);
  const int across = !down ? 1 : std::abs(dx) <= kTanOfHalfASector * std::abs(dy) ? 0 : (dx < 0) == (dy < 0) ? 1 : -1;
  const float here = magnitudes.at(x, y);
  return here > magnitudes.at(x - across, y - down) && here >= magnitudes.at(x + across, y + down);
}

// `kEdge` on the edges and 0 elsewhere. An edge is a chain of peaks whose magnitudes are all above the lower threshold,
// and at least one of them above the higher. The image is not smoothed: cannyEdges(Gradients<int16_t>(src), 50, 100).
template <class D, int N, class Norm = decltype(kL1Norm)>
ScratchImage<uint8_t> cannyEdges(const Gradients<D, N>& gradients, float low, float high, Norm norm = {}) {
  if (low > high) std::swap(low, high);
  const int width = gradients.dx.width(), height = gradients.dx.height();

  // These two have a frame of zeros, so that every pixel has eight neighbours.
  ScratchImage<float> magnitudes(width + 2, height + 2);
  ScratchImage<uint8_t> unvisitedPeaks(width + 2, height + 2);
  mapPixels(magnitudes.part(1, 1, width, height), norm, gradients.dx, gradients.dy);

  std::vector<std::pair<int, int>> pending;
  for (int y = 1; y <= height; ++y) {
    const D *dx = gradients.dx.row(y - 1), *dy = gradients.dy.row(y - 1);
    const float* magnitude = magnitudes.row(y);
    for (int x = 1; x <= width; ++x) {
      if (magnitude[x] <= low || !peaksAlongGradient(magnitudes, x, y, dx[x - 1], dy[x - 1])) continue;
      if (magnitude[x] > high) {
        pending.emplace_back(x, y);
      } else {
        unvisitedPeaks.at(x, y) = true;
      }
    }
  }

  ScratchImage<uint8_t> edges(width, height);
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    edges.at(x - 1, y - 1) = kEdge;
    for (int j = y - 1; j <= y + 1; ++j) {
      for (int i = x - 1; i <= x + 1; ++i) {
        if (std::exchange(unvisitedPeaks.at(i, j), false)) pending.emplace_back(i, j);
      }
    }
  }
  return edges;
}

}  // namespace orv
