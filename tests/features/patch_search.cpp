/*
 * Cuts patches out of images, changes their contrast and brightness, and checks that the
 * correlation searches find them again at the right place with the right score. patchAt() makes
 * the patch and search() runs one of the two 8x8 methods, returning the outputs as a Found. The
 * batch method is called directly, with several patches stored one after another and a rectangle
 * for each. Positions name a patch's centre pixel, which for a width of 8 is column 4.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const Value kPatch = room(64).of(texture(8, 8, -3, -2));

// In the batch call, 24 bytes hold two patches of 4x3, and the image of 10x9 in a stride of 11
// takes 9 * 11 = 99.
const CallTable kCalls({
    {"orvNCCPatchOnSquare8x8u8Z",
     "*_v2Z",
     StatusBadParameter,
     {kPatch, room(192).of(texture(16, 12)), 16, 12, 8, 6, 5, 0, 1}},
    {"orvNCCPatchOnCircle8x8u8Z",
     "*_v2Z",
     StatusBadParameter,
     {kPatch, room(192).of(texture(16, 12)), 16, 12, 8, 6, 3, 9, 0}},
    {"orvNCCPatchesOnRectu8Z",
     "*Z",
     StatusBadParameter,
     {room(24).of(noise(24)), 4, 3, room(99).of(noise(99)), 10, 9, 11, room(2).of<uint32_t>({3, 7}),
      room(2).of<uint32_t>({4, 5}), 5, 3, 0, room(2), room(2), room(2), 1, room(2), room(2), 2}},
});

constexpr char kSquare[] = "orvNCCPatchOnSquare8x8u8Z", kCircle[] = "orvNCCPatchOnCircle8x8u8Z";

struct Found {
  uint16_t x, y;
  uint32_t ncc, result;
  float subX, subY;

  // A position counts only with a result of 0.
  bool isAt(int column, int row) const { return result == 0 && x == column && y == row; }
};

// Searches an image of 40×30.
Found search(const char* method, const Bytes& patch, const Bytes& image, int x, int y, int extent, int variance = 0) {
  Found f{};
  EXPECT_TRUE(
      runs(method, patch, image, 40, 30, x, y, extent, variance, &f.x, &f.y, &f.ncc, 1, &f.subX, &f.subY, &f.result));
  return f;
}

// The patch that lies at (x, y) in an image 40 wide, with half the contrast and another brightness.
Bytes patchAt(const Bytes& image, int x, int y, int width = 8, int height = 8) {
  // An 8x8 patch at (23, 19) covers columns 19 to 26 and rows 15 to 22. It must lie wholly inside
  // the image, as nothing is clamped. The brightest pixel becomes 90 + 127 = 217, which fits a
  // byte.
  return imageOf(width, height,
                 [&](int i, int j) { return 90 + image[(y - height / 2 + j) * 40 + x - width / 2 + i] / 2; });
}

TEST(PatchSearch, FindsThePatchOnlyInsideTheArea) {
  const Bytes image = noise(40 * 30), patch = patchAt(image, 23, 19);
  // A square starts at its centre minus half the extent: around (20, 15), 9 reaches row 19 but 8
  // ends at row 18. Around x = 27, 8 starts at column 23; around 28 it misses it. For circles,
  // (20, 15) is exactly 5 away by 3-4-5, and (19, 15) is about 5.66 away.
  const std::tuple<const char*, int, int, int, bool> kAreas[] = {
      {kSquare, 20, 15, 9, true},   {kSquare, 20, 15, 8, false}, {kSquare, 27, 23, 8, true},
      {kSquare, 28, 23, 8, false},  {kCircle, 20, 15, 5, true},  {kCircle, 19, 15, 5, false},
      {kCircle, 0, 0, 65535, true}, {kCircle, 23, 19, 0, true}};
  for (const auto& [method, x, y, extent, inside] : kAreas) {
    SCOPED_TRACE(testing::Message() << method << " at " << x << ", " << y << " over " << extent);
    const Found found = search(method, patch, image, x, y, extent);
    EXPECT_EQ(found.isAt(23, 19), inside);
    // Scores are in thousandths, so 1000 is a perfect match. It survives the altered contrast and
    // brightness.
    EXPECT_EQ(found.ncc == 1000, inside);
  }
}

TEST(PatchSearch, ScoresAndFiltersAsDefined) {
  // Against stripes of variance 100, a patch that has one row in eight inverted correlates by (7 - 1) / 8.
  const Bytes stripes = imageOf(40, 30, [](int x, int) { return x % 2 * 20; });
  // Row 0 is the inverted one. With an extent of 1 only one position is tried: centred on column
  // 10 the patch starts at the even column 6, in step with the stripes, and scores 750. Centred on
  // 11 it is out of step, and the negative correlation is reported as 0.
  const Bytes patch = imageOf(8, 8, [](int x, int y) { return (x + (y == 0)) % 2 * 200; });
  EXPECT_EQ(search(kSquare, patch, stripes, 10, 10, 1, 99).ncc, 750);
  EXPECT_EQ(search(kSquare, patch, stripes, 11, 10, 1).ncc, 0);
  // The variance must exceed the limit, so 100 against 100 is rejected where 99 let it through. A
  // flat patch has no variance and gives the same result.
  EXPECT_EQ(search(kSquare, patch, stripes, 10, 10, 1, 100).result, 3);
  EXPECT_EQ(search(kSquare, Bytes(64, 7), stripes, 10, 10, 5).result, 3);
  // Centres from 37 to 39 are searched, but a patch at 37 would need column 40 and the image ends
  // at 39.
  EXPECT_EQ(search(kSquare, patch, stripes, 38, 10, 3).result, 3) << "the patch fits nowhere";
}

TEST(PatchSearch, RefinesBetweenPixels) {
  const auto blob = [](double centreX, double centreY) {
    return imageOf(
        40, 30, [=](int x, int y) { return 250 * std::exp(-std::pow(std::hypot(x - centreX, y - centreY), 2) / 8); });
  };
  // The patch is cut around the first blob's centre, so the match should land on the second one's:
  // pixel (22, 14) is nearest to (22.3, 13.75).
  const Found found = search(kCircle, patchAt(blob(20, 15), 20, 15), blob(22.3, 13.75), 20, 15, 4);
  EXPECT_TRUE(found.isAt(22, 14));
  EXPECT_NEAR(found.subX, 22.3, 0.1);
  EXPECT_NEAR(found.subY, 13.75, 0.1);
}

TEST(PatchSearch, BatchSearchesEachPatchInItsOwnRectangle) {
  const Bytes image = noise(40 * 30);
  Bytes patches;
  // The first patch, 7x4 around (3, 2), starts at column 0 and row 0, so it touches the image's
  // corner.
  for (const auto& [x, y] : {std::pair(3, 2), {30, 20}, {9, 9}}) {
    for (const uint8_t pixel : patchAt(image, x, y, 7, 4)) patches.push_back(pixel);
  }
  Words bestX(3), bestY(3), ncc(3);
  Floats subX(3, -1), subY(3, -1);
  const auto run = [&](int subPixel) {
    // The rectangles are 9 wide and 3 high. The third centre, ~0u, is outside the image, so that
    // patch is not found and its centre comes back with a score of 0.
    return runs("orvNCCPatchesOnRectu8Z", patches, 7, 4, withPadding(image, 40, 43, 0), 40, 30, 43, Words{0, 34, ~0u},
                Words{1, 21, 9}, 9, 3, 0, bestX, bestY, ncc, subPixel, subX, subY, 3, nullptr);
  };
  ASSERT_TRUE(run(0));
  EXPECT_THAT(bestX, ElementsAre(3, 30, ~0u));
  EXPECT_THAT(bestY, ElementsAre(2, 20, 9));
  EXPECT_THAT(ncc, ElementsAre(1000, 1000, 0));
  // Without the sub-pixel flag the two float outputs are left alone.
  EXPECT_THAT(subX, Each(-1));
  ASSERT_TRUE(run(1));
  EXPECT_NEAR(subX[1], 30, 0.2);
  EXPECT_THAT(subY, Pointwise(FloatNear(0.2), Floats{2, 20, 9}));
}

TEST(PatchSearch, BatchChecksTheStrideButLeavesEmptyPatchesToTheKernel) {
  const Bytes bytes(64);
  Words list(1);
  uint32_t result = 0;
  const auto ends = [&](Status status, int patchWidth, int patchHeight, int stride) {
    return refuses(status, "orvNCCPatchesOnRectu8Z", bytes, patchWidth, patchHeight, bytes, 8, 8, stride, list, list, 3,
                   3, 0, list, list, list, 0, list, list, 1, &result);
  };
  EXPECT_TRUE(ends(StatusBadParameter, 4, 4, 7));
  // 65536 * 65536 is 2^32, which is 0 in 32 bits. The size must be refused, not taken for an empty
  // patch.
  EXPECT_TRUE(ends(StatusBadParameter, 65536, 65536, 0));
  // An empty patch passes the checks, and the kernel itself reports 1.
  EXPECT_TRUE(ends(StatusOk, 0, 4, 0));
  EXPECT_EQ(result, 1);
}

}  // namespace
}  // namespace orv::test
