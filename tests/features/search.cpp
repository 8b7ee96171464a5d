/*
 * Tests a tree search and a linear search over descriptors of 36 signed bytes, both of which
 * compare by angle. The callers supply inverse lengths as fixed-point words, which
 * `inverseLengths` derives from `dot`. The tree is built so that its answers can be read off the
 * axes; the linear search is compared with a double-precision brute force. The preparation step,
 * which sorts runs of the database by target, has a test of its own.
 */
#include <numeric>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

using Descriptors = std::vector<int8_t>;
using Targets = std::vector<uint16_t>;
constexpr uint32_t kLeaf = 0x80000000;

// The tree has two nodes of ten slots each. The ten children of node 0 lead to node 1, whose two
// children are leaves. The search tables hold pairs of start and count: {0, 3, 3, 2} covers
// entries 0 to 2 and 3 to 4.
const CallTable kCalls({
    {"orvKMeansTreeSearch36x10s8Z",
     "*Z",
     StatusBadParameter,
     {room(720), room(20), room(20).of<uint32_t>({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kLeaf, kLeaf + 1}),
      room(2).of<uint8_t>({10, 2}), 2, exact(36)}},
    {"orvLinearSearchPrepare8x36s8Z",
     "*C",
     StatusBadArgument,
     {exact(4).of<uint32_t>({0, 3, 3, 2}), 2, exact(180), exact(5), exact(5), exact(5), 5}},
    {"orvLinearSearch8x36s8Z",
     "*Z",
     StatusBadArgument,
     {exact(4).of<uint32_t>({0, 3, 3, 2}), 2, exact(180), exact(5), exact(5), 5, exact(108), exact(3), exact(3), 3,
      exact(1), 1, UINT32_MAX, exact(7), exact(7), exact(7), 7, 0}},
});

// The products are summed as int, which is wide enough: 36·128·128 is 589,824.
double dot(const Descriptors& a, int i, const Descriptors& b, int j) {
  return std::inner_product(&a[36 * i], &a[36 * i] + 36, &b[36 * j], 0);
}

// Gives 2^fractionBits divided by the length. To fit a word, the length must exceed
// 2^(fractionBits − 32): 1 for the tree's 32 bits and 64 for the linear search's 38.
Words inverseLengths(const Descriptors& all, int fractionBits) {
  return imageOf<uint32_t>(all.size() / 36, 1,
                           [&](int i, int) { return std::ldexp(1 / std::sqrt(dot(all, i, all, i)), fractionBits); });
}

TEST(KMeansTree, FollowsTheSmallestAngleAndSurvivesABrokenTree) {
  // In both nodes child i points along axis i. The first child is long, which must not count.
  const auto centers = imageOf<int8_t>(36, 20, [](int x, int y) { return x != y % 10 ? 0 : x == 0 ? 120 : 10; });
  Words children = imageOf<uint32_t>(20, 1, [](int i, int) { return kLeaf + 100 + i; });
  // Child 2 of the root is the one way down to node 1; the other children are leaves.
  children[2] = 1;
  Descriptors key(36);
  key[0] = 20, key[2] = 30, key[5] = 40;
  const auto leaf = [&](Bytes numChildren) {
    int32_t result = 0;
    EXPECT_TRUE(runs("orvKMeansTreeSearch36x10s8Z", centers, inverseLengths(centers, 32), children, numChildren,
                     numChildren.size(), key, &result));
    return result;
  };
  // The key's largest component is on axis 5, giving leaf 105. With three children the root picks
  // axis 2 and descends, where axis 5 gives 100 + 10 + 5; with two children there, axis 0 is left
  // and gives 110.
  EXPECT_EQ(leaf({10, 10}), 105);
  EXPECT_EQ(leaf({3, 10}), 115);
  EXPECT_EQ(leaf({3, 2}), 110);
  // Now node 1 points back to the root, so {3, 3} would go round for ever. The others are a child
  // beyond the node count, a node without children, one with more than ten, and no nodes at all.
  children[12] = 0;
  for (const Bytes& broken : {Bytes{3, 3}, {3}, {3, 0}, {3, 11}, {}}) EXPECT_EQ(leaf(broken), -1);
}

TEST(LinearSearch, PrepareOrdersEachRunByTarget) {
  Descriptors db = imageOf<int8_t>(36, 6, [](int x, int y) { return 10 * y + x; });
  Words invLengths = {10, 11, 12, 13, 14, 15}, old(6);
  Targets targets = {7, 3, 7, 9, 2, 1};
  int32_t result = -1;
  // The first table has runs that overlap, as (0, 3) reaches past 2; in the second, 4 + 3 exceeds
  // 6 entries. Both come before the valid table on the same arrays, so a refused run that
  // reordered them would spoil the expectations below.
  for (const auto& [table, status] : {std::pair{Words{0, 3, 2, 2}, 1}, {{0, 3, 4, 3}, 1}, {{0, 3, 4, 2}, 0}}) {
    ASSERT_TRUE(runs("orvLinearSearchPrepare8x36s8Z", table, 2, db, invLengths, targets, old, 6, &result));
    EXPECT_EQ(result, status);
  }
  // Entry 3 lies between the runs and keeps its place. The two entries of target 7 keep their
  // order.
  EXPECT_THAT(old, ElementsAre(1, 0, 2, 3, 5, 4));
  EXPECT_THAT(targets, ElementsAre(3, 7, 7, 9, 1, 2));
  EXPECT_THAT(invLengths, ElementsAre(11, 10, 12, 13, 15, 14));
  EXPECT_EQ(db, imageOf<int8_t>(36, 6, [&](int x, int y) { return 10 * old[y] + x; }));
}

TEST(LinearSearch, AgreesWithBruteForce) {
  const auto db = noise<int8_t>(36 * 50, 1, -128, 127), keys = noise<int8_t>(36 * 20, 2, -60, 60);
  const Targets targets = imageOf<uint16_t>(50, 1, [](int i, int) { return i % 5; });
  const Words labels = imageOf<uint32_t>(20, 1, [](int i, int) { return 1000 + i; });
  constexpr double kOne = 1u << 31, kFarthest = 0.7;

  Words nearest, matched;
  Floats distances;
  for (int key = 0; key < 20; ++key) {
    // The distance is 1 − cosine, which is at most 2, so 2 serves as the start.
    std::pair<double, int> best{2, 0};
    for (int i = 5; i < 50; ++i) {
      // Skips what the call below must skip: the gap between the runs 5 to 19 and 25 to 49, and
      // the two targets on its exclusion list.
      if ((i >= 20 && i < 25) || targets[i] == 3 || targets[i] == 1) continue;
      best = std::min(best, {1 - dot(db, i, keys, key) / std::sqrt(dot(db, i, db, i) * dot(keys, key, keys, key)), i});
    }
    if (best.first > kFarthest) continue;
    nearest.push_back(best.second);
    matched.push_back(labels[key]);
    distances.push_back(best.first);
  }
  // Makes sure that the data tests something: a capacity of 3 must cut the list short, and at
  // least one key must be dropped for its distance.
  ASSERT_TRUE(nearest.size() > 3 && nearest.size() < 20);

  for (const size_t capacity : {20, 3}) {
    Words indexes(capacity), sources(capacity), fixed(capacity);
    uint32_t count = 77;
    ASSERT_TRUE(runs("orvLinearSearch8x36s8Z", Words{5, 15, 25, 25}, 2, db, inverseLengths(db, 38), targets, 50, keys,
                     inverseLengths(keys, 38), labels, 20, Targets{3, 1}, 2, uint32_t(kFarthest * kOne), indexes,
                     sources, fixed, capacity, &count));
    ASSERT_EQ(count, std::min(capacity, nearest.size()));
    for (uint32_t i = 0; i < count; ++i) {
      EXPECT_EQ(indexes[i], nearest[i]);
      EXPECT_EQ(sources[i], matched[i]);
      // Distances come back as fixed point with 31 fraction bits, the same scale as the limit
      // passed in.
      EXPECT_NEAR(fixed[i] / kOne, distances[i], 1e-6);
    }
  }
}

TEST(LinearSearch, TakesNullForItsOptionalListsWhenEmpty) {
  Words none;
  uint32_t count = 5;
  ASSERT_TRUE(runs("orvLinearSearch8x36s8Z", none, 0, Descriptors(36), Words(1), Targets(1), 1, nullptr, none, nullptr,
                   0, nullptr, 0, 0, nullptr, none, nullptr, 0, &count));
  // The count is written even though there is nothing to search.
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace orv::test
