#include "kernels/features/hog.h"

#include <numeric>

#include "host/kernels/features/distance.h"
#include "host/kernels/image.h"
#include "host/kernels/objects.h"

namespace orv {
namespace {

constexpr uint32_t kHalfTurn = 180;

struct HogLayout {
  uint32_t width, height, cellSize, blockSize, blockStep, bins;
  HogNorm norm;

  bool operator==(const HogLayout&) const = default;

  uint32_t blocksAlong(uint32_t side) const { return (side - blockSize) / blockStep + 1; }
  uint32_t cellsAlong(uint32_t side) const { return ((blocksAlong(side) - 1) * blockStep + blockSize) / cellSize; }
};

struct HogExtractor : KernelObject {
  HogLayout layout;
  uint32_t length;

  explicit HogExtractor(const HogLayout& wanted) : layout(wanted) {
    const auto [width, height, cellSize, blockSize, blockStep, bins, norm] = layout;
    require(cellSize > 0 && blockSize % cellSize == 0 && blockStep % cellSize == 0);
    require(blockStep > 0 && blockStep <= blockSize && blockSize <= std::min(width, height));
    require(bins > 0 && bins <= kHalfTurn && norm <= HogNorm::L2);
    const double total =
        square(double(blockSize / cellSize)) * bins * layout.blocksAlong(width) * layout.blocksAlong(height);
    require(total <= UINT32_MAX);
    length = total;
  }

  const char* kind() const override { return "HOG"; }
};

void initHog(uint32_t width, uint32_t height, uint32_t cellSize, uint32_t blockSize, uint32_t blockStep, uint32_t bins,
             HogNorm norm, uint32_t* length, uint32_t* handle) {
  *length = 0;
  const auto hog = std::make_shared<HogExtractor>(HogLayout{width, height, cellSize, blockSize, blockStep, bins, norm});
  *handle = addObject(hog);
  *length = hog->length;
}

// A row of the result holds the histograms of a row of cells.
ScratchImage<double> cellHistograms(const HogLayout& layout, Image<const uint16_t> strength,
                                    Image<const uint16_t> orientation) {
  const uint32_t bins = layout.bins, cellSize = layout.cellSize;
  const uint32_t across = layout.cellsAlong(layout.width), down = layout.cellsAlong(layout.height);
  ScratchImage<double> histograms(uint64_t{across} * bins, down);
  for (uint32_t y = 0; y < down * cellSize; ++y) {
    for (uint32_t x = 0; x < across * cellSize; ++x) {
      double* histogram = &histograms.at(x / cellSize * bins, y / cellSize);
      // In 180ths of a bin, from the middle of the bin before the first.
      const uint32_t position = orientation.at(x, y) % kHalfTurn * bins + kHalfTurn / 2;
      const uint32_t next = position / kHalfTurn, share = position % kHalfTurn, weight = strength.at(x, y);
      histogram[(next + bins - 1) % bins] += weight * (kHalfTurn - share);
      histogram[next % bins] += weight * share;
    }
  }
  return histograms;
}

void extractHog(const uint16_t* strength, uint32_t width, uint32_t height, uint32_t strengthStride,
                const uint16_t* orientation, uint32_t orientationStride, uint32_t cellSize, uint32_t blockSize,
                uint32_t blockStep, uint32_t bins, HogNorm norm, uint16_t* descriptor, uint32_t room, uint32_t handle) {
  const HogLayout layout{width, height, cellSize, blockSize, blockStep, bins, norm};
  const auto hog = findObject<HogExtractor>(handle);
  require(layout == hog->layout && hog->length <= room);
  const ScratchImage histograms = cellHistograms(layout, Image(strength, width, height, strengthStride),
                                                 Image(orientation, width, height, orientationStride));
  const uint32_t cells = blockSize / cellSize, step = blockStep / cellSize;
  std::vector<double> block(cells * cells * bins);
  for (uint32_t y = 0; y < layout.blocksAlong(height); ++y) {
    for (uint32_t x = 0; x < layout.blocksAlong(width); ++x) {
      copyImage(histograms.part(x * step * bins, y * step, cells * bins, cells),
                Image(block.data(), cells * bins, cells));
      const double size = norm == HogNorm::L1 ? std::accumulate(block.begin(), block.end(), 0.0)
                                              : std::sqrt(dotProductOf(block.data(), block.data(), block.size()));
      for (const double value : block) *descriptor++ = size > 0 ? saturate<uint16_t>(UINT16_MAX * value / size) : 0;
    }
  }
}

}  // namespace

ORV_KERNEL(orvHOGInit, initHog);
ORV_KERNEL(orvHOGDeInit, releaseObject<HogExtractor>);
ORV_KERNEL(orvExtractHOGu16, extractHog);

}  // namespace orv
