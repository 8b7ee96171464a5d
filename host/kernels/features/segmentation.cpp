/*
 * Splits images into connected regions, by flood fill, by growing and merging, or by growing from
 * given seeds. All three use spread, which walks outwards from labelled pixels and asks a caller's
 * test whether a neighbour joins. Labels live in a scratch image where 0 means not yet taken, and
 * they reach the output only once the regions are final. For growRegions the test also changes
 * state, since a pixel that joins shifts its region's mean in RegionSet.
 */
#include "kernels/features/segmentation.h"

#include "host/kernels/features/grid.h"
#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// 0 where a pixel has no region.
using Labels = ScratchImage<uint32_t>;

// Spreads the labels of `pixels`, breadth first, to each neighbour that has none and for which joins(from, neighbour)
// holds. Returns them with all that joined.
std::vector<GridPoint> spread(const Labels& labels, std::vector<GridPoint> pixels, int connectivity, auto joins) {
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Copied, because push_back below may move the vector's storage.
    const GridPoint from = pixels[i];
    // Connectivity 4 takes steps 0, 2, 4 and 6 of the table; 8 takes them all.
    for (int direction = 0; direction < 8; direction += 8 / connectivity) {
      const GridPoint to = from + kNeighborSteps[direction];
      // joins comes last because it may add the pixel to a region, which must not happen for one
      // outside the image or already labelled.
      if (!labels.contains(to.x, to.y) || labels.at(to.x, to.y) != 0 || !joins(from, to)) continue;
      // Labelling before queueing keeps a pixel from being queued twice.
      labels.at(to.x, to.y) = labels.at(from.x, from.y);
      pixels.push_back(to);
    }
  }
  return pixels;
}

void floodfill(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
               uint32_t dstStride, uint32_t xBegin, uint32_t yBegin, uint8_t newVal, ConnectedComponent* cc,
               uint8_t connectivity, uint8_t* /*lineBuffer*/ = nullptr) {
  const Image in(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  require(in.contains(xBegin, yBegin) && (connectivity == 4 || connectivity == 8));
  const GridPoint seed{int32_t(xBegin), int32_t(yBegin)};
  const uint8_t value = in.at(seed.x, seed.y);
  const Labels labels(width, height);
  labels.at(seed.x, seed.y) = 1;
  const std::vector<GridPoint> region =
      spread(labels, {seed}, connectivity, [&](GridPoint, GridPoint to) { return in.at(to.x, to.y) == value; });

  // Writing waits until the region is complete, so the comparisons above still see the old values
  // if both images share memory. Pixels outside the region are not written.
  for (const auto [x, y] : region) out.at(x, y) = newVal;
  if (!cc) return;
  const auto [columns, rows] = GridBounds(region);
  *cc = {.area = uint32_t(region.size()),
         .avgValue = value,
         .rectTopLeftX = uint32_t(columns.first),
         .rectTopLeftY = uint32_t(rows.first),
         .rectWidth = uint32_t(columns.size()),
         .rectHeight = uint32_t(rows.size())};
}

// The sum of `count` pixels, channel by channel.
template <class T>
struct PixelSum {
  T* channels;
  double count = 1;
};

template <class A, class B>
bool meansWithin(double threshold, size_t numChannel, PixelSum<A> a, PixelSum<B> b) {
  double sum = 0;
  // Compares the means without dividing, by multiplying through with both counts. Sums of 30 over
  // 3 pixels and 14 over 1 differ by 12, which equals a threshold of 4 times 3 and passes. With a
  // count of 0 both sides are 0, so an empty region accepts anything.
  for (size_t c = 0; c < numChannel; ++c) sum += square(a.channels[c] * b.count - b.channels[c] * a.count);
  return sum <= square(threshold * a.count * b.count);
}

// Regions that grow and merge, numbered from 1. A merged region goes by the lowest of its numbers.
class RegionSet {
 public:
  // Takes number 0 out of use, as that label means no region.
  explicit RegionSet(size_t numChannel) : numChannel_(numChannel) { create(); }

  uint32_t create() {
    sums_.resize(sums_.size() + numChannel_);
    counts_.push_back(0);
    // The size before insertion is the new number, so the region starts out as its own root.
    return mergedInto_.emplace_back(mergedInto_.size());
  }

  // Adds the pixels to the region if their mean is within `threshold` of the region's. An empty region takes any.
  template <class T>
  bool absorb(uint32_t region, PixelSum<T> pixels, uint32_t threshold) {
    const PixelSum<double> sum = sumOf(region);
    if (!meansWithin(threshold, numChannel_, sum, pixels)) return false;
    for (size_t c = 0; c < numChannel_; ++c) sum.channels[c] += pixels.channels[c];
    counts_[region] += pixels.count;
    return true;
  }

  void mergeIfClose(uint32_t a, uint32_t b, uint32_t threshold) {
    const auto [kept, other] = std::minmax({find(a), find(b)});
    // The sums of the absorbed region go stale, but find no longer leads to it.
    if (kept != other && absorb(kept, sumOf(other), threshold)) mergedInto_[other] = kept;
  }

  // For each region, the rank of the merged region that it is part of.
  std::vector<uint32_t> ranks() {
    std::vector<uint32_t> ranks(mergedInto_.size());
    // A merged region points to a lower number, whose rank is already set. If 3 has merged into 1,
    // regions 0 to 4 get ranks 0, 1, 2, 1, 3. Region 0 takes rank 0, so real regions start at 1.
    for (uint32_t i = 0, next = 0; i < ranks.size(); ++i) ranks[i] = find(i) == i ? next++ : ranks[find(i)];
    return ranks;
  }

 private:
  // The pointer is into sums_ and becomes invalid when create resizes it.
  PixelSum<double> sumOf(uint32_t region) { return {&sums_[region * numChannel_], counts_[region]}; }

  // Relinks each visited region to its grandparent, which shortens later walks.
  uint32_t find(uint32_t region) {
    while (mergedInto_[region] != region) region = mergedInto_[region] = mergedInto_[mergedInto_[region]];
    return region;
  }

  size_t numChannel_;
  std::vector<double> sums_, counts_;
  std::vector<uint32_t> mergedInto_;
};

// An image whose pixels have several channels.
template <class T>
auto pixelsOf(const T* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t numChannel) {
  return [numChannel, image = Image(src, uint64_t{width} * numChannel, height, stride)](GridPoint point) {
    return PixelSum<const T>{&image.at(point.x * numChannel, point.y)};
  };
}

void growRegions(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t numChannel,
                 uint32_t thresholdSplit, uint32_t thresholdMerge, uint32_t* segLabel, uint32_t segLabelStride,
                 uint8_t* /*data*/) {
  const auto pixelAt = pixelsOf(src, width, height, srcStride, numChannel);
  const Image out(segLabel, width, height, segLabelStride);
  const Labels labels(width, height);
  RegionSet regions(numChannel);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      if (labels.at(x, y) != 0) continue;
      const uint32_t region = labels.at(x, y) = regions.create();
      const auto joins = [&](GridPoint, GridPoint to) { return regions.absorb(region, pixelAt(to), thresholdSplit); };
      // Puts the first pixel into the region's mean; spread tests only its neighbours.
      joins({}, {x, y});
      spread(labels, {{x, y}}, 4, joins);
    }
  }
  // Merging starts after all growing is done, because absorb adds to the region it is given
  // without looking up its root.
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      if (x > 0) regions.mergeIfClose(labels.at(x - 1, y), labels.at(x, y), thresholdMerge);
      if (y > 0) regions.mergeIfClose(labels.at(x, y - 1), labels.at(x, y), thresholdMerge);
    }
  }
  const std::vector<uint32_t> ranks = regions.ranks();
  const auto rankOf = [&](uint32_t region) { return ranks[region]; };
  mapPixels(out, rankOf, labels);
}

void growFromSeeds(const int16_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t numChannel,
                   uint32_t thresholdGrow, const int32_t* pointVector, uint32_t numSeed, GrowthMode mode,
                   uint32_t* segLabel, uint32_t segLabelStride) {
  require(mode <= GrowthMode::Neighbor);
  const auto pixelAt = pixelsOf(src, width, height, srcStride, numChannel);
  const Image out(segLabel, width, height, segLabelStride);
  const Labels labels(width, height);
  const std::vector<GridPoint> seeds = readGridPoints(pointVector, numSeed);
  for (uint32_t i = 0; i < numSeed; ++i) {
    const auto [x, y] = seeds[i];
    require(labels.contains(x, y));
    // Of seeds on the same pixel the first keeps it, and the later number goes unused.
    if (labels.at(x, y) == 0) labels.at(x, y) = i + 1;
  }
  spread(labels, seeds, 4, [&](GridPoint from, GridPoint to) {
    // Seed mode compares with the region's original seed. The other mode compares with the
    // adjoining pixel, so values may drift gradually across a region.
    const GridPoint reference = mode == GrowthMode::Seed ? seeds[labels.at(from.x, from.y) - 1] : from;
    return meansWithin(thresholdGrow, numChannel, pixelAt(reference), pixelAt(to));
  });
  copyImage(labels, out);
}

}  // namespace

ORV_KERNEL(orvFloodfillSimpleu8, floodfill);
ORV_KERNEL(orvFloodfillMergedu8, floodfill);
ORV_KERNEL(orvImageSegmentationRegionGrow, growRegions);
ORV_KERNEL(orvImageSegmentationSeedRegionGrows16, growFromSeeds);

}  // namespace orv
