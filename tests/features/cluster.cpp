/*
 * Checks one step of k-means clustering: binding points to the nearest centre, then moving each
 * centre. A helper runs the step with three centres and keeps the outputs, so the variants for
 * floats, bytes and unit-length centres can be compared on the same data. Some variants take a
 * list of chosen points, others the first points in order. The remaining tests cover a list that
 * changes during a call, and arguments to be refused.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const Value kIndices = room(4).of<uint32_t>({4, 0, 2, 1});

Value floats(uint32_t length) { return room(length).of<float>({0.6f, 0.8f, -1, 0, 0.28f, -0.96f, 0.5f}); }

// Strides are in bytes, sizes in elements: five points with a stride of 12 bytes take 15 floats.
// In the fixed variant, three centres with a stride of 148 take 3 · 37 = 111.
const CallTable kCalls({
    {"orvClusterEuclideanf32Z",
     "*Z",
     StatusBadParameter,
     {floats(15), 5, 2, 12, kIndices, 4, 3, floats(6), 8, room(6), room(3), room(4), room(3)}},
    {"orvClusterEuclideanNormedf32Z",
     "*Z",
     StatusBadParameter,
     {floats(10), 5, 2, 8, kIndices, 4, 3, floats(9), 12, room(9), room(3), room(4), room(3)}},
    {"orvClusterEuclideanNormed36f32Z",
     "*Z",
     StatusBadParameter,
     {floats(180), 5, 144, kIndices, 4, 3, floats(111), 148, room(111), room(3), room(4), room(3)}},
    {"orvClusterEuclideanu8Z",
     "*Z",
     StatusBadParameter,
     {room(15), 5, 2, 3, 4, 3, floats(6), 8, room(6), room(3), room(4), room(3)}},
});

// Three clusters, and four points bound to them.
struct Clusters {
  // The starting values are ones that no expected result contains, so an output left unwritten is
  // noticed.
  Floats centers, sums = Floats(3, -1);
  Words counts = Words(3, 9), bindings = Words(4, 9);
  int32_t result = -1;

  template <class... Points>
  Status step(const char* method, const Floats& old, Points&&... points) {
    centers.assign(old.size(), -1);
    // The old centres are packed: six floats for three centres make a stride of 6 / 3 · 4 = 8
    // bytes.
    return session().call(method, points..., 3, old, old.size() / 3 * 4, centers, counts, bindings, sums, &result);
  }
};

TEST(Cluster, MovesEachCentreToTheMeanOfItsMembers) {
  const Bytes points = {0, 0, 99, 10, 12, 99, 2, 4, 99, 13, 10, 99, 200, 200, 99};
  const Floats old = {1, 1, 50, 50, 10, 10};
  Clusters ofBytes, ofFloats;
  ofBytes.step("orvClusterEuclideanu8Z", old, points, 5, 2, 3, 4);
  ofFloats.step("orvClusterEuclideanf32Z", old, Floats(points.begin(), points.end()), 5, 2, 12, Words{3, 1, 0, 2}, 4);
  // Bindings follow the order of choice, not the points' own order. Choosing 3, 1, 0, 2 thus gives
  // 2, 2, 0, 0.
  EXPECT_THAT(ofBytes.bindings, ElementsAre(0, 2, 0, 2));
  EXPECT_THAT(ofFloats.bindings, ElementsAre(2, 2, 0, 0));
  for (const Clusters& clusters : {ofBytes, ofFloats}) {
    EXPECT_EQ(clusters.result, 0);
    // The middle centre has no members and keeps its place instead of being divided by zero.
    EXPECT_THAT(clusters.centers, ElementsAre(1, 2, 50, 50, 11.5, 11));
    EXPECT_THAT(clusters.counts, ElementsAre(2, 0, 2));
    // Sums are squared distances to the old centres: 2 + 10 for the first, 4 + 9 for the third.
    EXPECT_THAT(clusters.sums, ElementsAre(12, 0, 13));
  }
}

// A client that names points far beyond the buffer once the wrapper has checked its choice cannot move the kernel.
TEST(Cluster, TheKernelChoosesThePointsThatWereChecked) {
  const Floats points = {0, 0, 10, 12, 2, 4, 13, 10, 200, 200};
  Words indices = {3, 1, 0, 2};
  // The list keeps its length, so its memory stays where it is and only the values change under
  // the call.
  const BeforeKernel change([&] { indices.assign(4, 1u << 30); });
  Clusters c;
  ASSERT_EQ(c.step("orvClusterEuclideanf32Z", {1, 1, 50, 50, 10, 10}, points, 5, 2, 8, indices, 4), StatusOk);
  EXPECT_EQ(c.result, 0);
  EXPECT_THAT(c.bindings, ElementsAre(2, 2, 0, 0));
  EXPECT_THAT(c.counts, ElementsAre(2, 0, 2));
}

TEST(Cluster, NormedCentresHaveLengthOne) {
  // Pairs as the first and last of 36 elements.
  const auto spread = [](Floats pairs) {
    // Only x = 0 and x = 35 are divisible by 35 within a row, and x / 35 then picks the first or
    // second of the pair.
    return imageOf<float>(36, pairs.size() / 2, [&](int x, int y) { return x % 35 ? 0 : pairs[2 * y + x / 35]; });
  };
  const Floats points = spread({0.6, 0.8, 0.8, 0.6, -1, 0, -0.28, 0.96}), old = spread({1, 0, -1, 0, 0, -1});
  Clusters general, fixed;
  general.step("orvClusterEuclideanNormedf32Z", old, points, 4, 36, 144, Words{0, 1, 2, 3}, 4);
  fixed.step("orvClusterEuclideanNormed36f32Z", old, points, 4, 144, Words{0, 1, 2, 3}, 4);
  for (const Clusters& clusters : {general, fixed}) {
    // The first centre sums to (1.4, 1.4) and the second to (−1.28, 0.96), of length 1.6, which
    // gives (−0.8, 0.6). The third has no members and stays.
    EXPECT_THAT(clusters.centers, Pointwise(FloatNear(1e-6), spread({M_SQRT1_2, M_SQRT1_2, -0.8, 0.6, 0, -1})));
    EXPECT_THAT(clusters.sums, Pointwise(FloatNear(1e-6), Floats{1.2, 1.44, 0}));
  }
}

TEST(Cluster, RefusesShortStridesAndChoicesBeyondThePoints) {
  const Floats points(200), old(120);
  const Words indices = {0, 1, 2, 3};
  Clusters c;
  // Index 3 lies beyond three points. The byte variant below likewise can't take four points from
  // three.
  EXPECT_EQ(c.step("orvClusterEuclideanf32Z", old, points, 3, 2, 8, indices, 4), StatusBadParameter);
  EXPECT_EQ(c.step("orvClusterEuclideanu8Z", old, Bytes(200), 3, 2, 2, 4), StatusBadParameter);
  // 41 elements need 164 bytes, but the old centres have a stride of 120 / 3 · 4 = 160.
  EXPECT_EQ(c.step("orvClusterEuclideanf32Z", old, points, 4, 41, 164, indices, 4), StatusBadParameter);
  // A row of 36 floats takes 144 bytes. Here 0 doesn't stand for packed rows, 140 is too short,
  // and 145 is no multiple of 4.
  for (const int stride : {0, 140, 145}) {
    EXPECT_EQ(c.step("orvClusterEuclideanNormed36f32Z", old, points, 4, stride, indices, 4), StatusBadParameter);
  }
}

}  // namespace
}  // namespace orv::test
