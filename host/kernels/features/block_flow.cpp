#include "kernels/features/block_flow.h"

#include "host/kernels/features/grid.h"
#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

constexpr int kBlockSide = 16;

// The sum of absolute differences from the block at `corner`. It gives up once that is beyond `limit`.
int mismatch(Image<const uint8_t> block, Image<const uint8_t> image, GridPoint corner, int limit) {
  int sum = 0;
  for (int y = 0; y < kBlockSide && sum <= limit; ++y) {
    const uint8_t *a = block.row(y), *b = &image.at(corner.x, corner.y + y);
#pragma GCC unroll 1  // Unrolled, the loop is not vectorised.
    for (int x = 0; x < kBlockSide; ++x) sum += std::abs(a[x] - b[x]);
  }
  return sum;
}

struct BlockSearch {
  Image<const uint8_t> image;
  uint32_t reachX, reachY, step;

  // The corner of the best match around the corner (startX, startY), which is first brought into the image.
  GridPoint find(Image<const uint8_t> block, int64_t startX, int64_t startY) const {
    const int lastX = image.width() - kBlockSide, lastY = image.height() - kBlockSide;
    const GridPoint start{int32_t(std::clamp<int64_t>(startX, 0, lastX)),
                          int32_t(std::clamp<int64_t>(startY, 0, lastY))};
    const GridRange columns = around(start.x, reachX, lastX), rows = around(start.y, reachY, lastY);

    GridPoint best = start;
    std::pair<int, int64_t> least(mismatch(block, image, start, INT32_MAX), 0);  // The mismatch, then the distance.
    if (least.first == 0) return start;
    for (int64_t y = rows.first; y <= rows.last; y += step) {
      for (int64_t x = columns.first; x <= columns.last; x += step) {
        const GridPoint corner{int32_t(x), int32_t(y)};
        const std::pair cost(mismatch(block, image, corner, least.first), square(x - start.x) + square(y - start.y));
        if (cost >= least) continue;
        least = cost;
        best = corner;
      }
    }
    return best;
  }

  // The positions from 0 to `last` within `reach` of `start`, beginning a whole number of steps before it.
  GridRange around(uint32_t start, uint32_t reach, int last) const {
    return {start - std::min(start, reach) / step * step, std::min<int64_t>(int64_t{start} + reach, last)};
  }
};

void trackBlocks(const uint8_t* src1, const uint8_t* src2, uint32_t width, uint32_t height, uint32_t stride,
                 uint32_t roiLeft, uint32_t roiTop, uint32_t roiRight, uint32_t roiBottom, uint32_t shiftSize,
                 uint32_t searchWidth, uint32_t searchHeight, uint32_t searchStep, uint32_t usePrevious,
                 uint32_t* numMv, uint32_t* locX, uint32_t* locY, int32_t* mvX, int32_t* mvY) {
  require(shiftSize > 0 && searchStep > 0);
  const Image first(src1, width, height, stride);
  const BlockSearch search{Image(src2, width, height, stride), searchWidth, searchHeight, searchStep};
  uint32_t count = 0;
  for (int64_t y = roiTop - roiTop % shiftSize; y < roiBottom && y + kBlockSide <= height; y += shiftSize) {
    for (int64_t x = roiLeft - roiLeft % shiftSize; x < roiRight && x + kBlockSide <= width; x += shiftSize) {
      const Image block = first.part(x, y, kBlockSide, kBlockSide);
      const GridPoint match =
          usePrevious ? search.find(block, x + mvX[count], y + mvY[count]) : search.find(block, x, y);
      locX[count] = x;
      locY[count] = y;
      mvX[count] = match.x - x;
      mvY[count] = match.y - y;
      ++count;
    }
  }
  *numMv = count;
}

}  // namespace

ORV_KERNEL(orvTrackBMOpticalFlow16x16u8, trackBlocks);

}  // namespace orv
