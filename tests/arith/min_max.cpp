/*
 * Looks for the smallest and largest element of an image, with their values, places and counts.
 * The plain kernels give one place for each extreme, while the _v2 kernels fill lists of places up
 * to a given capacity. One planted 3×3 image serves both forms in six element types. Separate
 * cases cover an image of NaNs and lists of no length.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Rows are 8 elements apart for 7 in use, so room(24) is three strides. The stride itself is in
// bytes: 8, 16 or 32.
Row listing(const char* method, uint32_t stride) {
  return {
      method, "ruvuzidoz_*Z", StatusBadParameter, {room(24), 7, 3, stride, room(2), room(2), room(3), room(3), 2, 3}};
}

const CallTable kCalls({
    {"orvMinMaxLocu8Z", "*", StatusBadParameter, {room(21), 7, 3, 0}},
    {"orvMinMaxLocu16Z", "*", StatusBadParameter, {room(21), 7, 3, 14}},
    {"orvMinMaxLocs16Z", "*", StatusBadParameter, {room(24), 7, 3, 16}},
    {"orvMinMaxLocu32Z", "*", StatusBadParameter, {room(21), 7, 3, 0}},
    {"orvMinMaxLocs32Z", "*", StatusBadParameter, {room(24), 7, 3, 32}},
    {"orvMinMaxLocf32Z", "*", StatusBadParameter, {room(21), 7, 3, 0}},
    listing("orvMinMaxLocu8_v2Z", 8),
    listing("orvMinMaxLocu16_v2Z", 16),
    listing("orvMinMaxLocs16_v2Z", 16),
    listing("orvMinMaxLocu32_v2Z", 32),
    listing("orvMinMaxLocs32_v2Z", 32),
    listing("orvMinMaxLocf32_v2Z", 32),
});

template <class T>
void expectPlantedExtremes(const std::string& stem, T low, T other, T high) {
  SCOPED_TRACE(stem);
  // The low value lies at (2, 0), (0, 1) and (2, 1), the high one at (1, 0) and (2, 2). The
  // padding is high too, so reading it would add false maxima.
  const auto src = withPadding<T>({other, high, low, low, other, low, other, other, high}, 3, 4, high);
  T minVal{}, maxVal{};
  uint32_t minX = 0, minY = 9, maxX = 0, maxY = 9;
  ASSERT_TRUE(runs(stem + "Z", src, 3, 3, 4 * sizeof(T), &minVal, &maxVal, &minX, &minY, &maxX, &maxY, nullptr));
  EXPECT_EQ(std::pair(minVal, maxVal), std::pair(low, high));
  // Of equal extremes the first in row order is given.
  EXPECT_THAT((Words{minX, minY, maxX, maxY}), ElementsAre(2, 0, 1, 0));

  minVal = maxVal = 0;
  Words minXs(3, 9), minYs(3, 9), maxXs(3, 9), maxYs(3, 9);
  uint32_t minCount = 0, maxCount = 0;
  ASSERT_TRUE(runs(stem + "_v2Z", src, 3, 3, 4 * sizeof(T), &minVal, &maxVal, minXs, minYs, maxXs, maxYs, &minCount,
                   &maxCount, 2, 3, nullptr));
  EXPECT_EQ(std::pair(minVal, maxVal), std::pair(low, high));
  // The counts tell how many places exist, not how many were stored: three minima are counted
  // though their lists take two, so the third slot keeps its 9.
  EXPECT_THAT((Words{minCount, maxCount}), ElementsAre(3, 2));
  EXPECT_THAT((std::vector{minXs, minYs, maxXs, maxYs}),
              ElementsAre(Words{2, 0, 9}, Words{0, 1, 9}, Words{1, 2, 9}, Words{0, 2, 9}));
}

TEST(MinMax, FindsAndListsTheExtremesOfEachType) {
  expectPlantedExtremes<uint8_t>("orvMinMaxLocu8", 3, 100, 200);
  expectPlantedExtremes<uint16_t>("orvMinMaxLocu16", 3, 100, 60000);
  expectPlantedExtremes<int16_t>("orvMinMaxLocs16", -300, -1, 7);
  expectPlantedExtremes<uint32_t>("orvMinMaxLocu32", 3, 100, UINT32_MAX);
  expectPlantedExtremes<int32_t>("orvMinMaxLocs32", INT32_MIN, -1, 7);
  // The NaNs must be passed over, and a maximum below zero shows up a search that starts from 0.
  expectPlantedExtremes<float>("orvMinMaxLocf32", -INFINITY, NAN, -0.5f);
}

TEST(MinMax, NothingButNaNHasNoSolution) {
  uint32_t result = 0;
  ASSERT_TRUE(
      runs("orvMinMaxLocf32Z", Floats(2, NAN), 2, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &result));
  // The call itself succeeds; the kernel reports through its last argument.
  EXPECT_EQ(result, 3);
}

TEST(MinMax, AListMayBeEmptyButNotAbsent) {
  // Four equal bytes are four minima, counted even with a capacity of 0.
  const Bytes src(4, 7);
  Words none;
  uint32_t count = 0;
  ASSERT_TRUE(runs("orvMinMaxLocu8_v2Z", src, 2, 2, 0, nullptr, nullptr, none, none, none, none, &count, nullptr, 0, 0,
                   nullptr));
  EXPECT_EQ(count, 4);
  EXPECT_TRUE(refuses(StatusBadParameter, "orvMinMaxLocu8_v2Z", src, 2, 2, 0, nullptr, nullptr, none, none, none,
                      nullptr, &count, nullptr, 0, 0, nullptr));
}

}  // namespace
}  // namespace orv::test
