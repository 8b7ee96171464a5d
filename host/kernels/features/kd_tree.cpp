#include "kernels/features/kd_tree.h"

#include <array>
#include <numeric>
#include <queue>

#include "host/kernels/features/distance.h"
#include "host/kernels/objects.h"

namespace orv {
namespace {

using Position = std::array<double, kDescriptorLength>;
using Neighbor = std::pair<double, uint32_t>;  // Its distance and its index.

Position positionOf(const int8_t* vector, double invLength) {
  Position position;
  std::transform(vector, vector + kDescriptorLength, position.begin(), [&](int8_t v) { return v * invLength; });
  return position;
}

// A branch is a range of `order_`, which is halved until one vector is left. No two branches have the same middle.
class KdTree : public KernelObject {
 public:
  KdTree(const int8_t* vectors, const float* invLengths, uint32_t count)
      : vectors_(vectors), invLengths_(invLengths, invLengths + count), order_(count), splits_(count) {
    require(count > 0);
    for (const float invLength : invLengths_) require(std::isfinite(invLength));
    std::iota(order_.begin(), order_.end(), 0);
    build(0, count);
  }

  const char* kind() const override { return "KD-tree"; }

  // Best bin first. Returns the farthest neighbour on top.
  std::priority_queue<Neighbor> search(const Position& query, uint32_t wanted, double reach, uint32_t checks,
                                       const uint8_t* mask) const {
    std::priority_queue<Neighbor> found;
    std::priority_queue<Branch> waiting;
    if (wanted > 0) waiting.push({0, 0, uint32_t(order_.size())});
    while (checks > 0 && !waiting.empty() && waiting.top().bound <= reach) {
      const uint32_t index = descend(query, waiting);
      if (mask && !mask[index]) continue;
      --checks;
      const double distance = squaredDistanceBetween(query.data(), position(index).data(), query.size());
      if (distance <= reach) found.emplace(distance, index);
      if (found.size() > wanted) found.pop();
      if (found.size() == wanted) reach = found.top().first;
    }
    return found;
  }

 private:
  struct Split {
    uint32_t axis;
    double value;
  };

  struct Branch {
    double bound;  // None of its vectors is nearer to the query.
    uint32_t begin, end;

    bool operator<(const Branch& other) const { return bound > other.bound; }
  };

  const int8_t* vectorAt(size_t index) const { return vectors_ + index * kDescriptorLength; }
  Position position(uint32_t index) const { return positionOf(vectorAt(index), invLengths_[index]); }

  uint32_t widestAxis(uint32_t begin, uint32_t end) const {
    Position sums{}, squares{};
    for (uint32_t i = begin; i < end; ++i) {
      const Position point = position(order_[i]);
      for (size_t axis = 0; axis < point.size(); ++axis) {
        sums[axis] += point[axis];
        squares[axis] += square(point[axis]);
      }
    }
    for (size_t axis = 0; axis < sums.size(); ++axis) squares[axis] -= square(sums[axis]) / (end - begin);
    return std::max_element(squares.begin(), squares.end()) - squares.begin();
  }

  void build(uint32_t begin, uint32_t end) {
    if (end - begin == 1) return;
    const uint32_t axis = widestAxis(begin, end), middle = std::midpoint(begin, end);
    const auto along = [&](uint32_t index) { return vectorAt(index)[axis] * double(invLengths_[index]); };
    const auto before = [&](uint32_t a, uint32_t b) { return std::pair(along(a), a) < std::pair(along(b), b); };
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end, before);
    const uint32_t lastOfLower = *std::max_element(order_.begin() + begin, order_.begin() + middle, before);
    splits_[middle] = {axis, (along(lastOfLower) + along(order_[middle])) / 2};
    build(begin, middle);
    build(middle, end);
  }

  // Follows the nearest waiting branch down to a vector, and leaves the halves not taken waiting.
  uint32_t descend(const Position& query, std::priority_queue<Branch>& waiting) const {
    Branch near = waiting.top();
    waiting.pop();
    while (near.end - near.begin > 1) {
      const uint32_t middle = std::midpoint(near.begin, near.end);
      const double offset = query[splits_[middle].axis] - splits_[middle].value;
      Branch far{std::max(near.bound, square(offset)), near.begin, near.end};
      if (offset < 0) {
        near.end = far.begin = middle;
      } else {
        near.begin = far.end = middle;
      }
      waiting.push(far);
    }
    return order_[near.begin];
  }

  const int8_t* vectors_;
  std::vector<float> invLengths_;
  std::vector<uint32_t> order_;
  std::vector<Split> splits_;  // By the middle of the branch.
};

void createTree(const int8_t* vectors, const float* invLengths, uint32_t count, uint32_t* tree) {
  *tree = addObject(std::make_shared<KdTree>(vectors, invLengths, count));
}

void queryTree(uint32_t tree, const int8_t* query, float invLength, uint32_t wanted, float maxDistance,
               uint32_t maxChecks, const uint8_t* mask, uint32_t* numFound, uint32_t* indexes, float* distances) {
  *numFound = 0;
  require(std::isfinite(invLength));
  auto found = findObject<KdTree>(tree)->search(positionOf(query, invLength), wanted, maxDistance,
                                                maxChecks ? maxChecks : UINT32_MAX, mask);
  *numFound = found.size();
  for (; !found.empty(); found.pop()) {
    distances[found.size() - 1] = found.top().first;
    indexes[found.size() - 1] = found.top().second;
  }
}

}  // namespace

ORV_KERNEL(orvKDTreeCreate36s8f32, createTree);
ORV_KERNEL(orvKDTreeQuery36s8f32, queryTree);
ORV_KERNEL(orvKDTreeDestroy36s8f32, releaseObject<KdTree>);

}  // namespace orv
