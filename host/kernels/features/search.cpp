/*
 * Finds the nearest descriptors by cosine, either by walking a tree of cluster centers or by
 * comparing keys with a whole list. Lengths come as scaled integer inverses, so scores stay
 * integers until a distance is needed. For the linear search, a table can split the descriptors
 * into runs; prepareSearch sorts within those runs by target, and searchLinearly reads the same
 * kind of table.
 */
#include "kernels/features/search.h"

#include <numeric>
#include <vector>

#include "host/kernels/kernel.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// The cosine between `key` and one of a list of descriptors, times the key's length and the unit of `invLengths`.
int64_t likeness(const int8_t* key, const int8_t* descriptors, const uint32_t* invLengths, size_t index) {
  const int dot = std::inner_product(key, key + kDescriptorLength, descriptors + index * kDescriptorLength, 0);
  // Widened first, because the product can exceed 32 bits.
  return int64_t{dot} * invLengths[index];
}

int32_t searchTree(const int8_t* centers, const uint32_t* invLengths, const uint32_t* childIndexes,
                   const uint8_t* numChildren, uint32_t numNodes, const int8_t* key) {
  uint32_t node = 0;
  // A walk that takes more steps than there are nodes runs in a circle.
  for (uint32_t steps = 0; steps < numNodes && node < numNodes; ++steps) {
    // A node's children take a fixed block of kChildrenPerNode slots, and centers, inverse lengths
    // and child indexes share the same numbering.
    const size_t first = size_t{node} * kChildrenPerNode, count = numChildren[node];
    if (count == 0 || count > kChildrenPerNode) break;
    int64_t scores[kChildrenPerNode];
    for (size_t i = 0; i < count; ++i) scores[i] = likeness(key, centers, invLengths, first + i);
    // The key's own length scales the scores alike and can be left out. Of equal scores the first
    // child wins.
    node = childIndexes[first + (std::max_element(scores, scores + count) - scores)];
    if (node & kLeafFlag) return node & ~kLeafFlag;
  }
  return kNoLeaf;
}

struct Run {
  uint32_t begin, end;
};

std::vector<Run> runsOf(const uint32_t* table, uint32_t numEntries, uint32_t numDescriptors) {
  // An empty table means one run over everything.
  if (numEntries == 0) return {{0, numDescriptors}};
  std::vector<Run> runs;
  for (size_t i = 0; i < numEntries; ++i) {
    const uint32_t start = table[2 * i], length = table[2 * i + 1];
    // Runs must ascend without overlap, though gaps are allowed. The sum is taken in 64 bits so
    // that a huge length cannot wrap around and pass.
    require(start >= (runs.empty() ? 0 : runs.back().end) && uint64_t{start} + length <= numDescriptors);
    runs.push_back({start, start + length});
  }
  return runs;
}

void prepareSearch(const uint32_t* table, uint32_t numEntries, int8_t* descriptors, uint32_t* invLengths,
                   uint16_t* targets, uint32_t* oldIndexes, uint32_t count) {
  // The arrays are rewritten in place, so the old contents are copied first.
  const std::vector oldDescriptors(descriptors, descriptors + size_t{count} * kDescriptorLength);
  const std::vector oldInvLengths(invLengths, invLengths + count);
  const std::vector oldTargets(targets, targets + count);
  std::vector<uint32_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  for (const auto [begin, end] : runsOf(table, numEntries, count)) {
    // The index breaks ties, which keeps equal targets in their old order. Targets 7, 3, 7 in a
    // run from 0 give the order 1, 0, 2. Entries outside the runs stay where they are.
    std::sort(order.begin() + begin, order.begin() + end,
              [&](uint32_t a, uint32_t b) { return std::pair(oldTargets[a], a) < std::pair(oldTargets[b], b); });
  }
  for (const size_t old : order) {
    descriptors = std::copy_n(&oldDescriptors[old * kDescriptorLength], kDescriptorLength, descriptors);
    *invLengths++ = oldInvLengths[old];
    *targets++ = oldTargets[old];
    *oldIndexes++ = old;
  }
}

std::vector<uint32_t> candidatesIn(const std::vector<Run>& runs, const uint16_t* targets,
                                   std::vector<uint16_t> ignored) {
  // binary_search needs the list sorted.
  std::sort(ignored.begin(), ignored.end());
  std::vector<uint32_t> candidates;
  for (const auto [begin, end] : runs) {
    for (uint32_t i = begin; i < end; ++i) {
      if (!std::binary_search(ignored.begin(), ignored.end(), targets[i])) candidates.push_back(i);
    }
  }
  return candidates;
}

void searchLinearly(const uint32_t* table, uint32_t numEntries, const int8_t* descriptors, const uint32_t* invLengths,
                    const uint16_t* targets, uint32_t count, const int8_t* keys, const uint32_t* keyInvLengths,
                    const uint32_t* keyLabels, uint32_t numKeys, const uint16_t* ignored, uint32_t numIgnored,
                    uint32_t maxDistance, uint32_t* foundIndexes, uint32_t* foundLabels, uint32_t* foundDistances,
                    uint32_t capacity, uint32_t* numFound) {
  *numFound = 0;
  const auto candidates = candidatesIn(runsOf(table, numEntries, count), targets, {ignored, ignored + numIgnored});
  // Without candidates there would be no best score to read below.
  if (candidates.empty()) return;
  std::vector<int64_t> scores(candidates.size());
  uint32_t found = 0;
  for (size_t key = 0; key < numKeys && found < capacity; ++key) {
    std::transform(candidates.begin(), candidates.end(), scores.begin(), [&](uint32_t candidate) {
      return likeness(keys + key * kDescriptorLength, descriptors, invLengths, candidate);
    });
    const auto best = std::max_element(scores.begin(), scores.end());
    // Both inverse lengths carry a factor of 2^38, which is divided out here.
    const double cosine = std::ldexp(double(*best) * keyInvLengths[key], -2 * 38);
    // Cosine 1 gives 0, 0.5 gives 2^30 and 0 gives 2^31. Cosine -1 would give 2^32, one more than
    // fits, so the value saturates.
    const uint32_t distance = saturate<uint32_t>(std::ldexp(1 - cosine, 31));
    // A key without a close match takes no output slot, so foundLabels is what ties a result to
    // its key.
    if (distance > maxDistance) continue;
    foundIndexes[found] = candidates[best - scores.begin()];
    foundLabels[found] = keyLabels[key];
    foundDistances[found++] = distance;
  }
  *numFound = found;
}

}  // namespace

ORV_KERNEL(orvKMeansTreeSearch36x10s8, searchTree);
ORV_KERNEL(orvLinearSearchPrepare8x36s8, prepareSearch);
ORV_KERNEL(orvLinearSearch8x36s8, searchLinearly);

}  // namespace orv
