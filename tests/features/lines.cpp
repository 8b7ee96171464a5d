/*
 * Checks the search for straight edge segments in an image pyramid, and the simpler listing of
 * edge pixels from ready gradients. The segment tests draw soft steps whose position, contrast and
 * direction are known, and run them through `SegmentSearch`, which holds the settings and the
 * index buffer. A segment points into that buffer, so the indexes have to be read from the same
 * search object before its next run. The edge pixel tests work on a small table of magnitudes
 * written out by hand.
 */
#include "generated/records.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The first level needs 13 × 11 + 12 = 155 bytes, as its last row has no padding.
const Value kPyramid = list({{room(155).of(texture(13, 12)), 12, 12, 13}, {room(36).of(noise(36)), 6, 6, 0}});

const CallTable kCalls({
    {"orvImageDetectLineSegmentsu8Z",
     "*Z",
     StatusBadParameter,
     {kPyramid, 2, 0, 30, 2, 20, 5, exact(120).orNull(), exact(5), exact(5)},
     1},
    {"orvImageDetectLineSegmentsu8Z",
     "*Z",
     StatusBadParameter,
     {kPyramid, 2, 1, 20, 3, 10, 2, absent(), exact(2), exact(2)},
     1},
    {"orvImageDetectEdgePixelsu8Z",
     "*Z",
     StatusBadArgument,
     {exact(126), exact(63), 8, 1, 2, 6, 5, 2, 10, 4, exact(8)}},
});

// Settings for one search, meant to be overridden by name. `in` runs the search on a pyramid,
// keeps the indexes here and returns the segments found.
struct SegmentSearch {
  int blur = 0, angle = 20, length = 8, magnitude = 50, most = 8;
  Words indexes;

  std::vector<LineSegment> in(const std::vector<Level>& pyramid) {
    // The method works in `given` and copies to `segments`. The mark 77 is set only in `given`, so
    // finding it past the count shows that unused entries are copied too.
    std::vector<LineSegment> given(most, {.sumMag = 77}), segments(most);
    // Each segment gets a share of width + height indexes, measured on the first level.
    indexes.assign((pyramid[0].width + pyramid[0].height) * most, 0);
    uint32_t count = 0;
    EXPECT_TRUE(runs("orvImageDetectLineSegmentsu8Z", pyramid, pyramid.size(), blur, angle, length, magnitude, most,
                     indexes, given, segments, &count, nullptr));
    for (int i = count; i < most; ++i) EXPECT_EQ(segments[i].sumMag, 77) << "the whole list is copied";
    segments.resize(count);
    return segments;
  }
};

// The ends and the normal.
Floats geometryOf(const LineSegment& s) { return {s.start.x, s.start.y, s.end.x, s.end.y, s.normal[0], s.normal[1]}; }

// A soft step from 0 to `contrast`, half way up at `distance` 0.
double step(double distance, int contrast) { return contrast * std::clamp(0.5 + distance / 2, 0.0, 1.0); }

TEST(LineSegments, DescribesEachEdge) {
  // The image rises by 200 at x = 8 and falls by 60 at x = 21, so the two normals, which point to
  // the brighter side, are opposite.
  const Bytes band = imageOf(32, 20, [](int x, int) { return step(x - 8, 200) - step(x - 21, 60); });
  const std::vector<Level> pyramid = {{withPadding(band, 32, 35, 9), 32, 20, 35}};
  SegmentSearch search{.angle = 0};
  const auto segments = search.in(pyramid);
  ASSERT_THAT(segments, SizeIs(2));
  EXPECT_THAT(geometryOf(segments[0]), Pointwise(FloatNear(1e-4), Floats{8, 0, 8, 19, 1, 0}));
  EXPECT_THAT(geometryOf(segments[1]), Pointwise(FloatNear(1e-4), Floats{21, 0, 21, 19, -1, 0}));
  // A Sobel kernel has the weight 4 on a side, and the step of 60 lies wholly between the columns
  // 20 and 22. That makes 240 for each of the 20 points.
  EXPECT_EQ(segments[1].sumMag, 20 * 4 * 60);
  ASSERT_EQ(segments[1].nPoints, 20);
  const auto points = search.indexes.begin() + segments[1].pointsStartIndex;
  // The indexes count pixels in rows of 32, the width, and not in rows of 35, the stride.
  EXPECT_EQ(Words(points, points + 20), imageOf<uint32_t>(1, 20, [](int, int y) { return y * 32 + 21; }));

  EXPECT_THAT(SegmentSearch{.most = 1}.in(pyramid), SizeIs(1));
  // Both edges have 20 points, and a length of 20 already shuts them out.
  EXPECT_THAT(SegmentSearch{.length = 20}.in(pyramid), IsEmpty());
  // The weaker edge has the magnitude 240 and passes 200. The blur in the next case spreads the
  // step and brings it below.
  EXPECT_THAT(SegmentSearch{.magnitude = 200}.in(pyramid), SizeIs(2));
  EXPECT_THAT((SegmentSearch{.blur = 1, .magnitude = 200}.in(pyramid)), SizeIs(1));
}

TEST(LineSegments, BreaksAtABendSharperThanTheAngle) {
  // Level up to x = 20, then falling by 45 degrees.
  const std::vector<Level> pyramid = {
      {imageOf(40, 36, [](int x, int y) { return step(y - 8 - std::max(x - 20, 0), 200); }), 40, 36}};
  const auto segments = SegmentSearch{.angle = 15}.in(pyramid);
  ASSERT_THAT(segments, SizeIs(2));
  // The tolerance of 1.5 suits the ends but says nothing about the normal, which is why its first
  // part is checked by itself below.
  EXPECT_THAT(geometryOf(segments[0]), Pointwise(FloatNear(1.5), Floats{20, 8, 39, 27, 0, 0}));
  EXPECT_NEAR(segments[0].normal[0], -0.707, 0.03);
  EXPECT_THAT(geometryOf(segments[1]), Pointwise(FloatNear(1.5), Floats{0, 8, 20, 8, 0, 1}));
  // The bend is 45 degrees, so an angle of 60 lets one segment run through it.
  EXPECT_THAT(SegmentSearch{.angle = 60}.in(pyramid), SizeIs(1));
}

TEST(LineSegments, CoarseLevelsAddOnlyWhatIsNew) {
  // A sharp edge at x = 8, and one at x = 28 that is steep enough only at half the size.
  const auto scene = [](int x) { return step(x - 8, 100) + 64 * (1 + std::tanh((x - 28) / 4.0)); };
  const std::vector<Level> pyramid = {{imageOf(48, 20, [&](int x, int) { return scene(x); }), 48, 20},
                                      {imageOf(24, 10, [&](int x, int) { return scene(2 * x); }), 24, 10}};
  const auto segments = SegmentSearch{.length = 15, .magnitude = 180}.in(pyramid);
  ASSERT_THAT(segments, SizeIs(2));
  // Found at x = 14 in rows 0 to 9 of the small level and scaled by two. Its ten points are fewer
  // than the length of 15, so the length has to be judged at full size.
  EXPECT_THAT(geometryOf(segments[1]), Pointwise(FloatNear(1e-4), Floats{28, 0, 28, 18, 1, 0}));
}

TEST(LineSegments, AWindingEdgeKeepsToItsShareOfTheIndexes) {
  const Bytes waves = imageOf(60, 12, [](int x, int y) { return step(y - 2 - std::abs(x % 14 - 7), 200); });
  const auto segments = SegmentSearch{.angle = 90, .most = 1}.in({{waves, 60, 12}});
  ASSERT_THAT(segments, SizeIs(1));
  // The zigzag has more points than one segment's share of the index buffer. The angle of 90 keeps
  // its bends from splitting it, so the list must stop at the share.
  EXPECT_EQ(segments[0].nPoints, 60 + 12);
}

TEST(EdgePixels, ListsTheStrongestPeakOfEachCell) {
  // The rectangle starts at (1, 1). The 7 is no peak, since the gradients point sideways but for that of the 6.
  const Words mag = {99, 99, 99, 99, 99, 99, 99,  //
                     99, 5,  7,  9,  0,  0,  99,  //
                     99, 0,  4,  0,  8,  3,  99,  //
                     99, 0,  6,  9,  0,  2,  99,  //
                     99, 99, 99, 99};
  // The two gradient parts of a pixel lie side by side, x first. The large part is negative, so
  // direction has to be judged by size without the sign.
  const auto gxgy = imageOf<int16_t>(2, mag.size(), [&](int axis, int i) { return axis == (mag[i] == 6) ? -50 : 1; });
  const auto find = [&](int threshold, int most) {
    Words xy(2 * most);
    uint32_t count = 0;
    EXPECT_TRUE(runs("orvImageDetectEdgePixelsu8Z", gxgy, mag, 7, 1, 1, 5, 3, 2, threshold, most, &count, xy));
    xy.resize(2 * count);
    return xy;
  };
  // One peak a cell, cells going row by row. The 6 at (2, 3) is compared with the pixels above and
  // below; the 99 below it lies outside the rectangle and must not count. The 3 at (5, 2) is no
  // peak beside the 8, so its cell gives nothing.
  EXPECT_THAT(find(1, 9), ElementsAre(2, 2, 3, 1, 2, 3, 3, 3, 5, 3));
  // A magnitude of 4 does not pass a threshold of 4. The limit cuts the list in the order of the
  // cells, so the 6 stays while the 9 at (3, 3) is lost.
  EXPECT_THAT(find(4, 2), ElementsAre(3, 1, 2, 3));
}

TEST(EdgePixels, RefusesARectangleThatLeavesTheBuffer) {
  const std::vector<int16_t> gxgy(24);
  const Words mag(12);
  Words xy(2);
  const auto ends = [&](Status status, int stride, uint32_t width) {
    return refuses(status, "orvImageDetectEdgePixelsu8Z", gxgy, mag, stride, 0, 1, width, 2, 1, 0, 1, nullptr, xy);
  };
  for (const int stride : {0, 4}) {
    // Two rows of four from row 1 on end exactly at the twelfth magnitude. One more column would
    // leave the buffer.
    EXPECT_TRUE(ends(StatusOk, stride, 4));
    EXPECT_TRUE(ends(StatusBadArgument, stride, 5));
    EXPECT_TRUE(ends(StatusBadArgument, stride, ~0u));
  }
}

}  // namespace
}  // namespace orv::test
