/*
 * Compares the corner detectors with a slow reference that follows the definition pixel by pixel.
 * byDefinition scores the scene through isCorner, optionally masks and suppresses, and lists the
 * corners row by row; expectCorners derives the matching variant from the method's name and
 * compares whole lists. The last tests cover a full list and the limits on image size, stride and
 * border.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Mask rows are whole bytes, so widths of 9 and 16 bits both take 2 bytes, or 6 for 3 rows.
const Value kImage = room(9 * 8).of(noise(9 * 8)), kMask = room(2 * 3).of<uint8_t>({0xFF}), kXY = room(8);
// The size grows with the image height, here 8, and three times the list length, here 4. The test
// against the definition uses the same formula.
const Value kScratch = room(4 * (8 + 3 * 4) + 4);

const CallTable kCalls({
    {"orvCornerFast9u8Z", "*Z", StatusBadParameter, {kImage, 8, 8, 9, 5, 3, kXY, 4}},
    {"orvCornerFast10u8Z", "*Z", StatusBadParameter, {kImage, 9, 8, 0, 5, 0, kXY, 4}},
    {"orvCornerFast9InMasku8Z", "*Z", StatusBadParameter, {kImage, 9, 8, 0, 5, 3, kXY, 4, kMask, 9, 3}},
    {"orvCornerFast10InMasku8Z", "*Z", StatusBadParameter, {kImage, 9, 8, 0, 5, 3, kXY, 4, kMask, 16, 3}},
    {"orvCornerFast9Scoreu8Z", "*Z", StatusBadParameter, {kImage, 9, 8, 0, 5, 3, kXY, room(4), 4}},
    {"orvCornerFast9Scoreu8_v2Z", "*Z", StatusBadParameter, {kImage, 9, 8, 0, 5, 3, kXY, room(4), 4, 1, kScratch}},
    {"orvCornerFast9Scoreu8_v2Z", "*Z", StatusBadParameter, {kImage, 9, 8, 0, 5, 3, kXY, room(4), 4, 0, absent()}},
    {"orvCornerFast10Scoreu8Z", "*Z", StatusBadParameter, {kImage, 9, 8, 0, 5, 3, kXY, room(4), 4, 1, kScratch}},
    {"orvCornerFast9InMaskScoreu8Z", "*Z", StatusBadParameter, {kImage, 9, 8, 0, 5, 3, kXY, room(4), 4, kMask, 9, 3}},
    {"orvCornerFast9InMaskScoreu8_v2Z",
     "*Z",
     StatusBadParameter,
     {kImage, 9, 8, 0, 5, 3, kXY, room(4), 4, kMask, 9, 3, 1, kScratch}},
    {"orvCornerFast10InMaskScoreu8Z",
     "*Z",
     StatusBadParameter,
     {kImage, 9, 8, 0, 5, 3, kXY, room(4), 4, kMask, 9, 3, 1, kScratch}},
});

// byDefinition writes without a bound, so the scene and barrier must give at most kRoom corners
// before suppression.
constexpr int kWidth = 40, kHeight = 30, kBarrier = 20, kBorder = 4, kRoom = 400;
const Bytes kScene = noise(kWidth * kHeight, 3);

// Two columns and two rows of bits, of which the top right one is clear.
const Bytes kQuadrants = {0b01, 0b11};

// The pixel must lie at least 3 from each side, because the circle reads that far without a check.
bool isCorner(int x, int y, int arc, int barrier) {
  constexpr int kCircle[16][2] = {{-3, 0}, {-3, 1}, {-2, 2}, {-1, 3}, {0, 3},  {1, 3},   {2, 2},   {3, 1},
                                  {3, 0},  {3, -1}, {2, -2}, {1, -3}, {0, -3}, {-1, -3}, {-2, -2}, {-3, -1}};
  for (const int sign : {1, -1}) {
    // Two laps let a run pass the end of the circle: one of 9 that starts at pixel 14 is complete
    // at i = 22. Brighter and darker runs are counted separately.
    for (int i = 0, run = 0; i < 32; ++i) {
      const int pixel = kScene[(y + kCircle[i % 16][1]) * kWidth + x + kCircle[i % 16][0]];
      run = sign * (pixel - kScene[y * kWidth + x]) > barrier ? run + 1 : 0;
      if (run == arc) return true;
    }
  }
  return false;
}

struct Corners {
  Words xy = Words(2 * kRoom), scores = Words(kRoom);
  uint32_t count = 0;
};

Corners byDefinition(int arc, bool masked, bool suppressed) {
  const auto scores = imageOf<int>(kWidth, kHeight, [&](int x, int y) {
    if (std::min({x, y, kWidth - 1 - x, kHeight - 1 - y}) < kBorder) return -1;
    // The clear mask bit covers a quarter of the scene, 20 by 15 pixels.
    if ((masked && x >= kWidth / 2 && y < kHeight / 2) || !isCorner(x, y, arc, kBarrier)) return -1;
    // The score is the largest barrier at which the pixel is still a corner. The comparison is
    // strict, so if the weakest pixel of the best arc differs by 31, the score is 30.
    int score = kBarrier;
    while (isCorner(x, y, arc, score + 1)) ++score;
    return score;
  });
  Corners corners;
  for (int i = 0; i < kWidth * kHeight; ++i) {
    bool kept = scores[i] >= 0;
    // These steps and their negatives reach all eight neighbours. Earlier ones must be lower but
    // later ones may be equal, so of two equal scores side by side only the first can stay. Pixels
    // in the border have -1 and are never kept, which keeps the indices inside the image.
    for (const int step : {1, kWidth - 1, kWidth, kWidth + 1}) {
      if (kept && suppressed) kept = scores[i - step] < scores[i] && scores[i + step] <= scores[i];
    }
    if (!kept) continue;
    corners.xy[2 * corners.count] = i % kWidth;
    corners.xy[2 * corners.count + 1] = i / kWidth;
    corners.scores[corners.count++] = scores[i];
  }
  return corners;
}

// The tail goes after the count: first the mask with its size, then the suppression flag and the
// scratch, as far as the method takes them. The flag is passed twice by the callers, once for the
// reference and once for the call.
void expectCorners(const std::string& method, bool suppressed, auto&&... tail) {
  SCOPED_TRACE(method);
  const auto named = [&](const char* word) { return method.find(word) != method.npos; };
  const Corners expected = byDefinition(named("Fast9") ? 9 : 10, named("InMask"), suppressed);
  Corners found;
  if (named("Score")) {
    ASSERT_TRUE(runs(method, kScene, kWidth, kHeight, 0, kBarrier, kBorder, found.xy, found.scores, kRoom, &found.count,
                     tail...));
    EXPECT_EQ(found.scores, expected.scores);
  } else {
    ASSERT_TRUE(runs(method, kScene, kWidth, kHeight, 0, kBarrier, kBorder, found.xy, kRoom, &found.count, tail...));
  }
  // Guards against a scene with so few corners that the comparisons would prove little.
  EXPECT_GT(expected.count, 20);
  EXPECT_EQ(found.count, expected.count);
  // Unused entries are 0 on both sides, so this also shows that nothing was written past the
  // count.
  EXPECT_EQ(found.xy, expected.xy);
}

TEST(Fast, AgreesWithItsDefinition) {
  Words scratch(4 * (kHeight + 3 * kRoom) + 4);
  expectCorners("orvCornerFast9u8Z", false);
  expectCorners("orvCornerFast10u8Z", false);
  expectCorners("orvCornerFast9Scoreu8Z", false);
  expectCorners("orvCornerFast9InMasku8Z", false, kQuadrants, 2, 2);
  expectCorners("orvCornerFast10InMasku8Z", false, kQuadrants, 2, 2);
  expectCorners("orvCornerFast9InMaskScoreu8Z", false, kQuadrants, 2, 2);
  for (const bool suppressed : {false, true}) {
    expectCorners("orvCornerFast9Scoreu8_v2Z", suppressed, suppressed, scratch);
    expectCorners("orvCornerFast10Scoreu8Z", suppressed, suppressed, scratch);
    expectCorners("orvCornerFast9InMaskScoreu8_v2Z", suppressed, kQuadrants, 2, 2, suppressed, scratch);
    expectCorners("orvCornerFast10InMaskScoreu8Z", suppressed, kQuadrants, 2, 2, suppressed, scratch);
  }
}

TEST(Fast, StopsWhenItsListIsFull) {
  Words xy(8), expected = byDefinition(9, false, false).xy;
  uint32_t count = 0;
  ASSERT_TRUE(runs("orvCornerFast9u8Z", kScene, kWidth, kHeight, 0, kBarrier, kBorder, xy, 3, &count));
  // Cutting to three pairs and growing again turns the fourth pair into zeros, as the call must
  // leave it.
  expected.resize(6);
  expected.resize(8);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(xy, expected);
}

TEST(Fast, ChecksItsPreconditionExactly) {
  Words xy(2);
  const auto refused = [&](int width, int height, int stride, uint32_t border) {
    return refuses(StatusBadParameter, "orvCornerFast9u8Z", kScene, width, height, stride, 5, border, xy, 1, nullptr);
  };
  // The smallest image that holds a circle of radius 3, with a single candidate in the middle.
  EXPECT_TRUE(runs("orvCornerFast9u8Z", kScene, 7, 7, 0, 5, 3, xy, 1, nullptr));
  EXPECT_TRUE(refused(6, 7, 0, 0));
  EXPECT_TRUE(refused(7, 6, 0, 0));
  // A border of 4 on both sides uses up all 8 columns.
  EXPECT_TRUE(refused(8, 9, 0, 4));
  EXPECT_TRUE(refused(9, 9, 8, 3));
  EXPECT_TRUE(refused(9, 9, 0, 1u << 31)) << "twice this border is 0 in 32 bits";
}

}  // namespace
}  // namespace orv::test
