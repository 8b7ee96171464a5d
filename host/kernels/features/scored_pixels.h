// Picking the strongest pixels from an image of scores.
#pragma once

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {

struct ScoredPixel {
  int x, y;
  float score;
};

// Whether no score around the pixel is greater. Of equal neighbours only the first in row order passes.
inline bool topsItsNeighbors(const Image<float>& scores, int x, int y) {
  const float here = scores.at(x, y);
  for (int j = y - 1; j <= y + 1; ++j) {
    for (int i = x - 1; i <= x + 1; ++i) {
      if (!scores.contains(i, j)) continue;
      if (std::pair(j, i) < std::pair(y, x) ? scores.at(i, j) >= here : scores.at(i, j) > here) return false;
    }
  }
  return true;
}

// The pixels that score above the threshold and pass keep(x, y): the strongest first, and equals in row order.
std::vector<ScoredPixel> pixelsAbove(const Image<float>& scores, double threshold, auto keep) {
  std::vector<ScoredPixel> pixels;
  for (int y = 0; y < scores.height(); ++y) {
    const float* row = scores.row(y);
    for (int x = 0; x < scores.width(); ++x) {
      if (row[x] > threshold && keep(x, y)) pixels.push_back({x, y, row[x]});
    }
  }
  std::stable_sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  return pixels;
}

// The same for the local maxima outside the outermost `border` rows and columns.
inline std::vector<ScoredPixel> maximaAbove(const Image<float>& scores, double threshold, int64_t border = 0) {
  return pixelsAbove(scores, threshold, [&](int x, int y) {
    return scores.contains(x - border, y - border) && scores.contains(x + border, y + border) &&
           topsItsNeighbors(scores, x, y);
  });
}

// Keeps the picks from one image a least distance apart.
class PickSpacing {
 public:
  PickSpacing(int width, int height, uint32_t distance) : tooNear_(width, height), distance_(distance) {}

  bool allows(const ScoredPixel& pixel) const { return !tooNear_.at(pixel.x, pixel.y); }

  void pick(const ScoredPixel& pixel) {
    const int reach = std::min<uint32_t>(distance_, std::max(tooNear_.width(), tooNear_.height()));
    for (int y = std::max(pixel.y - reach, 0); y < std::min(pixel.y + reach, tooNear_.height()); ++y) {
      for (int x = std::max(pixel.x - reach, 0); x < std::min(pixel.x + reach, tooNear_.width()); ++x) {
        if (square<double>(x - pixel.x) + square<double>(y - pixel.y) < square<double>(distance_)) {
          tooNear_.at(x, y) = true;
        }
      }
    }
  }

 private:
  ScratchImage<uint8_t> tooNear_;
  uint32_t distance_;
};

}  // namespace orv
