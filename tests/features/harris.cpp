/*
 * Checks corner detection, corner scoring and subpixel refinement on small drawn images whose
 * corners are known beforehand. Most tests share one scene of three squares, so the expected lists
 * are sums of the same three groups of corners. Helpers call a method by name, let it fill a list
 * and a count, and hand back the corners in the order in which they were written. Comparisons are
 * by order except where the order is left open on purpose. Output buffers often start with odd
 * values such as 7 or 9, so that a value left alone can be told from one that was written.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const Value kImage = room(120).of(noise(120));

// Buffer sizes follow from the strides, where 0 stands for packed rows. A response stride of 52
// bytes is 13 floats, so ten rows take 130; with stride 0 and width 11 they take 110. The mask of
// 9×3 bits takes two bytes a row, six in all.
const CallTable kCalls({
    {"orvCornerHarrisu8Z", "*Z", StatusBadParameter, {kImage, 12, 10, 0, 1, room(6), 3, 100}},
    {"orvCornerHarrisAdaptiveu8Z", "*Z", StatusBadParameter, {room(30).of(noise(30)), 5, 5, 6, 0, room(6), 3, 900000}},
    {"orvCornerHarrisInMasku8Z", "*Z", StatusBadParameter, {kImage, 11, 10, 12, 0, room(6), 3, 100, room(6), 9, 3}},
    {"orvLocalHarrisMaxu8Z", "*Z", StatusBadParameter, {kImage, 11, 10, 12, 5, 8}},
    {"orvGoodFeatureToTracku8Z", "*Z", StatusBadParameter, {kImage, 12, 10, 0, 3, 1, 0.1f, room(8), 4}},
    {"orvCornerHarrisScoreu8Z",
     "*Z",
     StatusBadParameter,
     {kImage, 12, 10, 0, room(130), 52, room(8), 4, 0.1f, 0.04f, 3, 3, 1, 2, 1}},
    {"orvCornerHarrisScoreu8Z",
     "*Z",
     StatusBadParameter,
     {kImage, 11, 10, 12, room(110), 0, room(8), 4, 10.f, 0.1f, 5, 2, 0, 0, 0}},
    {"orvCornerRefineSubPixu8Z",
     "*Z",
     StatusBadArgument,
     {kImage, 11, 10, 12, 5, 4, 6, 0.01f, room(4).of<uint32_t>({4, 5, 10, 0}), 2, room(4)}},
});

using Corners = std::vector<std::pair<int, int>>;

// Three squares on a ground of 40×32. The response at a square's corner pixels is the fourth power of its contrast over
// 165: 9.7 million, 610 thousand and 38 thousand.
const Bytes kSquares = imageOf(40, 32, [](int x, int y) {
  // The right and bottom bounds are exclusive, so the far corner pixel lies at left + side - 1:
  // the square at 3 with side 10 ends at 12. The corner lists below rely on this.
  const auto in = [&](int left, int top, int side) {
    return x >= left && y >= top && x < left + side && y < top + side;
  };
  return in(3, 4, 10) ? 220 : in(17, 6, 6) ? 120 : in(26, 20, 8) ? 70 : 20;
});
// Within a group the corners go row by row. Their responses are equal, so the tests also pin down
// this order for ties.
const Corners kStrong = {{3, 4}, {12, 4}, {3, 13}, {12, 13}};
const Corners kMiddling = {{17, 6}, {22, 6}, {17, 11}, {22, 11}};
const Corners kFaint = {{26, 20}, {33, 20}, {26, 27}, {33, 27}};

// Takes the left list by value and appends to it, so the constants stay as they are. The order of
// the operands is the expected order of strength.
Corners operator+(Corners a, const Corners& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Holds x and y interleaved, with room for 100 corners. A test that asks for more than 100 must
// enlarge `xy` first.
struct CornerList {
  Words xy = Words(200);
  uint32_t count = 0;

  Corners corners() const {
    Corners found;
    for (uint32_t i = 0; i < count; ++i) found.emplace_back(xy[2 * i], xy[2 * i + 1]);
    return found;
  }
};

// Runs a detector on the squares and returns what it listed. The rows are widened to a stride of
// 41 with 255 in the spare column, so a method that took the padding for pixels would meet a
// strong false edge. `more` carries the trailing arguments that only some methods have, such as
// the mask and its size.
Corners detect(const char* method, int border, int most, int threshold, const auto&... more) {
  CornerList list;
  EXPECT_TRUE(runs(method, withPadding(kSquares, 40, 41, 255), 40, 32, 41, border, list.xy, most, &list.count,
                   threshold, more...));
  return list.corners();
}

TEST(Harris, ListsCornersStrongestFirst) {
  const char* method = "orvCornerHarrisu8Z";
  EXPECT_EQ(detect(method, 0, 100, 0), kStrong + kMiddling + kFaint);
  // The threshold lies between the middling response of 610 thousand and the faint one of 38
  // thousand.
  EXPECT_EQ(detect(method, 0, 100, 100000), kStrong + kMiddling);
  EXPECT_EQ(detect(method, 0, 4, 0), kStrong);
  // A border of 5 leaves x from 5 to 34 and y from 5 to 26. Of the strong corners only (12, 13) is
  // inside, and the faint ones at y = 27 fall just outside.
  EXPECT_EQ(detect(method, 5, 100, 0), (Corners{{12, 13}} + kMiddling + Corners{{26, 20}, {33, 20}}));
  // A negative border is no error: the call succeeds and the list is empty.
  EXPECT_THAT(detect(method, -1, 100, 0), IsEmpty());
}

TEST(Harris, AdaptiveLowersTheThresholdOnlyInCellsWithoutCorners) {
  // The left corners of the middling square share their cells with strong ones.
  EXPECT_EQ(detect("orvCornerHarrisAdaptiveu8Z", 0, 100, 1000000), (kStrong + Corners{{22, 6}, {22, 11}}));
}

TEST(Harris, StretchesTheMaskOverTheImage) {
  // Each bit covers 4×16 pixels.
  const Bytes mask = {0b0000'1000, 0b01, 0b0000'0000, 0b01};
  // The lowest bit of a byte is the leftmost. Bit 3 of the first byte covers x from 12 to 15 in
  // the upper half, and bit 0 of the second byte of a row covers x from 32 to 35. The upper one of
  // those two holds no corner. Read from the highest bit, the first byte would pick x from 16 to
  // 19 and so (17, 6) instead.
  EXPECT_EQ(detect("orvCornerHarrisInMasku8Z", 0, 100, 0, mask, 10, 2),
            (Corners{{12, 4}, {12, 13}, {33, 20}, {33, 27}}));
}

TEST(Harris, LocalMaximum) {
  // Around a corner of contrast 200 the Sobel gradients are 200 × (1 3 4; 1 3 4; 0 0 0) and its transpose, so the
  // tensor is 200² / (64 × 9) × (52 16; 16 52).
  const double response = std::pow(200 * 200 / 576.0, 2) * (52 * 52 - 16 * 16 - 0.04 * 104 * 104);
  uint32_t x = 0, y = 0, score = 0, result = 9;
  const auto resultAt = [&](int posX, int posY) {
    EXPECT_TRUE(runs("orvLocalHarrisMaxu8Z", kSquares, 40, 32, 0, posX, posY, &x, &y, &score, &result));
    return result;
  };
  // Must succeed before the outputs are looked at, since they are shared by all three calls. The
  // start lies two pixels off the corner at (3, 4) both ways.
  ASSERT_EQ(resultAt(1, 6), 0);
  EXPECT_EQ(std::pair(x, y), std::pair(3u, 4u));
  EXPECT_NEAR(score, response, 1);
  // Flat ground around the point gives the result 3. In the next call x = 40 is one past the last
  // column and gives 1. Both are told by the result, while the call itself succeeds.
  EXPECT_EQ(resultAt(10, 25), 3);
  EXPECT_EQ(resultAt(40, 6), 1);
}

TEST(GoodFeatures, KeepsToTheBarrierAndTheDistance) {
  const auto find = [](const Bytes& image, int distance, int border, float barrier) {
    CornerList list;
    EXPECT_TRUE(runs("orvGoodFeatureToTracku8Z", image, 40, 32, 0, distance, border, barrier, list.xy, 100, &list.count,
                     nullptr));
    return list.corners();
  };
  // The eigenvalues go by the square of the contrast: 1, 1/4 and 1/16.
  EXPECT_EQ(find(kSquares, 0, 0, 0.06f), kStrong + kMiddling + kFaint);
  // The middling corners are exactly 5 apart, so a distance equal to the least one allowed is
  // enough.
  EXPECT_EQ(find(kSquares, 5, 0, 0.07f), kStrong + kMiddling);
  // Taken strongest first, (12, 4) and (3, 13) are 9 from (3, 4) and drop out. (12, 13) is 12.7
  // away and stays. (17, 6) is 8.6 from it and drops, (22, 6) is 12.2 from it and stays, and this
  // one in turn rules out (22, 11).
  EXPECT_EQ(find(kSquares, 10, 0, 0.07f), (Corners{{3, 4}, {12, 13}, {22, 6}}));
  // A plane has the same gradient everywhere, so the smaller eigenvalue is 0 and even a barrier of
  // 0 finds nothing. The border of 2 leaves out the rim, where the neighbourhood reaches beyond
  // the image.
  EXPECT_THAT(find(imageOf(40, 32, [](int x, int y) { return x + 3 * y; }), 0, 2, 0), IsEmpty());
}

struct Scores : CornerList {
  Floats responses = Floats(41 * 32, 7);
  uint32_t result = 9;

  Scores(const Bytes& image, float threshold, int kernel, int block, int nms, int distance, int normalize) {
    EXPECT_TRUE(runs("orvCornerHarrisScoreu8Z", image, 40, 32, 0, responses, 41 * 4, xy, 100, &count, threshold, 0.1f,
                     kernel, block, nms, distance, normalize, &result));
  }
  float at(int x, int y) const { return responses[y * 41 + x]; }
};

TEST(HarrisScore, RespondsAsDefinedForEveryWindow) {
  // The gradient of (x - 20)(y - 16) is (y - 16, x - 20), so at (20, 16) the tensor is diagonal with the variance of a
  // block's coordinates, (side² - 1) / 12.
  const Bytes saddle = imageOf(40, 32, [](int x, int y) { return std::clamp(128 + (x - 20) * (y - 16), 0, 255); });
  for (const auto& [kernel, block] : {std::pair(3, 5), {5, 3}, {7, 7}}) {
    const Scores scores(saddle, 0, kernel, block, 1, 0, 0);
    // With both diagonal entries equal to v the response is v² - 0.1 × (2v)². For a block of 5, v
    // is 24 / 12 = 2 and the response 2.4. The kernel does not enter, so the gradients have to be
    // scaled to its size.
    EXPECT_NEAR(scores.at(20, 16), std::pow((block * block - 1) / 12.0, 2) * (1 - 4 * 0.1), 1e-4) << kernel;
    EXPECT_EQ(scores.at(40, 16), 7);
  }
  // An even kernel, an empty block and a block of 32 are turned down through the result, and the
  // response map is left untouched.
  for (const auto& [kernel, block] : {std::pair(4, 3), {3, 0}, {3, 32}}) {
    const Scores scores(saddle, 0, kernel, block, 1, 0, 0);
    EXPECT_EQ(scores.result, 1);
    EXPECT_THAT(scores.responses, Each(7));
  }
}

TEST(HarrisScore, NormalisesSuppressesAndSpaces) {
  const Scores suppressed(kSquares, 0.05f, 3, 3, 1, 0, 1);
  EXPECT_EQ(suppressed.corners(), kStrong + kMiddling);
  // Half the contrast gives 1/16 of the strongest response, above the threshold of 0.05. The faint
  // corners come to 1/256 and fall below it.
  EXPECT_FLOAT_EQ(suppressed.at(17, 6), 1 / 16.f);

  const Scores all(kSquares, 0.05f, 3, 3, 0, 0, 1);
  Corners above;
  for (int i = 0; i < 40 * 32; ++i) {
    if (all.at(i % 40, i / 40) > 0.05f) above.emplace_back(i % 40, i / 40);
  }
  // More pixels than the eight corners must pass, or the case would not show what suppression
  // takes away.
  EXPECT_GT(above.size(), 8);
  EXPECT_THAT(all.corners(), UnorderedElementsAreArray(above));
  // Suppression is off here, and the distance of 4 alone thins the neighbours. The true corners
  // are at least 5 apart and so all stay.
  EXPECT_EQ(Scores(kSquares, 0.05f, 3, 3, 0, 4, 1).corners(), kStrong + kMiddling);
}

TEST(CornerRefinement, FindsWhereTheEdgesCross) {
  const Bytes crossing = imageOf(40, 32, [](int x, int y) {
    return 128.5 + 100 * std::tanh((x - 12.3) + 0.3 * (y - 10.6)) * std::tanh(y - 10.6);
  });
  // Near the crossing; on one edge; on flat ground; outside.
  const Words initial = {14, 9, 30, 11, 30, 25, 500, 3};
  Floats refined(8);
  const auto refine = [&](int iterations, float stop) {
    EXPECT_TRUE(
        runs("orvCornerRefineSubPixu8Z", crossing, 40, 32, 0, 9, 8, iterations, stop, initial, 4, refined, nullptr));
    return refined;
  };
  const Floats converged = refine(20, 0.001f), oneStep = refine(1, 0.001f);
  // The first point must reach the crossing. The second sits by the edge y = 10.6, where the
  // gradients share one direction and do not fix a place along it, so it is expected back as
  // given, like the flat and the outside point.
  EXPECT_THAT(converged, Pointwise(FloatNear(0.03), Floats{12.3, 10.6, 30, 11, 30, 25, 500, 3}));
  EXPECT_NE(oneStep, converged);
  // The first step, from (14, 9) to about (12.3, 10.6), is some 2.3 pixels long. That is under the
  // stop length of 5, so the search ends there though 20 iterations are allowed.
  EXPECT_EQ(refine(20, 5), oneStep);
}

TEST(Harris, Refusals) {
  Words words(200);
  const auto harris = [&](const char* method, int width, int height, int stride, uint32_t most) {
    return refuses(StatusBadParameter, method, kSquares, width, height, stride, 0, words, most, nullptr, 0);
  };
  EXPECT_TRUE(harris("orvCornerHarrisu8Z", 8, 8, 7, 1));
  // Two coordinates a corner make twice this count, which wraps to 2 in 32 bits. A size worked out
  // in 32 bits would look small enough.
  EXPECT_TRUE(harris("orvCornerHarrisu8Z", 8, 8, 0, 0x80000001));
  EXPECT_TRUE(harris("orvCornerHarrisAdaptiveu8Z", 4, 5, 0, 1));
  EXPECT_TRUE(harris("orvCornerHarrisAdaptiveu8Z", 5, 4, 0, 1));
  // Eight floats need 32 bytes: 28 is too short, and 34 is long enough but no multiple of a
  // float's size.
  for (const int respStride : {28, 34}) {
    EXPECT_TRUE(refuses(StatusBadParameter, "orvCornerHarrisScoreu8Z", kSquares, 8, 8, 0, words, respStride, words, 1,
                        nullptr, 0.f, 0.f, 3, 3, 0, 0, 0, nullptr));
  }
  for (const uint32_t count : {0u, 0x80000001}) {
    EXPECT_TRUE(refuses(StatusBadArgument, "orvCornerRefineSubPixu8Z", kSquares, 8, 8, 0, 3, 3, 1, 0.f, words, count,
                        words, nullptr));
  }
}

}  // namespace
}  // namespace orv::test
