/*
 * Tests the steps of a patch descriptor on images whose answers have a closed form: a linear ramp
 * for the rotation, two step edges for the gradients, and products x · y for the mean and
 * variance. The calls are tested separately, so no result of one feeds another. Statuses cover
 * arguments that are refused, while the result word reports trouble found in the data.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

constexpr char kMeanAndVar[] = "orvDescriptorSampledMeanAndVar36f32Z";

const CallTable kCalls({
    {"orvCopyRotated17x17u8Z", "*Z", StatusBadArgument, {exact(625), exact(289), 45}},
    {"orvDescriptor17x17u8To36s8Z", "*Z", StatusBadArgument, {exact(289), exact(36)}},
    {kMeanAndVar,
     "*Z",
     StatusBadArgument,
     {exact(108).of<float>({1, 2, 3, 4, 5}), 1, 3, room(4).of<int32_t>({0, 2, 1, 0}), exact(36), exact(36), exact(0)}},
});

TEST(CopyRotated, TurnsARampAboutItsMiddle) {
  // The largest value is 7 · 24 + 3 · 24 = 240, so the ramp fits in a byte. Its middle, (12, 12),
  // holds 120.
  const Bytes region = imageOf(25, 25, [](int x, int y) { return 7 * x + 3 * y; });
  for (const int degrees : {0, 90, 45, -30, 720 + 180}) {
    Bytes patch(289);
    ASSERT_TRUE(runs("orvCopyRotated17x17u8Z", region, patch, degrees));
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    const Floats expected = imageOf<float>(
        17, 17, [&](int x, int y) { return 120 + (7 * c + 3 * s) * (x - 8) + (3 * c - 7 * s) * (y - 8); });
    // Rounding to a byte costs up to 0.5, and the rest allows for float error.
    EXPECT_THAT(Floats(patch.begin(), patch.end()), Pointwise(FloatNear(0.501), expected)) << degrees;
  }
}

TEST(Descriptor, PutsGradientsInTheirCellsAndDirections) {
  // A step up to the right in the left cells, and one twice as high up to the top in the bottom cells.
  const Bytes patch = imageOf(17, 17, [](int x, int y) { return (x > 2) * 50 + (y < 13) * 100; });
  std::vector<int8_t> descriptor(36), expected(36);
  // Three entries of 1 and three of 2 have the norm √(3 + 12), scaled to 127. Cell 6 sees both
  // edges and fills two directions.
  for (const int cell : {0, 3, 6}) expected[4 * cell] = 33;  // 127 / √15.
  for (const int cell : {6, 7, 8}) expected[4 * cell + 3] = 66;
  int32_t normSq = 0, result = -1;
  ASSERT_TRUE(runs("orvDescriptor17x17u8To36s8Z", patch, descriptor, &normSq, &result));
  EXPECT_EQ(descriptor, expected);
  // The norm is taken after rounding, so it is 16335 and not 127² = 16129.
  EXPECT_EQ(normSq, 3 * 33 * 33 + 3 * 66 * 66);
  EXPECT_EQ(result, 0);

  ASSERT_TRUE(runs("orvDescriptor17x17u8To36s8Z", Bytes(289, 9), descriptor, &normSq, &result));
  EXPECT_EQ(result, 3);
  EXPECT_EQ(normSq, 0);
}

TEST(SampledMeanAndVar, TakesFirstToLastAndSizesTheSourceByTheRest) {
  const Floats src = imageOf<float>(36, 5, [](int x, int y) { return x * y; });
  const std::vector<int32_t> vind = {99, 1, 3, 4, -7};
  Floats means(36), vars(36);
  int32_t result = -1;
  ASSERT_TRUE(runs(kMeanAndVar, src, 1, 2, vind, means, vars, nullptr, &result));
  EXPECT_EQ(result, 0);
  // Entries 1 and 2 select rows 1 and 3, which hold x and 3x: the mean is 2x, and the variance,
  // divided by the count of 2, is x².
  EXPECT_EQ(means, imageOf<float>(36, 1, [](int x, int) { return 2 * x; }));
  EXPECT_EQ(vars, imageOf<float>(36, 1, [](int x, int) { return x * x; }));

  ASSERT_TRUE(runs(kMeanAndVar, Floats(36), 4, 4, vind, means, vars, nullptr, &result));
  EXPECT_EQ(result, 1) << "a negative index";
  // A reversed range, an end past the list, a negative start, and a range that takes in index 99,
  // far beyond the 5 rows.
  for (const auto& [first, last] : {std::pair{2, 1}, {1, 5}, {-1, 2}, {0, 2}}) {
    EXPECT_TRUE(refuses(StatusBadArgument, kMeanAndVar, src, first, last, vind, means, vars, nullptr, nullptr));
  }
}

}  // namespace
}  // namespace orv::test
