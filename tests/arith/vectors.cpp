/*
 * Sorts eight scores, infinities and NaNs among them, and scales byte vectors to floats by a
 * common factor and an inverse of their own.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"orvSort8Scoresf32Z", "*Z", StatusBadArgument, {room(8), room(8)}},
    {"orvVecNormalize36s8f32Z",
     "*C",
     StatusBadArgument,
     {room(76), 40, room(2).of<float>({0.5f}), 2, 1, room(72), room(2).of<uint32_t>({0})}},
});

TEST(SortScores, AscendsWithNaNsLast) {
  Floats sorted(8);
  ASSERT_TRUE(runs("orvSort8Scoresf32Z", Floats{3, NAN, -1, 2.5, -INFINITY, NAN, 3, -7}, sorted));
  EXPECT_THAT(sorted, ElementsAre(-INFINITY, -7, -1, 2.5, 3, 3, testing::IsNan(), testing::IsNan()));
}

TEST(NormalizeVectors, ScalesEachVectorUntilToldToStop) {
  // Vectors lie 40 bytes apart, but only the first 36 are used.
  const auto src = imageOf<int8_t>(40, 4, [](int i, int n) { return i - 20 + n; });
  const Floats inverses = {0.5, 0.25, 1, 1};
  Floats dst(36 * 4, 99);
  int32_t result = -1;
  ASSERT_TRUE(runs("orvVecNormalize36s8f32Z", src, 40, inverses, 4, 3, dst, Words{0, 0, 1, 0}, &result));
  EXPECT_EQ(result, 0);
  // The flag at index 2 ends the work: the fourth vector also keeps its 99s, though its own flag
  // is 0.
  EXPECT_EQ(dst, imageOf<float>(36, 4, [&](int i, int n) { return n < 2 ? (i - 20 + n) * inverses[n] * 3 : 99; }));
}

}  // namespace
}  // namespace orv::test
