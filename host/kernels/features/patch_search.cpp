#include "kernels/features/patch_search.h"

#include <optional>

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// The sums over two images of one size from which their correlation follows.
struct PairSums {
  uint64_t values = 0, squares = 0;  // Of the second image.
  uint64_t products = 0;

  PairSums(Image<const uint8_t> first, Image<const uint8_t> second) {
    for (int y = 0; y < first.height(); ++y) {
      const uint8_t *a = first.row(y), *b = second.row(y);
      for (int x = 0; x < first.width(); ++x) {
        values += b[x];
        squares += b[x] * b[x];
        products += a[x] * b[x];
      }
    }
  }
};

// A rectangle around a centre, or what a circle leaves of it.
struct SearchArea {
  int64_t x, y, width, height;
  std::optional<int64_t> radius;
};

SearchArea squareArea(uint16_t x, uint16_t y, uint16_t side) { return {x, y, side, side}; }
SearchArea circleArea(uint16_t x, uint16_t y, uint16_t radius) {
  return {x, y, 2 * radius + 1, 2 * radius + 1, radius};
}

struct Match {
  int64_t x, y;
  double correlation = 0;
  double offsetX = 0, offsetY = 0;

  template <class Coordinate>
  void store(Coordinate* bestX, Coordinate* bestY, uint32_t* bestNCC, bool subPixel, float* subX, float* subY) const {
    *bestX = x;
    *bestY = y;
    *bestNCC = saturate<uint32_t>(correlation * kPerfectMatch);
    if (!subPixel) return;
    *subX = x + offsetX;
    *subY = y + offsetY;
  }
};

class PatchMatcher {
 public:
  PatchMatcher(Image<const uint8_t> patch, Image<const uint8_t> image, uint32_t varianceFloor)
      : patch_(patch), image_(image), own_(patch, patch), varianceFloor_(varianceFloor) {}

  std::optional<Match> search(const SearchArea& area) const {
    std::optional<Match> best;
    const int64_t left = area.x - area.width / 2, top = area.y - area.height / 2;
    const int64_t right = std::min<int64_t>(left + area.width, image_.width());
    const int64_t bottom = std::min<int64_t>(top + area.height, image_.height());
    for (int64_t y = std::max<int64_t>(top, 0); y < bottom; ++y) {
      for (int64_t x = std::max<int64_t>(left, 0); x < right; ++x) {
        if (area.radius && square(x - area.x) + square(y - area.y) > square(*area.radius)) continue;
        const auto correlation = correlationAt(x, y);
        if (correlation && (!best || *correlation > best->correlation)) best = Match{x, y, *correlation};
      }
    }
    if (best) {
      best->offsetX = vertexOffset(*best, 1, 0);
      best->offsetY = vertexOffset(*best, 0, 1);
    }
    return best;
  }

 private:
  // Nothing for a position that is not to be tried.
  std::optional<double> correlationAt(int64_t x, int64_t y) const {
    const int width = patch_.width(), height = patch_.height();
    const int64_t left = x - width / 2, top = y - height / 2;
    if (!image_.contains(left, top) || !image_.contains(left + width - 1, top + height - 1)) return {};
    const PairSums sums(patch_, image_.part(left, top, width, height));

    // The variances and the covariance stay multiplied by the square of the count, so that a flat one is exactly 0.
    const double count = patch_.area();
    const auto variance = [count](const PairSums& of) { return count * of.squares - square<double>(of.values); };
    if (variance(own_) <= 0 || variance(sums) <= varianceFloor_ * square(count)) return {};
    return (count * sums.products - double(own_.values) * sums.values) / std::sqrt(variance(own_) * variance(sums));
  }

  // How far along (dx, dy) the parabola through the match and its two neighbours has its top.
  double vertexOffset(const Match& match, int dx, int dy) const {
    const auto before = correlationAt(match.x - dx, match.y - dy), after = correlationAt(match.x + dx, match.y + dy);
    if (!before || !after) return 0;
    const double bend = 2 * match.correlation - *before - *after;
    return bend > 0 ? std::clamp((*after - *before) / (2 * bend), -0.5, 0.5) : 0;
  }

  Image<const uint8_t> patch_, image_;
  PairSums own_;
  uint32_t varianceFloor_;
};

template <auto areaOf>
void searchPatch(const uint8_t* patch, const uint8_t* src, uint16_t width, uint16_t height, uint16_t centerX,
                 uint16_t centerY, uint16_t extent, uint32_t filterLowVariance, uint16_t* bestX, uint16_t* bestY,
                 uint32_t* bestNCC, uint32_t doSubPixel, float* subX, float* subY) {
  const PatchMatcher matcher({patch, kPatchSide, kPatchSide}, {src, width, height}, filterLowVariance);
  const auto match = matcher.search(areaOf(centerX, centerY, extent));
  require(match.has_value(), KernelNoSolution);
  match->store(bestX, bestY, bestNCC, doSubPixel, subX, subY);
}

void searchPatches(const uint8_t* patches, uint32_t patchWidth, uint32_t patchHeight, const uint8_t* src,
                   uint32_t width, uint32_t height, uint32_t stride, const uint32_t* centerX, const uint32_t* centerY,
                   uint32_t searchWidth, uint32_t searchHeight, uint32_t filterLowVariance, uint32_t* bestX,
                   uint32_t* bestY, uint32_t* bestNCC, uint32_t findSubPixel, float* subX, float* subY,
                   uint32_t numSearches) {
  const Image image(src, width, height, stride);
  for (size_t i = 0; i < numSearches; ++i) {
    const Image patch(patches + i * patchWidth * patchHeight, patchWidth, patchHeight);
    const SearchArea area{centerX[i], centerY[i], searchWidth, searchHeight};
    const Match match = PatchMatcher(patch, image, filterLowVariance).search(area).value_or(Match{area.x, area.y});
    match.store(bestX + i, bestY + i, bestNCC + i, findSubPixel, subX + i, subY + i);
  }
}

}  // namespace

ORV_KERNEL(orvNCCPatchOnSquare8x8u8_v2, searchPatch<squareArea>);
ORV_KERNEL(orvNCCPatchOnCircle8x8u8_v2, searchPatch<circleArea>);
ORV_KERNEL(orvNCCPatchesOnRectu8, searchPatches);

}  // namespace orv
