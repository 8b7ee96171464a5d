/*
 * Checks gradient histograms computed from a tiny field of strengths and orientations that the
 * tests plant pixel by pixel. A test first calls `init`, which makes a handle for one kind of
 * norm, and then `extract`, which uses that handle and fills the descriptor. The fixture owns the
 * handle and releases it at the end. The expected descriptors are worked out by hand from the
 * planted votes.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

using Shorts = std::vector<uint16_t>;

const CallTable kCalls({
    {"orvHOGInitZ", "*Z", StatusBadArgument, {7, 4, 2, 4, 2, 3, 0x101}},
    {"orvHOGDeInitZ", "*Z", StatusBadArgument, {object("orvHOGInitZ")}},
    {"orvExtractHOGu16Z",
     "*Z",
     StatusBadArgument,
     {room(28), 7, 4, 14, room(32), 16, 2, 4, 2, 3, 0x201, room(24), 24, object("orvHOGInitZ")}},
});

// Three by two cells and a spare column: two blocks that share the middle cells. The bins lie at 30°, 90° and 150°.
class Hog : public testing::Test {
 protected:
  // Releases the handle of an earlier call first, so that a test may switch norms. On the first
  // call the handle is still 0, and releasing that has to succeed too.
  void init(int norm) {
    TearDown();
    uint32_t length = 0;
    ASSERT_TRUE(runs("orvHOGInitZ", 7, 4, 2, 4, 2, 3, norm, &length, &handle_, nullptr));
    // Two blocks of four cells with three bins each.
    ASSERT_EQ(length, 24);
  }
  void TearDown() override { ASSERT_TRUE(runs("orvHOGDeInitZ", handle_)); }

  // `room` counts descriptor elements, and both strides are in bytes: 14 is a row of seven 16-bit
  // values.
  Status extract(int norm, int room = 24, int strengthStride = 14, int orientationStride = 14) {
    return session().call("orvExtractHOGu16Z", strength_, 7, 4, strengthStride, orientation_, orientationStride, 2, 4,
                          2, 3, norm, descriptor_, room, handle_, &result_);
  }

  void plant(int x, int y, int strength, int degrees) {
    strength_[7 * y + x] = strength;
    orientation_[7 * y + x] = degrees;
  }

  // The descriptor starts as all ones, so that a refused call can be seen to leave it alone.
  Shorts strength_ = Shorts(28), orientation_ = Shorts(28), descriptor_ = Shorts(24, 1);
  uint32_t handle_ = 0, result_ = 9;
};

TEST_F(Hog, SplitsVotesBetweenBinsAndNormsEachBlock) {
  // 270° folds to 90°, the middle of the second bin, so the whole vote goes to index 1.
  plant(1, 0, 300, 180 + 90);
  plant(3, 2, 200, 10);  // Two thirds to the first bin, and one third round to the last.
  plant(2, 3, 400, 10);
  // Lies in the spare column and must add nothing to either block.
  plant(6, 0, 999, 0);
  const auto expected = [](double first, double second) {
    Shorts all(24);
    // The two votes at 10° add up to 600 in the lower middle cell: 400 for its first bin and 200
    // for its last. The cell is the fourth of the first block, at 9 to 11, and the third of the
    // second, at 18 to 20.
    for (const auto& [index, sum] : {std::pair{1, 300}, {9, 400}, {11, 200}, {18, 400}, {20, 200}}) {
      all[index] = std::round(65535 * sum / (index < 12 ? first : second));
    }
    return all;
  };
  init(0);
  ASSERT_EQ(extract(0), StatusOk);
  // Norm 0 divides by the plain sum of a block, 300 + 400 + 200 = 900 for the first, so index 1
  // becomes 65535 / 3 = 21845. Norm 1 divides by the root of the sum of squares.
  EXPECT_EQ(descriptor_, expected(900, 600));
  init(1);
  ASSERT_EQ(extract(1), StatusOk);
  EXPECT_EQ(descriptor_, expected(std::hypot(300, 400, 200), std::hypot(400, 200)));
}

TEST_F(Hog, RefusesZeroStridesTooLittleRoomAndOtherSettings) {
  init(0);
  EXPECT_EQ(extract(0, 24, 0, 14), StatusBadArgument);
  EXPECT_EQ(extract(0, 24, 14, 0), StatusBadArgument);
  // One element too few, then a norm other than the one the handle was made for. The call
  // succeeds, the result is 1 and the descriptor stays as it was.
  for (const auto& [norm, room] : {std::pair{0, 23}, {1, 24}}) {
    ASSERT_EQ(extract(norm, room), StatusOk);
    EXPECT_EQ(result_, 1);
    EXPECT_THAT(descriptor_, Each(1));
  }
}

}  // namespace
}  // namespace orv::test
