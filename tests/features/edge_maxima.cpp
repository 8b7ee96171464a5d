/*
 * Searches for edges along a normal through the point (6, 5) of a small image and checks the
 * signed distances, strongest edge first. Each expectation tightens one limit at a time on the
 * same two edges.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

constexpr char kFind[] = "orvFindMultipleMaximau8Z";

// Upright edges: one that rises by 40 around x = 3, and one that falls by 100 around x = 10.
const Bytes kEdges = imageOf(14, 12, [](int x, int) {
  return x < 3 ? 80 : x == 3 ? 100 : x < 10 ? 120 : x == 10 ? 70 : 20;
});

const CallTable kCalls({
    {kFind,
     "*Z",
     StatusBadParameter,
     {room(168).of(kEdges), 13, 12, 14, exact(2).of<float>({6, 5}), exact(2).of<float>({1, 0.2f}), 6, 2, 10, 30,
      exact(2)}},
});

std::vector<int32_t> maxima(Floats normal, uint32_t reach, int most, int minGradient, int degrees) {
  std::vector<int32_t> found(most);
  uint32_t count = 0;
  EXPECT_TRUE(
      runs(kFind, kEdges, 14, 12, 0, Floats{6, 5}, normal, reach, most, minGradient, degrees, found, &count, nullptr));
  found.resize(count);
  return found;
}

TEST(EdgeMaxima, FindsTheStrongestEdgesWithinEachLimit) {
  // The edges lie 4 ahead and 3 behind, with gradients 20 - 120 = -100 and 120 - 80 = 40. The
  // minimum of 40 still admits the weaker one, and the normal's length does not matter.
  EXPECT_THAT(maxima({2, 0}, UINT32_MAX, 5, 40, 0), ElementsAre(4, -3));
  EXPECT_THAT(maxima({-1, 0}, 9, 1, 0, 0), ElementsAre(-4));
  EXPECT_THAT(maxima({1, 0}, 3, 5, 0, 0), ElementsAre(-3));
  EXPECT_THAT(maxima({1, 0}, 9, 5, 41, 0), ElementsAre(4));
  // This normal is 36.9 degrees off the gradient.
  EXPECT_THAT(maxima({4, 3}, 9, 5, 0, 37), ElementsAre(5, -4));
  EXPECT_THAT(maxima({4, 3}, 9, 5, 0, 36), ElementsAre());
  EXPECT_THAT(maxima({0, 0}, 9, 5, 0, 90), ElementsAre());
}

}  // namespace
}  // namespace orv::test
