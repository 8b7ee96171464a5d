/*
 * Checks the search for circles and for line segments on drawn images. Each test plants shapes
 * that differ in size, contrast or position, then changes one setting at a time so that a known
 * shape drops out. The small `find` helpers make room for the largest number of hits, run the
 * method and cut the buffer to the count it reported.
 */
#include <span>

#include "generated/records.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

using testing::FieldsAre;
using testing::IsEmpty;

// Discs with soft rims, each brighter or darker than the ground by its contrast.
Bytes discs(int width, int height, const std::vector<std::pair<Circle, int>>& all) {
  return imageOf(width, height, [&](int x, int y) {
    double level = 120;
    for (const auto& [disc, contrast] : all) {
      // The cover of a pixel falls from 1 at half a pixel inside the radius to 0 at half a pixel
      // outside, and is one half on the radius itself. Contrasts of discs that overlap add up.
      level += contrast * std::clamp(disc.radius + 0.5 - std::hypot(x - disc.x, y - disc.y), 0.0, 1.0);
    }
    return level;
  });
}

const CallTable kCalls({
    {"orvHoughCircleu8Z",
     "*Z",
     StatusBadParameter,
     {room(156).of(discs(13, 12, {{{6, 6, 4}, 100}})), 12, 12, 13, room(2), 2, 3, 100, 5, 2, 6, room(624)}},
    {"orvHoughLineu8Z", "*Z", StatusBadParameter, {room(90).of(noise(90, 1, 0, 1)), 9, 9, 10, 3, 4, room(1), room(4)}},
});

TEST(HoughCircles, FindsPlantedDiscs) {
  const Bytes image = discs(90, 60, {{{25, 30, 18}, 100}, {{65, 20, 11}, -100}, {{70, 48, 7}, 30}});
  const auto find = [&](int most, int minDist, int canny, int votes, int minRadius, int maxRadius) {
    std::vector<Circle> circles(most);
    // The work buffer has four words for each pixel, the same ratio as 624 to 156 in the table.
    Words data(4 * image.size());
    uint32_t count = 0;
    EXPECT_TRUE(runs("orvHoughCircleu8Z", image, 90, 60, 0, circles, &count, most, minDist, canny, votes, minRadius,
                     maxRadius, data));
    circles.resize(count);
    return circles;
  };
  const auto large = FieldsAre(25, 30, 18), dark = FieldsAre(65, 20, 11), faint = FieldsAre(70, 48, 7);
  // A largest radius of -1 sets no limit that would shut out the disc of 18.
  EXPECT_THAT(find(9, 8, 60, 30, 0, -1), ElementsAre(large, dark, faint));
  EXPECT_THAT(find(1, 8, 60, 30, 0, 30), ElementsAre(large));
  // The dark disc is 41.2 from the large one and drops out. The faint one is 48.5 from the large
  // one and stays: it is only 28.4 from the dark one, but a dropped circle blocks nothing.
  EXPECT_THAT(find(9, 45, 60, 30, 0, 30), ElementsAre(large, faint));
  EXPECT_THAT(find(9, 8, 200, 30, 0, 30), ElementsAre(large, dark));
  // A rim of radius 18 is about 113 pixels long, one of radius 11 about 69, so only the large disc
  // can gather 90 votes.
  EXPECT_THAT(find(9, 8, 60, 90, 0, 30), ElementsAre(large));
  EXPECT_THAT(find(9, 8, 60, 30, 9, 14), ElementsAre(dark));
  // A negative least radius finds nothing, but the call still succeeds.
  EXPECT_THAT(find(9, 8, 60, 30, -1, -1), IsEmpty());
}

TEST(HoughLines, FindsPlantedLinesOnceEach) {
  const Bytes image = imageOf(64, 48, [](int x, int y) {
    // The level line has 56 pixels, the upright one 20 and the rising one 40, one in each column.
    // The lone pixel at (9, 3) is noise that must not become a line.
    const bool level = y == 44 && x >= 4 && x <= 59, upright = x == 50 && y >= 12 && y <= 31;
    const bool rising = x >= 2 && x <= 41 && y == std::lround(35 - (x - 2) * 2 / 3.0);
    return level || upright || rising || (x == 9 && y == 3);
  });
  const auto find = [&](int threshold, int most) {
    Floats ends(4 * most);
    Words count = {99};
    // Views the floats as line records of four floats each, so the ends can be compared as plain
    // numbers.
    const std::span lines(reinterpret_cast<Line*>(ends.data()), most);
    // The padding column is filled with set pixels, which would show up as a long upright line if
    // they were read.
    EXPECT_TRUE(runs("orvHoughLineu8Z", withPadding(image, 64, 65, 1), 64, 48, 65, threshold, most, count, lines));
    ends.resize(4 * count[0]);
    return ends;
  };
  EXPECT_THAT(find(5, 9), Pointwise(FloatNear(0.2), Floats{4, 44, 59, 44, 2, 35, 41, 9, 50, 12, 50, 31}));
  // The upright line has exactly 20 pixels and is missing, so a line needs more than the
  // threshold. The level line and the threshold of 56 below show the same.
  EXPECT_EQ(find(20, 9).size(), 2 * 4);
  EXPECT_EQ(find(5, 1).size(), 4);
  EXPECT_THAT(find(56, 9), IsEmpty());
}

}  // namespace
}  // namespace orv::test
