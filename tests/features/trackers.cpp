/*
 * Tests two kinds of window trackers, each for three pixel types, on a bar whose centre and size
 * are known. `Tracked` makes the call in its constructor and keeps the windows, box and result for
 * a test to inspect. The tests follow the window step by step, try odd starting windows and check
 * how much room a tiny stride demands.
 */
#include "kernels/features/trackers.h"

#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Strides are in bytes, so 7 for bytes and 28 for words both mean seven pixels a row, 42 for six
// rows.
Row trackerRow(const char* method, int stride) {
  const Value window = exact(1).of<TrackingWindow>({{1, 0, 3, 3}});
  return {method,
          "*Z",
          StatusBadArgument,
          {room(42), 6, 6, stride, window, exact(1), structure(TerminationCriteria{5, 0.5f})}};
}

const CallTable kCalls({
    trackerRow("orvMeanShiftu8Z", 7),
    trackerRow("orvMeanShifts32Z", 28),
    trackerRow("orvMeanShiftf32Z", 28),
    trackerRow("orvConAdaTracku8Z", 7),
    trackerRow("orvConAdaTracks32Z", 28),
    trackerRow("orvConAdaTrackf32Z", 28),
});

using testing::FieldsAre;

// What a tracker makes of a window in an image of 40×30.
struct Tracked {
  std::array<TrackingWindow, 1> input, output{};
  TrackedBox box{};
  // A start value that none of the expected results share, so a result left unwritten shows.
  uint32_t result = 9;

  Tracked(std::string_view method, const auto& src, TrackingWindow window, TerminationCriteria criteria = {20, 0})
      : input{window} {
    // The two kinds differ by the box argument. EXPECT is used because ASSERT would return, which
    // a constructor does not permit.
    EXPECT_TRUE(method.starts_with("orvMeanShift")
                    ? runs(method, src, 40, 30, 0, input, output, criteria, &result)
                    : runs(method, src, 40, 30, 0, input, output, criteria, &box, &result));
  }
};

// A bar of 13×5 around (20, 12).
template <class T>
std::vector<T> bar(T weight, T background = 0) {
  return imageOf<T>(40, 30,
                    [&](int x, int y) { return std::abs(x - 20) <= 6 && std::abs(y - 12) <= 2 ? weight : background; });
}

template <class T>
void expectConvergence(const char* meanShift, const char* adaptive, const std::vector<T>& src) {
  // This window ends at (14, 10) and so touches the bar in one corner pixel. It must climb to a
  // window of the same size centred on (20, 12).
  const Tracked shifted(meanShift, src, {0, 2, 15, 9});
  EXPECT_EQ(shifted.result, 0);
  EXPECT_THAT(shifted.output[0], FieldsAre(13, 8, 15, 9)) << meanShift;
  // The input window is updated as well, which lets a repeated run go on from there.
  EXPECT_THAT(shifted.input[0], FieldsAre(13, 8, 15, 9)) << meanShift;

  // Four deviations of an even bar are 4/√12 of its side.
  const Tracked adapted(adaptive, src, {12, 9, 7, 4});
  // 13·4/√12 is about 15.0 and 5·4/√12 about 5.8, hence 15 by 6.
  EXPECT_THAT(adapted.box, FieldsAre(20, 12, 15, 6, 0)) << adaptive;
  EXPECT_THAT(adapted.output[0], FieldsAre(13, 10, 15, 6)) << adaptive;
}

TEST(Trackers, TheWindowConvergesOnABlob) {
  expectConvergence("orvMeanShiftu8Z", "orvConAdaTracku8Z", bar<uint8_t>(255));
  // The 65 weights add up far beyond 32 bits. The negative background here and the NAN below must
  // count as no weight at all.
  expectConvergence("orvMeanShifts32Z", "orvConAdaTracks32Z", bar<int32_t>(INT32_MAX, -5));
  expectConvergence("orvMeanShiftf32Z", "orvConAdaTrackf32Z", bar<float>(0.25f, NAN));
}

TEST(Trackers, TheBoxFollowsTheLongAxis) {
  for (const int slope : {1, -1}) {
    const Bytes src =
        imageOf(40, 30, [&](int x, int y) { return std::abs(x - 20) <= 4 && y - 15 == slope * (x - 20); });
    // The line of nine pixels has a variance of 80/12 in both x and y, so four deviations along it
    // are 4·√(160/12), about 14.6. Across it they are 0, reported as 1. The angle is 45 for a
    // slope of 1 and 135 for −1.
    EXPECT_THAT(Tracked("orvConAdaTracku8Z", src, {18, 13, 5, 5}).box, FieldsAre(20, 15, 15, 1, 90 - 45 * slope));
  }
}

// From x = 0 the window moves to 7, 11 and 13.
TEST(Trackers, StopsByItsCriteriaAndRepetitionsGoOn) {
  const auto reached = [](TerminationCriteria criteria) {
    // The window's middle row is the bar's already, so it moves along x only. It first sees column
    // 14 alone and moves to 14 − 7 = 7, then columns 14 to 21, whose mean of 17.5 puts it at 11.
    return Tracked("orvMeanShiftu8Z", bar<uint8_t>(1), {0, 8, 15, 9}, criteria).output[0].x;
  };
  EXPECT_EQ(reached({1, 0}), 7);
  // The second move is 4 long, which no longer exceeds the limit, so it is the last.
  EXPECT_EQ(reached({20, 4}), 11);
  const Profiling profiling(3);
  // Three runs of one iteration each, and every run starts from the window that the one before
  // wrote back.
  EXPECT_EQ(reached({1, 0}), 13);
}

TEST(Trackers, AWindowIsCutToTheImageOrComesBackAsItWas) {
  // The first window reaches over the image on all sides and is cut to it. The second begins just
  // past the last column, 39. The third overlaps the image but holds no weight there, and comes
  // back with its −1, not cut.
  const std::tuple<TrackingWindow, int, TrackingWindow> kCases[] = {{{-9, -9, UINT32_MAX, 99}, 0, {0, 0, 40, 30}},
                                                                    {{40, 0, 5, 5}, 1, {40, 0, 5, 5}},
                                                                    {{-1, 0, 5, 5}, 3, {-1, 0, 5, 5}}};
  for (const auto& [window, result, after] : kCases) {
    const Tracked tracked("orvMeanShiftu8Z", bar<uint8_t>(1), window);
    EXPECT_EQ(tracked.result, result);
    EXPECT_THAT(tracked.output[0], FieldsAre(after.x, after.y, after.width, after.height));
  }
}

TEST(Trackers, ATinyStrideDoesNotShrinkWhatIsRequired) {
  // Thirty words are stride·height for a stride of 4, but the last row alone needs 40 words.
  std::array<TrackingWindow, 1> window{};
  for (const int stride : {3, 4}) {
    EXPECT_TRUE(refuses(StatusBadArgument, "orvMeanShifts32Z", Words(30), 40, 30, stride, window, window,
                        TerminationCriteria{}, nullptr));
  }
}

}  // namespace
}  // namespace orv::test
