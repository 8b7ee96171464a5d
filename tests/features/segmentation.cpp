/*
 * Tests flood filling and two kinds of region growing on images small enough to list their
 * expected pixels or labels in full. Destinations start with a value that shows whether a pixel
 * was written or left alone. Thresholds and seeds are chosen at the exact points where regions
 * join or stay apart. One large image checks a fill that does not change its pixels, and the last
 * test checks the room demanded for tiny label strides.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// The 5s make two groups that meet at a corner, and one apart.
const Bytes kPatches = {0, 5, 5, 0, 5,  //
                        0, 5, 0, 0, 0,  //
                        0, 0, 5, 5, 0};

// Strides are in bytes. Labels in rows of 20 bytes are five words, 15 for three rows; the 16-bit
// source with a stride of 18 has nine values a row, 27 in total.
const CallTable kCalls({
    {"orvFloodfillSimpleu8Z",
     "*C",
     StatusBadArgument,
     {room(15).of(kPatches), 5, 3, 0, room(18), 6, 1, 1, 7, 1, 8, room(240)}},
    {"orvFloodfillSimpleu8Z", "*C", StatusBadArgument, {room(15), 3, 5, 0, room(15), 0, 1, 1, 7, 0, 4, room(240)}},
    {"orvFloodfillMergedu8Z", "*", StatusBadArgument, {room(15).of(kPatches), 4, 3, 5, room(12), 0, 0, 0, 7, 1, 4}},
    {"orvImageSegmentationRegionGrowZ",
     "*Z",
     StatusBadArgument,
     {room(36), 4, 3, 0, 3, 90, 150, room(15), 20, room(444)}},
    {"orvImageSegmentationSeedRegionGrows16Z",
     "*Z",
     StatusBadArgument,
     {room(27), 4, 3, 18, 2, 200, exact(4).of<int32_t>({0, 0, 3, 2}), 2, 1, room(12), 0}},
});

using Component = std::array<uint32_t, 6>;

TEST(Floodfill, FillsWhatIsJoinedToTheSeed) {
  Bytes dst(15, 1), lines(240);
  Component component;
  ASSERT_TRUE(runs("orvFloodfillSimpleu8Z", kPatches, 5, 3, 0, dst, 0, 2, 0, 0x109, &component, 1, 4, lines));
  // The three 5s joined by sides become 9, the low byte of 0x109; the rest of the destination
  // keeps its 1s.
  EXPECT_THAT(dst, ElementsAre(1, 9, 9, 1, 1, 1, 9, 1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_THAT(component, ElementsAre(3, 5, 1, 0, 2, 2));

  dst = kPatches;
  ASSERT_TRUE(runs("orvFloodfillMergedu8Z", dst, 5, 3, 0, dst, 0, 2, 0, 9, &component, 0, 8, nullptr));
  // Source and destination are the same image. With eight neighbours the fill crosses the corner
  // from (1, 1) to (2, 2), but the 5 at the top right has no such link.
  EXPECT_THAT(dst, ElementsAre(0, 9, 9, 0, 5, 0, 9, 0, 0, 0, 0, 0, 9, 9, 0));
  // No component is asked for here, yet the values of the previous run are cleared.
  EXPECT_THAT(component, Each(0));
}

TEST(Floodfill, RefusesASeedOutsideAndAnUnknownConnectivity) {
  // Columns run from 0 to 4, so 5 is just outside; 6 is neither 4 nor 8.
  for (const auto& [x, connectivity] : {std::pair(5, 4), std::pair(0, 6)}) {
    Bytes dst(15);
    uint32_t result = 0;
    ASSERT_TRUE(runs("orvFloodfillMergedu8Z", kPatches, 5, 3, 0, dst, 0, x, 0, 9, nullptr, 1, connectivity, &result));
    EXPECT_EQ(result, 1);
    EXPECT_THAT(dst, Each(0));
  }
}

// Filling with the old value leaves nothing in the pixels to tell visited ones from others, so a
// fill that relies on that would not end.
TEST(Floodfill, FillsALargeImageWithItsOwnValue) {
  Bytes image(1000 * 600, 3);
  Component component;
  ASSERT_TRUE(runs("orvFloodfillMergedu8Z", image, 1000, 600, 0, image, 0, 9, 9, 3, &component, 1, 4, nullptr));
  EXPECT_THAT(component, ElementsAre(600000, 3, 0, 0, 1000, 600));
}

TEST(RegionGrowing, SplitsAndThenMergesByMeans) {
  // Two channels. The first two columns are 6 apart, and their mean is 20 from the third.
  const Bytes src = {10, 10, 16, 10, 13, 30, 90, 90,  //
                     10, 10, 16, 10, 13, 30, 10, 10};
  // With split 5 the first two columns stay apart; with 6 they join. A merge limit of 19 keeps out
  // the third column, and 20 lets it in. The mean of those six pixels is then (13, 16⅔), near
  // enough for the last pixel of the second row, (10, 10). Labels count from 1 in reading order.
  const std::tuple<int, int, Words> kCases[] = {{5, 0, {1, 2, 3, 4, 1, 2, 3, 5}},
                                                {6, 19, {1, 1, 2, 3, 1, 1, 2, 4}},
                                                {0, 6, {1, 1, 2, 3, 1, 1, 2, 4}},
                                                {6, 20, {1, 1, 1, 2, 1, 1, 1, 1}}};
  for (const auto& [split, merge, expected] : kCases) {
    Words labels(8);
    Bytes data(256);
    ASSERT_TRUE(runs("orvImageSegmentationRegionGrowZ", src, 4, 2, 0, 2, split, merge, labels, 0, data, nullptr));
    EXPECT_EQ(labels, expected) << split << ", " << merge;
  }
}

TEST(RegionGrowing, SeedsGrowAtOnePace) {
  const std::vector<int16_t> ramp = {-10, -5, 0, 5, 10, 15, 99};
  // Mode 0 compares with the seed, so from −10 growth ends at −5. Mode 1 compares with the
  // neighbour, and the steps of 5 all pass; growing at one pace, the seeds share the four pixels
  // between them two and two. An unknown mode or a seed at x = 7 leaves the labels at 9.
  const std::tuple<int, int, int, Words> kCases[] = {{5, 0, 0, {1, 1, 0, 0, 2, 2, 0}},
                                                     {5, 1, 0, {1, 1, 1, 2, 2, 2, 0}},
                                                     {5, 2, 1, Words(7, 9)},
                                                     {7, 0, 1, Words(7, 9)}};
  for (const auto& [secondSeed, mode, status, expected] : kCases) {
    Words labels(7, 9);
    int32_t result = 9;
    const std::array seeds = {0, 0, secondSeed, 0};
    ASSERT_TRUE(
        runs("orvImageSegmentationSeedRegionGrows16Z", ramp, 7, 1, 0, 1, 5, seeds, 2, mode, labels, 0, &result));
    EXPECT_EQ(result, status);
    EXPECT_EQ(labels, expected);
  }
}

TEST(RegionGrowing, ATinyStrideDoesNotShrinkWhatIsRequired) {
  // Two words are 8 bytes, exactly stride·height for a stride of 4. But the second row starts at
  // byte 4 and holds 16, so 20 are needed.
  Words labels(2);
  Bytes data(999);
  const std::vector<int16_t> src(8);
  for (const int stride : {1, 4}) {
    EXPECT_TRUE(refuses(StatusBadArgument, "orvImageSegmentationRegionGrowZ", data, 4, 2, 0, 1, 0, 0, labels, stride,
                        data, nullptr));
    EXPECT_TRUE(refuses(StatusBadArgument, "orvImageSegmentationSeedRegionGrows16Z", src, 4, 2, 0, 1, 0, Words(2), 1, 0,
                        labels, stride, nullptr));
  }
}

}  // namespace
}  // namespace orv::test
