#include "host/kernels/features/component_tree.h"

#include <array>
#include <numeric>

#include "host/kernels/features/grid.h"

namespace orv {
namespace {

// The pixels' numbers from dark to bright, by a counting sort.
std::vector<uint32_t> byLevel(const uint8_t* levels, size_t count) {
  std::array<uint32_t, 257> starts{};
  for (size_t i = 0; i < count; ++i) ++starts[levels[i] + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<uint32_t> order(count);
  for (size_t i = 0; i < count; ++i) order[starts[levels[i]]++] = i;
  return order;
}

// Floods the image in `order`, with a union-find of the parts so far. Returns for each pixel the later one that took
// over its part; the last pixel has itself.
std::vector<uint32_t> successors(int width, int height, int neighbors, const std::vector<uint32_t>& order) {
  constexpr uint32_t kDry = UINT32_MAX;
  std::vector<uint32_t> successor(order.size()), leader(order.size(), kDry);
  for (const uint32_t pixel : order) {
    successor[pixel] = leader[pixel] = pixel;
    for (int i = 0; i < 8; i += 8 / neighbors) {
      const int x = int(pixel % width) + kNeighborSteps[i].x, y = int(pixel / width) + kNeighborSteps[i].y;
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      uint32_t part = uint32_t(y) * width + x;
      if (leader[part] == kDry) continue;
      while (leader[part] != part) part = leader[part] = leader[leader[part]];
      successor[part] = leader[part] = pixel;
    }
  }
  return successor;
}

}  // namespace

ComponentTree::ComponentTree(const ScratchImage<uint8_t>& image, int neighbors) : pixels(image.area()) {
  const uint8_t* levels = image.row(0);
  const std::vector order = byLevel(levels, image.area());
  const std::vector successor = successors(image.width(), image.height(), neighbors, order);

  // A pixel shares the node of a successor of its own level, and otherwise is the last of a new one.
  std::vector<uint32_t> nodeOf(image.area());
  for (auto pixel = order.rbegin(); pixel != order.rend(); ++pixel) {
    uint32_t node = nodeOf[successor[*pixel]];
    if (nodes.empty() || nodes[node].level != levels[*pixel]) {
      nodes.push_back({.parent = node, .level = levels[*pixel]});
      node = nodes.size() - 1;
    }
    nodeOf[*pixel] = node;
    ++nodes[node].area;
  }

  // A node's place is first reckoned from its parent's, behind the siblings met so far, and then from the root's.
  std::vector<uint32_t> filled(nodes.size());
  for (size_t i = nodes.size() - 1; i > 0; --i) {
    Node &node = nodes[i], &parent = nodes[node.parent];
    node.start = parent.area;
    node.id = parent.branch;
    parent.area += node.area;
    parent.branch += node.branch;
  }
  for (Node& node : nodes) {
    node.start += nodes[node.parent].start;
    node.id += nodes[node.parent].id;
  }
  for (size_t i = 0; i < pixels.size(); ++i) {
    pixels[nodes[nodeOf[i]].start + filled[nodeOf[i]]++] = {uint16_t(i % image.width()), uint16_t(i / image.width())};
  }
}

}  // namespace orv
