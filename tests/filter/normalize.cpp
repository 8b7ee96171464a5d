/*
 * Compares local box normalization with a reference that overWindows computes from each pixel's
 * edge-clamped window, then tries flat and impossible patches.
 */
#include "tests/filter/windows.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"orvNormalizeLocalBoxu8Z", "*Z", StatusBadArgument, {room(14), 4, 3, 5, 3, 2, 1, room(12), 0}},
    {"orvNormalizeLocalBoxf32Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, 2, 5, 1, room(14), 20}},
});

TEST(Normalize, AgreesWithItsDefinition) {
  const Bytes bytes = noise(13 * 9, 1, 60, 180);
  const Floats floats(bytes.begin(), bytes.end());
  // 256 is true although its low byte is 0, so a flag cut to one byte would read as false.
  for (const int useStdDev : {0, 256}) {
    const Floats exact = overWindows<float>(bytes, 13, 5, 3, [&](Doubles patch) {
      // Index 7 is 1·5 + 2, the centre of the 5×3 window. The difference is taken before the loop
      // overwrites the patch with squared deviations.
      const double mean = meanOf(patch), difference = patch[7] - mean;
      for (double& value : patch) value = std::pow(value - mean, 2);
      return useStdDev ? difference / std::sqrt(meanOf(patch)) : difference;
    });
    Floats reals(bytes.size());
    ASSERT_TRUE(runs("orvNormalizeLocalBoxf32Z", floats, 13, 9, 0, 5, 3, useStdDev, reals, 0, nullptr));
    EXPECT_THAT(reals, Pointwise(FloatNear(1e-4f), exact));
    Bytes levels(bytes.size());
    ASSERT_TRUE(runs("orvNormalizeLocalBoxu8Z", bytes, 13, 9, 0, 5, 3, useStdDev, levels, 0, nullptr));
    for (size_t i = 0; i < exact.size(); ++i) EXPECT_NEAR(levels[i], 128 + exact[i] * (useStdDev ? 32 : 1), 0.501);
  }
}

TEST(Normalize, FlatAndImpossiblePatches) {
  const Floats src(12, 0.1f);
  // A patch taller than the image is valid, and its zero deviation must give 0, not a quotient.
  // The heights with status 1 leave the 5s untouched.
  for (const auto& [patchHeight, status] : {std::pair{7, 0}, {0, 1}, {INT32_MAX, 1}}) {
    Floats dst(12, 5);
    int32_t result = -1;
    ASSERT_TRUE(runs("orvNormalizeLocalBoxf32Z", src, 4, 3, 0, 3, patchHeight, 1, dst, 0, &result));
    EXPECT_EQ(result, status);
    EXPECT_THAT(dst, Each(status ? 5 : 0));
  }
}

}  // namespace
}  // namespace orv::test
