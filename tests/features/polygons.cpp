/*
 * Checks filling, the point test, the convex hull and the bounding rectangle of integer polygons
 * against results worked out by hand. Points are stored as x, y pairs in flat lists; some methods
 * count the points and others the integers, so the same five points are passed as 5 or as 10. The
 * tests share no state beyond the constant notched polygon.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

using Integers = std::vector<int32_t>;

// A square with a notch in its lower side.
const Integers kNotched = {0, 0, 10, 0, 10, 10, 5, 4, 0, 10};

// The fills need 6 * 3 * 5 = 90 bytes for three packed channels and 7 * 5 = 35 for one channel in
// a stride of 7. The hull's scratch space is twice its input.
const CallTable kCalls({
    {"orvFillConvexPolyu8Z", "*C", StatusBadArgument, {5, exact(10).of(kNotched), 3, exact(3), room(90), 6, 5, 0}},
    {"orvFillConvexPolyu8Z", "*C", StatusBadArgument, {5, exact(10).of(kNotched), 1, exact(1), room(35), 6, 5, 7}},
    {"orvPointPolygonTestZ", "*C", StatusBadArgument, {10, exact(10).of(kNotched), 2, 3, exact(1)}},
    {"orvFindConvexHullZ", "*", StatusBadArgument, {exact(10).of(kNotched), 10, exact(10), exact(20)}},
    {"orvBoundingRectangleZ", "*Z", StatusBadArgument, {exact(10), 5}},
});

TEST(Polygons, FillsADiamondThatLeavesTheImage) {
  // Rows are 16 bytes, but 7 pixels of 2 channels use only 14. The last two must keep their 9, as
  // must the pixels outside the diamond, whose edges are filled too.
  Bytes image(16 * 6, 9);
  ASSERT_TRUE(runs("orvFillConvexPolyu8Z", 4, Integers{2, -1, 5, 2, 2, 5, -1, 2}, 2, Bytes{1, 2}, image, 7, 6, 16));
  EXPECT_EQ(image,
            imageOf(16, 6, [](int x, int y) { return std::abs(x / 2 - 2) + std::abs(y - 2) <= 3 ? 1 + x % 2 : 9; }));
}

TEST(Polygons, TellsWhereAPointLies) {
  // The point (5, 7) lies in the notch, so it is outside although the hull would contain it. Its
  // distance to the slanted edge is 15 / √61. For (13, -4) the nearest part is the corner (10, 0),
  // 5 away.
  const std::tuple<int, int, int, float> kPoints[] = {
      {2, 1, 1, 1},    {1, 4, 1, 1},   {10, 7, 0, 0},  {5, 4, 0, 0},
      {13, -4, -1, 5}, {-2, 4, -1, 2}, {12, 0, -1, 2}, {5, 7, -1, 15 / std::sqrt(61.f)}};
  for (const auto& [x, y, side, away] : kPoints) {
    Floats distance(1);
    int16_t flag = 9;
    // The method takes y before x.
    ASSERT_TRUE(runs("orvPointPolygonTestZ", 10, kNotched, y, x, distance, &flag));
    EXPECT_EQ(flag, side) << x << ", " << y;
    EXPECT_FLOAT_EQ(distance[0], away) << x << ", " << y;
  }

  // Doubles could not tell this point from the long edge.
  const Integers vast = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX - 1, INT32_MIN, INT32_MAX};
  int16_t flag = 9;
  // Measured from the first corner, the cross product of the long edge and this point is -1, the
  // difference of two products near 2^64. A double has 53 bits of precision and would lose it.
  ASSERT_TRUE(runs("orvPointPolygonTestZ", 6, vast, INT32_MAX - 2, INT32_MAX - 1, nullptr, &flag));
  EXPECT_EQ(flag, -1);
}

TEST(Polygons, AHullHasOnlyCorners) {
  // The first list has an odd length, so its final 99 is half a point and is ignored. The inner
  // point, the one on an edge and the duplicate drop out. Points on one line leave its two ends,
  // and equal points leave one.
  const std::pair<Integers, Integers> kHulls[] = {
      {{5, 4, 10, 10, -3, 10, 5, 10, 0, 0, 10, 0, 0, 0, 99}, {-3, 10, 0, 0, 10, 0, 10, 10}},
      {{2, 2, 3, 3, 1, 1}, {1, 1, 3, 3}},
      {{7, 8, 7, 8}, {7, 8}},
      {{}, {}}};
  for (const auto& [points, expected] : kHulls) {
    Integers hull(points.size()), scratch(2 * points.size());
    uint32_t words = 99;
    ASSERT_TRUE(runs("orvFindConvexHullZ", points, points.size(), hull, &words, scratch));
    // The count that comes back is in integers, not points.
    hull.resize(words);
    EXPECT_EQ(hull, expected);
  }
}

TEST(Polygons, BoundingRectangle) {
  Integers box(4);
  ASSERT_TRUE(runs("orvBoundingRectangleZ", Integers{4, 9, -2, 5, 7, 6}, 3, &box[0], &box[1], &box[2], &box[3]));
  // The last two values are sizes with both ends included: 7 - -2 + 1 = 10 and 9 - 5 + 1 = 5.
  EXPECT_THAT(box, ElementsAre(-2, 5, 10, 5));
  ASSERT_TRUE(runs("orvBoundingRectangleZ", Integers{}, 0, &box[0], &box[1], &box[2], &box[3]));
  EXPECT_THAT(box, Each(0));
}

}  // namespace
}  // namespace orv::test
