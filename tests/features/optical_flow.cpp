/*
 * Plants a known shift between two textures and checks that the tracking methods recover it at
 * three points and give up on a fourth outside the image. Motion builds both pyramids and holds
 * the points, the expected positions and the output buffers that the calls share. Its
 * expectTracked() compares the outputs and then resets them, so it belongs after one tracking call
 * and before the next. Further tests cover starting estimates, the termination modes, images
 * without usable detail and the order of the argument checks.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const Value kFirst = room(12 * 10).of(texture(12, 10)), kSecond = room(12 * 10).of(texture(12, 10, 0.5, 0.25));
const Value kLevels = list({{kFirst, 12, 10, 0}, {room(30).of(texture(6, 5)), 6, 5, 0}});
// The second level has rows of 6 bytes in a stride of 8. Its last row needs no padding, so 4 * 8 +
// 6 = 38 bytes are enough.
const Value kPaddedLevels = list({{kFirst, 12, 10, 12}, {room(38).of(texture(8, 5)), 6, 5, 8}});
const Floats kTwoPoints = {5, 4, 6.5, 5};
const Value kXY = exact(4).of(kTwoPoints);

// The calls cover the edges of valid input too: no features with pointers that may be null, a
// frame 11 wide in a stride of 12, which takes 9 * 12 + 11 = 119 of its 120 bytes, and estimates
// that are absent while their flag is 0.
const CallTable kCalls({
    {"orvTrackLKOpticalFlowu8Z",
     "*Z",
     StatusBadArgument,
     {kFirst, kSecond, 12, 10, kLevels, kLevels, kXY, exact(4), exact(2), 2, 5, 5, 4, 2}},
    {"orvTrackLKOpticalFlowf32Z",
     "*Z",
     StatusBadArgument,
     {kFirst, kSecond, 12, 10, kLevels, kLevels, kXY, exact(4), exact(2), 2, 5, 3, 4, 2}},
    {"orvTrackLKOpticalFlowf32Z",
     "*Z",
     StatusBadArgument,
     {kFirst, kSecond, 12, 10, kLevels, kLevels, exact(1).orNull(), exact(1).orNull(), exact(1).orNull(), 0, 5, 5, 4,
      2}},
    {"orvTrackLKOpticalFlowu8_v2Z",
     "*Z",
     StatusBadArgument,
     {kFirst, kSecond, 11, 10, 12, kPaddedLevels, kLevels, kXY, exact(4), exact(2), 2, 5, 5, 4, 2}},
    {"orvTrackLKOpticalFlowu8_v3Z",
     "*Z",
     StatusBadArgument,
     {kFirst, kSecond, 12, 10, 0, kLevels, kPaddedLevels, kXY, room(4).of(kTwoPoints), exact(4), exact(2), 2, 5, 5, 2,
      2, 4, 0.1f, 1}},
    {"orvTrackLKOpticalFlowu8_v3Z",
     "*Z",
     StatusBadArgument,
     {kFirst, kSecond, 12, 10, 0, kLevels, kLevels, kXY, absent(), exact(4), exact(2), 2, 5, 5, 2, 1, 4, 0.1f, 0}},
});

constexpr int kWidth = 96, kHeight = 80;

// Two frames of a scene that moves, and three points in it. A fourth lies outside.
struct Motion {
  // Even entries are x and odd ones y. Only the first six move, for example (40, 40) to (49.3,
  // 33.4) under a shift of (9.3, -6.6); the fourth point is expected back where it was.
  Motion(float dx, float dy, uint32_t levels) : first(pyramid(0, 0, levels)), second(pyramid(dx, dy, levels)) {
    for (int i = 0; i < 6; ++i) expected[i] += i % 2 ? dy : dx;
  }

  static std::vector<Level> pyramid(float dx, float dy, uint32_t count) {
    const Level base{texture(kWidth, kHeight, dx, dy), kWidth, kHeight};
    // The call gets room for the levels above the base only. The base then goes in front, so index
    // 0 is the full image, and a count of 1 leaves just that.
    std::vector<Level> levels(count - 1, base);
    EXPECT_TRUE(runs("orvPyramidCreateu8Z", base.ptr, kWidth, kHeight, count, levels, nullptr));
    levels.insert(levels.begin(), base);
    return levels;
  }

  // The flag for using estimates follows from the list: an empty one turns it off.
  void trackV3(const Floats& estimates, int termination, int iterations, float epsilon) {
    ASSERT_TRUE(runs("orvTrackLKOpticalFlowu8_v3Z", first[0].ptr, second[0].ptr, kWidth, kHeight, 0, first, second,
                     from, estimates, to, status, 4, 9, 9, first.size(), termination, iterations, epsilon,
                     !estimates.empty(), nullptr));
  }

  void expectTracked() {
    EXPECT_THAT(to, Pointwise(FloatNear(0.1), expected));
    EXPECT_THAT(status, ElementsAre(1, 1, 1, 0));
    // Wiping the outputs keeps a later call that writes nothing from passing on these values.
    to.assign(8, 0);
    status.assign(4, 9);
  }

  std::vector<Level> first, second;
  // The order of declaration matters, since expected is copied from from before the constructor
  // adds the shift.
  Floats from = {40, 40, 30.5, 35.25, 55, 44, -3, 20}, expected = from, to = Floats(8);
  std::vector<int32_t> status = std::vector<int32_t>(4, 9);
};

TEST(OpticalFlow, EveryRevisionRecoversAPlantedShift) {
  Motion m(9.3f, -6.6f, 3);  // Further than the window reaches without the pyramid.
  for (const char* method : {"orvTrackLKOpticalFlowu8Z", "orvTrackLKOpticalFlowf32Z"}) {
    ASSERT_TRUE(runs(method, m.first[0].ptr, m.second[0].ptr, kWidth, kHeight, m.first, m.second, m.from, m.to,
                     m.status, 4, 9, 9, 10, 3));
    m.expectTracked();
  }
  // Only the two full frames get the stride of 100, for rows of 96. The levels in the pyramids
  // keep their own layout.
  const auto padded = [](const Level& level) { return withPadding(level.ptr, kWidth, 100, 0); };
  ASSERT_TRUE(runs("orvTrackLKOpticalFlowu8_v2Z", padded(m.first[0]), padded(m.second[0]), kWidth, kHeight, 100,
                   m.first, m.second, m.from, m.to, m.status, 4, 9, 9, 10, 3));
  m.expectTracked();
  m.trackV3({}, 2, 10, 0.01f);
  m.expectTracked();
}

TEST(OpticalFlow, StartsAtTheEstimateAndStopsAsTold) {
  // With a single level and a window of 9, a shift of this size is out of reach from the original
  // positions, so success depends on the estimates.
  Motion m(22.4f, 15.5f, 1);
  Floats estimates = m.expected;
  // The outside point's estimate becomes (-2, 21), but expectTracked() still wants (-3, 20): a
  // lost feature reports its original position, not its estimate.
  for (float& coordinate : estimates) coordinate += 1;
  // Mode 0 counts iterations only, as an epsilon of 1000 would otherwise stop it at once. Mode 1
  // below heeds epsilon only, so 0 iterations do not hinder it. Mode 2 heeds both, and 0
  // iterations leave the estimate as it is.
  m.trackV3(estimates, 0, 10, 1000.f);
  m.expectTracked();
  m.trackV3(estimates, 1, 0, 0.01f);
  m.expectTracked();
  m.trackV3(estimates, 2, 0, 0.01f);
  EXPECT_EQ(m.to[0], estimates[0]) << "no step is allowed";
}

TEST(OpticalFlow, LosesFeaturesWithoutDetail) {
  Motion m(0, 0, 1);
  // The ramp changes along x only, so nothing fixes a motion along y. Its largest value, 2 * 95 =
  // 190, still fits a byte.
  m.first[0].ptr = m.second[0].ptr = imageOf(kWidth, kHeight, [](int x, int) { return 2 * x; });
  m.trackV3({}, 2, 10, 0.01f);
  EXPECT_THAT(m.status, Each(0));
  EXPECT_EQ(m.to, m.from);
}

TEST(OpticalFlow, StridedRevisionsCheckTheirFramesBeforeTheirFeatures) {
  Motion m(0, 0, 1);
  // Each argument can bring in one fault: 2 levels where the vectors hold 1, 5 features where they
  // hold 4, and estimates switched on with a single float to read.
  const auto reportFor = [&](uint32_t levels, uint32_t featureLen, int useEstimates) {
    const host::LogCapture log;
    auto request = session().prepare("orvTrackLKOpticalFlowu8_v3Z", m.first[0].ptr, m.second[0].ptr, kWidth, kHeight, 0,
                                     m.first, m.second, m.from, Floats(1), m.to, m.status, featureLen, 9, 9, levels, 2,
                                     10, 0.01f, useEstimates, nullptr);
    EXPECT_EQ(session().send(request), StatusBadArgument);
    return log.texts();
  };
  // The two reports must differ first, or the equalities below would prove nothing. They then show
  // that a fault in the frames hides one in the features, which in turn hides one in the
  // estimates.
  EXPECT_NE(reportFor(2, 4, 0), reportFor(1, 5, 0));
  EXPECT_EQ(reportFor(2, 5, 1), reportFor(2, 4, 0));
  EXPECT_EQ(reportFor(1, 5, 1), reportFor(1, 5, 0));
}

}  // namespace
}  // namespace orv::test
