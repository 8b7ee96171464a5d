/*
 * Checks block matching between two textures that differ by a known shift. The fixture keeps the
 * output lists between calls, because a call may start its search from the motion vectors already
 * in them. The tests vary reach, step and starting vector for one block, and then the region.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

constexpr char kTrack[] = "orvTrackBMOpticalFlow16x16u8Z";

// The region widens to 6×4 pixels.
const CallTable kCalls({
    {kTrack,
     "*Z",
     StatusBadArgument,
     {room(440).of(texture(22, 20)), room(440).of(texture(22, 20, 1, 1)), 21, 20, 22, 1, 0, 5, 3, 2, 2, 2, 1, 1,
      exact(24), exact(24), exact(24).of<int32_t>({1, -1, 0}), exact(24).of<int32_t>({0})}},
});

// Between two images of 64×56, the scene moves 6 right and 4 up.
struct BlockFlow : testing::Test {
  const Bytes first = texture(64, 56), second = texture(64, 56, 6, -4);
  Words locX = Words(48 * 48), locY = locX;
  std::vector<int32_t> mvX = std::vector<int32_t>(locX.size()), mvY = mvX;
  uint32_t count = 0, result = 0;

  // The motion that the last block gets, of those in a region from (17, 20) to (33, 64).
  std::pair<int, int> track(int reachX, int reachY, int step, bool usePrevious = false) {
    EXPECT_TRUE(runs(kTrack, first, second, 64, 56, 0, 17, 20, 33, 64, 16, reachX, reachY, step, usePrevious, &count,
                     locX, locY, mvX, mvY, &result));
    // The fourth block starts at (32, 32).
    return {mvX[3], mvY[3]};
  }
};

TEST_F(BlockFlow, FindsAPlantedShiftForEachBlockInTheImage) {
  // The region widens to multiples of 16, from (16, 16) to (48, 64). The image ends at row 56, so
  // blocks at row 48 don't fit and 2 × 2 remain.
  track(INT32_MAX, -1, 1);
  ASSERT_EQ(count, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(std::tie(locX[i], locY[i], mvX[i], mvY[i]),
                testing::FieldsAre(16 + i % 2 * 16, 16 + i / 2 * 16, 6, -4));
  }
}

TEST_F(BlockFlow, KeepsToItsReachAndStepAroundTheStart) {
  EXPECT_EQ(track(7, 5, 2), std::pair(6, -4));
  // With a step of 4 from 0, the true shift of 6 can't be reached.
  EXPECT_EQ(track(8, 8, 4).first % 4, 0);
  EXPECT_EQ(track(8, 0, 1).second, 0);
  // A start at (5, −3) puts the true shift within a reach of 1.
  mvX[3] = 5, mvY[3] = -3;
  EXPECT_EQ(track(1, 1, 1, true), std::pair(6, -4));
  EXPECT_EQ(track(0, 0, 1), std::pair(0, 0));
  mvX[3] = INT32_MAX, mvY[3] = INT32_MIN;
  // An extreme start is pulled back until the block at (32, 32) lies in the image: at most 64 − 48
  // = 16 right and 32 up.
  EXPECT_EQ(track(0, 0, 1, true), std::pair(16, -32));
  track(8, 8, 0);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(count, 0);
}

TEST_F(BlockFlow, RefusesARegionWithoutASize) {
  // In turn: blocks of size 0, a right edge before the left, a bottom above the top, and no
  // height. Widening 9 to 8 would give 0 to 16, so the edges have to be compared before that.
  const std::array<uint32_t, 5> kRegions[] = {
      {0, 0, 16, 16, 0}, {9, 0, 8, 16, 16}, {0, 32, 16, 0, 16}, {0, 0, UINT32_MAX, 0, 16}};
  for (const auto& [left, top, right, bottom, shift] : kRegions) {
    EXPECT_TRUE(refuses(StatusBadArgument, kTrack, first, second, 64, 56, 0, left, top, right, bottom, shift, 1, 1, 1,
                        0, nullptr, locX, locY, mvX, mvY, nullptr));
  }
}

}  // namespace
}  // namespace orv::test
