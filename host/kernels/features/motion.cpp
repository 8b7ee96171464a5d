#include "kernels/features/motion.h"

#include "host/kernels/features/grid.h"
#include "host/kernels/image.h"

namespace orv {
namespace {

void updateHistory(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, int32_t* dst,
                   uint32_t dstStride, int32_t timeStamp, int32_t maxHistory) {
  const Image history(dst, width, height, dstStride);
  const int64_t oldest = int64_t{timeStamp} - maxHistory;
  const auto update = [=](uint8_t moved, int32_t time) { return moved ? timeStamp : time < oldest ? 0 : time; };
  mapPixels(history, update, Image(src, width, height, srcStride), history);
}

// The pixels of cell `i`, where `cells` of them share `size` pixels. It has at least one.
GridRange cellOf(int64_t i, int64_t cells, int64_t size) {
  const int64_t first = i * size / cells;
  return {first, std::max(first, (i + 1) * size / cells - 1)};
}

// The integral images of one plane of both frames.
class PlanePair {
 public:
  PlanePair(const uint32_t* background, const uint32_t* foreground, uint32_t frameWidth, uint32_t frameHeight,
            uint32_t stride, uint32_t subsampling)
      : background_(background, uint64_t{frameWidth} / subsampling + 1, uint64_t{frameHeight} / subsampling + 1,
                    stride),
        foreground_(foreground, background_.width(), background_.height(), stride),
        subsampling_(subsampling) {}

  // The absolute difference of the means under these pixels of the frame.
  double difference(GridRange frameColumns, GridRange frameRows) const {
    const GridRange columns = samplesOf(frameColumns, background_.width() - 1);
    const GridRange rows = samplesOf(frameRows, background_.height() - 1);
    const auto sum = [&](Image<const uint32_t> integral) -> double {
      const uint32_t *above = integral.row(rows.first), *below = integral.row(rows.last + 1);
      return below[columns.last + 1] - below[columns.first] - above[columns.last + 1] + above[columns.first];
    };
    return std::abs(sum(foreground_) - sum(background_)) / (columns.size() * rows.size());
  }

 private:
  GridRange samplesOf(GridRange pixels, int64_t samples) const {
    return {std::min(pixels.first / subsampling_, samples - 1), std::min(pixels.last / subsampling_, samples - 1)};
  }

  Image<const uint32_t> background_, foreground_;
  int subsampling_;
};

void findForeground(const uint32_t* bgY, const uint32_t* bgCb, const uint32_t* bgCr, const uint32_t* fgY,
                    const uint32_t* fgCb, const uint32_t* fgCr, uint32_t width, uint32_t height, uint32_t yStride,
                    uint32_t cbStride, uint32_t crStride, uint8_t* outputMask, uint32_t outputWidth,
                    uint32_t outputHeight, uint32_t outputMaskStride, uint32_t threshold) {
  require(width >= 2 && height >= 2);
  const PlanePair planes[] = {{bgY, fgY, width, height, yStride, 1},
                              {bgCb, fgCb, width, height, cbStride, 2},
                              {bgCr, fgCr, width, height, crStride, 2}};
  const Image mask(outputMask, outputWidth, outputHeight, outputMaskStride);
  for (int y = 0; y < mask.height(); ++y) {
    const GridRange rows = cellOf(y, outputHeight, height);
    for (int x = 0; x < mask.width(); ++x) {
      const GridRange columns = cellOf(x, outputWidth, width);
      double difference = 0;
      for (const PlanePair& plane : planes) difference += plane.difference(columns, rows);
      mask.at(x, y) = difference > threshold ? 255 : 0;
    }
  }
}

}  // namespace

ORV_KERNEL(orvUpdateMotionHistoryu8s32, updateHistory);
ORV_KERNEL(orvFindForegroundIntegrateImageYCbCr420u32, findForeground);

}  // namespace orv
