#include "kernels/features/mser.h"

#include <span>

#include "host/kernels/features/component_tree.h"
#include "host/kernels/objects.h"

namespace orv {
namespace {

struct MserSettings {
  int neighbors;
  uint32_t width, height, delta, minArea, maxArea;
  float maxVariation, minDiversity;
};

struct MserDetector : KernelObject, MserSettings {
  explicit MserDetector(const MserSettings& settings) : MserSettings(settings) {}
  const char* kind() const override { return "MSER"; }
};

template <int kNeighbors>
void initDetector(uint32_t width, uint32_t height, uint32_t delta, uint32_t minArea, uint32_t maxArea,
                  float maxVariation, float minDiversity, uint32_t* detector) {
  require(width > 0 && height > 0 && width <= UINT16_MAX && height <= UINT16_MAX && delta > 0 && delta <= UINT8_MAX);
  *detector = addObject(std::make_shared<MserDetector>(
      MserSettings{kNeighbors, width, height, delta, minArea, maxArea, maxVariation, minDiversity}));
}

struct Region : ComponentTree::Node {
  float variation;
};

// By how much the part that is `node` at `threshold` has grown `delta` levels later.
float variationAt(const ComponentTree& tree, uint32_t node, uint32_t threshold, uint32_t delta) {
  const auto& nodes = tree.nodes;
  uint32_t later = node;
  while (later != 0 && nodes[nodes[later].parent].level <= threshold + delta) later = nodes[later].parent;
  return float(nodes[later].area - nodes[node].area) / nodes[node].area;
}

// In depth-first order.
std::vector<Region> stableRegions(const ComponentTree& tree, const MserSettings& settings) {
  const auto& nodes = tree.nodes;
  // A part varies least at the threshold where it appears. That is compared with the thresholds just before and after.
  std::vector<float> variations(nodes.size());
  std::vector<bool> beaten(nodes.size());
  for (uint32_t i = 1; i < nodes.size(); ++i) {
    const uint32_t parent = nodes[i].parent, lastThreshold = nodes[parent].level - 1;
    variations[i] = variationAt(tree, i, nodes[i].level, settings.delta);
    if (lastThreshold == nodes[i].level && variations[parent] < variations[i]) beaten[i] = true;
    if (variationAt(tree, i, lastThreshold, settings.delta) < variations[parent]) beaten[parent] = true;
  }

  std::vector<Region> regions;
  std::vector<uint32_t> foundArea(nodes.size());  // Of the smallest found region that holds the node, or 0.
  for (uint32_t i = 1; i < nodes.size(); ++i) {
    const uint32_t area = nodes[i].area, around = foundArea[nodes[i].parent];
    const bool found = !beaten[i] && variations[i] <= settings.maxVariation && area >= settings.minArea &&
                       area <= settings.maxArea &&
                       (around == 0 || float(around - area) / around >= settings.minDiversity);
    foundArea[i] = found ? area : around;
    if (found) regions.push_back({nodes[i], variations[i]});
  }
  std::sort(regions.begin(), regions.end(), [](const Region& a, const Region& b) { return a.id < b.id; });
  return regions;
}

// The regions of one polarity.
struct RegionSet {
  int polarity;
  std::vector<Region> regions;
  std::vector<ComponentTree::Pixel> pixels;
};

RegionSet regionsOf(Image<const uint8_t> image, int polarity, const MserSettings& settings) {
  ScratchImage<uint8_t> levels(image.width(), image.height());
  mapPixels(
      levels, [polarity](uint8_t value) { return polarity < 0 ? value : UINT8_MAX - value; }, image);
  ComponentTree tree(levels, settings.neighbors);
  return {polarity, stableRegions(tree, settings), std::move(tree.pixels)};
}

// The arguments with which every extraction begins.
struct Source {
  uint32_t detector;
  const uint8_t* data;
  uint32_t width, height, stride;
};

// The lists that an extraction fills. Those that it lacks are null.
template <class Coordinate = uint16_t, class Polarity = int8_t>
struct ContourLists {
  uint32_t capacity;
  uint32_t* count;
  uint32_t* areas;
  uint32_t pointsSize;
  Coordinate* points;
  uint16_t* boxes = nullptr;
  float* variations = nullptr;
  Polarity* polarities = nullptr;
  uint32_t* nodeIds = nullptr;
  uint32_t* nodeCounters = nullptr;
  uint32_t* starts = nullptr;  // With this list, nested contours share their points.
  uint32_t numContours = 0, numPoints = 0;

  void add(const RegionSet& set) {
    const Region* written = nullptr;  // The region whose points are the last in the list.
    for (const Region& region : set.regions) {
      if (numContours == capacity) break;
      const auto pixels = std::span(set.pixels).subspan(region.start, region.area);
      if (!starts || !written || region.id >= written->id + written->branch) {
        if (region.area > pointsSize / 2 - numPoints) continue;
        addPoints(pixels);
        written = &region;
      }
      const uint32_t i = numContours++;
      areas[i] = region.area;
      if (boxes) writeBox(pixels, boxes + size_t{4} * i);
      if (variations) variations[i] = region.variation;
      if (polarities) polarities[i] = set.polarity;
      if (nodeIds) nodeIds[i] = region.id;
      if (nodeCounters) nodeCounters[i] = region.branch;
      if (starts) starts[i] = numPoints - written->area + (region.start - written->start);
    }
    *count = numContours;
  }

  void addPoints(std::span<const ComponentTree::Pixel> pixels) {
    for (const auto [x, y] : pixels) {
      points[2 * numPoints] = x;
      points[2 * numPoints++ + 1] = y;
    }
  }

  static void writeBox(std::span<const ComponentTree::Pixel> pixels, uint16_t* box) {
    const auto [left, right] =
        std::minmax_element(pixels.begin(), pixels.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [top, bottom] =
        std::minmax_element(pixels.begin(), pixels.end(), [](auto a, auto b) { return a.y < b.y; });
    box[0] = left->x;
    box[1] = top->y;
    box[2] = right->x - left->x + 1;
    box[3] = bottom->y - top->y + 1;
  }
};

// `minus` and `plus` may be the same lists.
void extract(Source source, int leastNeighbors, auto& minus, auto& plus) {
  *minus.count = *plus.count = 0;
  const auto detector = findObject<MserDetector>(source.detector);
  require(detector->neighbors >= leastNeighbors && source.width <= detector->width &&
          source.height <= detector->height);
  const Image image(source.data, source.width, source.height, std::max(source.stride, source.width));
  const RegionSet dark = regionsOf(image, -1, *detector), bright = regionsOf(image, 1, *detector);
  minus.add(dark);
  plus.add(bright);
}

void findPointsExt(uint32_t detector, const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride,
                   uint32_t capacity, uint32_t* count, uint32_t* areas, uint32_t* points, uint32_t pointsSize,
                   float* variations, int32_t* polarities, uint32_t* nodeIds, uint32_t* nodeCounters) {
  ContourLists<uint32_t, int32_t> lists{capacity, count,      areas,      pointsSize, points,
                                        nullptr,  variations, polarities, nodeIds,    nodeCounters};
  extract({detector, src, width, height, stride}, 4, lists, lists);
}

void findPoints(uint32_t detector, const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride,
                uint32_t capacity, uint32_t* count, uint32_t* areas, uint32_t pointsSize, uint32_t* points) {
  ContourLists<uint32_t, int32_t> lists{capacity, count, areas, pointsSize, points};
  extract({detector, src, width, height, stride}, 4, lists, lists);
}

// `details` are the variations, polarities, node ids and node counters, or nothing.
template <int kLeastNeighbors>
constexpr auto findBoxes = [](uint32_t detector, const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride,
                              uint32_t capacity, uint32_t* count, uint16_t* boxes, uint32_t* areas, uint32_t pointsSize,
                              uint16_t* points, auto... details) {
  ContourLists<> lists{capacity, count, areas, pointsSize, points, boxes, details...};
  extract({detector, src, width, height, stride}, kLeastNeighbors, lists, lists);
};

constexpr auto findPath = [](uint32_t detector, const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride,
                             uint32_t capacity, uint32_t* count, uint16_t* boxes, uint32_t* starts, auto... others) {
  findBoxes<4>(detector, src, width, height, stride, capacity, count, boxes, others..., starts);
};

void findSplit(uint32_t detector, const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride,
               uint32_t pointsSize, uint16_t* pointsMinus, uint16_t* pointsPlus, uint32_t capacity,
               uint32_t* countMinus, uint32_t* areasMinus, uint16_t* boxesMinus, float* variationsMinus,
               uint32_t* idsMinus, uint32_t* countersMinus, uint32_t* countPlus, uint32_t* areasPlus,
               uint16_t* boxesPlus, float* variationsPlus, uint32_t* idsPlus, uint32_t* countersPlus) {
  ContourLists<> minus{capacity,   countMinus,      areasMinus, pointsSize, pointsMinus,
                       boxesMinus, variationsMinus, nullptr,    idsMinus,   countersMinus};
  ContourLists<> plus{capacity,  countPlus,      areasPlus, pointsSize, pointsPlus,
                      boxesPlus, variationsPlus, nullptr,   idsPlus,    countersPlus};
  extract({detector, src, width, height, stride}, 4, minus, plus);
}

}  // namespace

ORV_KERNEL(orvMserInit, initDetector<4>);
ORV_KERNEL(orvMserNN8Init, initDetector<8>);
ORV_KERNEL(orvMserRelease, releaseObject<MserDetector>);

ORV_KERNEL(orvMseru8, findPoints);
ORV_KERNEL(orvMserExtu8, findPointsExt);
ORV_KERNEL(orvMseru8_v2, findBoxes<4>);
ORV_KERNEL(orvMserNN8u8, findBoxes<8>);
ORV_KERNEL(orvMserExtu8_v2, findBoxes<4>);
ORV_KERNEL(orvMserExtNN8u8, findBoxes<8>);
ORV_KERNEL(orvMserExtu8_v3, findPath);
ORV_KERNEL(orvMserSplitExtu8, findSplit);

}  // namespace orv
