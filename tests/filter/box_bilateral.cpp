/*
 * Runs the box and bilateral filters by exported name and compares them with slow references built
 * from their definitions. Noise or a tiny hand-worked image goes in, and the expected output comes
 * from correlated, from overWindows or, for the recursive filter, from a direct sum over all
 * pixels. Images are flat row-major vectors, and a pitch of 0 means tightly packed rows.
 */
#include "tests/filter/windows.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Room counts elements while pitches count bytes, so a float pitch of 20 asks for 3 · 5 = 15. The
// packed source of the in-place row (last argument 1) needs 14 and not 12, since results land in
// it at the destination's pitch: 2 · 5 + 4.
const CallTable kCalls({
    {"orvBoxFilter3x3u8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, room(12), 0}},
    {"orvBoxFilter5x5u8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(15), 5}},
    {"orvBoxFilter11x11u8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0}},
    {"orvBoxFilter3x3u8_v2Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 0x101, 9}},
    {"orvBoxFilterNxNf32Z", "*Z", StatusBadArgument, {room(15), 4, 3, 20, 3, room(12), 0, 0}},
    {"orvBoxFilterNxNf32Z", "*Z", StatusBadArgument, {room(14), 4, 3, 0, 2, room(15), 20, 1}},
    {"orvBilateralFilter5x5u8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, room(12), 0}},
    {"orvBilateralFilter7x7u8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(15), 5}},
    {"orvBilateralFilter9x9u8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0}},
    {"orvBilateralFilter5x5u8_v2Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 20.f, 1.f}},
    {"orvBilateralFilter7x7u8_v2Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 50.f, 2.f}},
    {"orvBilateralFilter9x9u8_v2Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 5.f, 9.f}},
    {"orvBilateralFilterRecursiveu8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, room(15), 5, 30.f, 3.f}},
});

TEST(Box, IsTheRoundedMean) {
  const Bytes src = noise(19 * 7);
  for (const auto& [method, n] :
       {std::pair{"orvBoxFilter3x3u8Z", 3}, {"orvBoxFilter5x5u8Z", 5}, {"orvBoxFilter11x11u8Z", 11}}) {
    Bytes dst(src.size());
    ASSERT_TRUE(runs(method, src, 19, 7, 0, dst, 0));
    EXPECT_EQ(dst, correlated<uint8_t>(src, 19, Doubles(n * n, 1), n, 1.0 / (n * n))) << method;
  }
}

TEST(Box, EachBorderType) {
  const Bytes src = {90, 18, 0, 0};
  // Type 0 repeats the edge: (4 · 90 + 2 · 18) / 9 = 44. Type 1 gives the five outside samples the
  // constant 9: (90 + 18 + 45) / 9 = 17. Type 2 mirrors without doubling the edge, so the row
  // above is the zero row: (90 + 2 · 18) / 9 = 14.
  for (const auto& [type, corner] : {std::pair{0, 44}, {1, 17}, {2, 14}}) {
    Bytes dst(4);
    ASSERT_TRUE(runs("orvBoxFilter3x3u8_v2Z", src, 2, 2, 0, dst, 0, type, 9, nullptr));
    EXPECT_EQ(dst[0], corner) << type;
  }
}

TEST(Box, FloatsOfAnyWindowAndMagnitude) {
  Floats src = noise<float>(13 * 11), dst(src.size());
  // A running sum would lose the small pixels after meeting 1e30, and would turn to NaN on
  // subtracting infinity, spoiling windows that hold neither.
  src[14] = 1e30f;
  src[24] = INFINITY;
  for (const int n : {1, 2, 3, 6, 13, 31}) {
    ASSERT_TRUE(runs("orvBoxFilterNxNf32Z", src, 13, 11, 0, n, dst, 0, 2));
    EXPECT_THAT(dst, Pointwise(testing::FloatEq(), overWindows<float>(src, 13, n, n, meanOf))) << n;
  }
}

TEST(Box, InPlaceCopiesWhatBothBuffersHold) {
  const Floats image = noise<float>(4 * 6);
  const Floats means = withPadding(overWindows<float>(image, 4, 3, 3, meanOf), 4, 9, 0);
  Floats src = image, dst(60, -1);
  EXPECT_TRUE(refuses(StatusBadArgument, "orvBoxFilterNxNf32Z", src, 4, 6, 0, 3, dst, 36, 1));

  src.resize(54, 5);
  ASSERT_TRUE(runs("orvBoxFilterNxNf32Z", src, 4, 6, 0, 3, dst, 36, 1));
  // Results go back at the destination's pitch of 9 floats, and the gaps keep what the source
  // held: index 4 is still image[4], index 31 the fill value 5.
  for (int i = 0; i < 54; ++i) EXPECT_EQ(src[i], i % 9 < 4 ? means[i] : i < 24 ? image[i] : 5) << i;
  // The copy brings the gaps along, but stops at the 54 floats that both buffers hold, so the last
  // six in dst stay -1.
  src.resize(60, -1);
  EXPECT_EQ(dst, src);
}

TEST(Box, InPlaceFiltersAgainInEachTimedLoop) {
  Floats src = {0, 0, 9, 0, 0}, dst(5);
  const Profiling profiling(2);
  // Two loops filter twice, the second reading what the first wrote back: 0 0 9 0 0 becomes 0 3 3
  // 3 0 and then 1 2 3 2 1.
  ASSERT_EQ(session().call("orvBoxFilterNxNf32Z", src, 5, 1, 0, 3, dst, 0, 1), StatusOk);
  EXPECT_THAT(dst, ElementsAre(1, 2, 3, 2, 1));
}

double gaussian(double distance, double sigma) { return std::exp(-distance * distance / (2 * sigma * sigma)); }

void expectRounded(const Bytes& actual, const Floats& exact) {
  EXPECT_THAT(Floats(actual.begin(), actual.end()), Pointwise(FloatNear(0.501f), exact));
}

Floats bilateral(const Bytes& src, int width, int n, double sigmaColor, double sigmaSpace) {
  return overWindows<float>(src, width, n, n, [&](const Doubles& window) {
    double sum = 0, weights = 0;
    for (int i = 0; i < n * n; ++i) {
      // The centre, index 12 for n = 5, weighs 1, so the weights never add up to 0. This indexing
      // needs an odd n.
      const double weight = gaussian(window[i] - window[n * n / 2], sigmaColor) *
                            gaussian(std::hypot(i % n - n / 2, i / n - n / 2), sigmaSpace);
      sum += weight * window[i];
      weights += weight;
    }
    return sum / weights;
  });
}

TEST(Bilateral, AgreesWithItsDefinition) {
  const Bytes src = noise(11 * 10);
  Bytes dst(src.size());
  for (const int n : {5, 7, 9}) {
    const std::string name = "orvBilateralFilter" + std::to_string(n) + "x" + std::to_string(n) + "u8";
    SCOPED_TRACE(name);
    ASSERT_TRUE(runs(name + "Z", src, 11, 10, 0, dst, 0));
    // The default spatial sigma is half the radius. The first division is an integer one, so 5, 7
    // and 9 give 1, 1.5 and 2.
    expectRounded(dst, bilateral(src, 11, n, 30, n / 2 / 2.0));
    ASSERT_TRUE(runs(name + "_v2Z", src, 11, 10, 0, dst, 0, 70.f, 4.5f, nullptr));
    expectRounded(dst, bilateral(src, 11, n, 70, 4.5));
  }
}

// A pixel's weight is the product of the steps along its own row, and then along the target's column.
TEST(Bilateral, RecursiveWeighsEveryPath) {
  const Bytes src = noise(6 * 5, 1, 50, 150);
  const auto along = [&](int from, int to, int step) {
    double weight = 1;
    for (int i = std::min(from, to); i < std::max(from, to); i += step) {
      weight *= gaussian(src[i] - src[i + step], 40) * std::exp(-std::sqrt(2) / 3);
    }
    return weight;
  };
  Bytes dst(src.size());
  ASSERT_TRUE(runs("orvBilateralFilterRecursiveu8Z", src, 6, 5, 0, dst, 0, 40.f, 3.f, nullptr));
  expectRounded(dst, imageOf<float>(6, 5, [&](int x, int y) {
                  double sum = 0, weights = 0;
                  for (int i = 0; i < 30; ++i) {
                    // The corner shares the source's row and the target's column: source 8 and
                    // target (4, 3) turn at 8 - 2 + 4 = 10, then take two steps of 6 to 22.
                    const int corner = i - i % 6 + x;
                    const double weight = along(i, corner, 1) * along(corner, y * 6 + x, 6);
                    sum += weight * src[i];
                    weights += weight;
                  }
                  return sum / weights;
                }));
}

TEST(Bilateral, NeedsPositiveSigmas) {
  for (const char* method : {"orvBilateralFilter5x5u8_v2Z", "orvBilateralFilterRecursiveu8Z"}) {
    // NaN fails every ordered comparison, so a check for sigma <= 0 would let it pass. The refusal
    // shows in the result argument and the untouched destination.
    for (const auto& [color, space] : {std::pair{0.f, 1.f}, {1.f, NAN}}) {
      Bytes dst(4, 7);
      uint32_t result = 0;
      ASSERT_TRUE(runs(method, Bytes(4), 2, 2, 0, dst, 0, color, space, &result));
      EXPECT_EQ(result, 1);
      EXPECT_THAT(dst, Each(7));
    }
  }
}

}  // namespace
}  // namespace orv::test
