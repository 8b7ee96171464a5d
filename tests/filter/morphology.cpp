/*
 * Checks dilation and erosion, the largest and smallest value in a window, against overWindows
 * with a matching function. Both operations share expectExtremes, which needs the name prefix
 * common to the 3x3 and NxN calls.
 */
#include "tests/filter/windows.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"orvFilterDilate3x3u8Z", "*_v2Z", StatusBadArgument, {room(15), 4, 3, 5, room(12), 0}},
    {"orvFilterDilate3x3u8_v3Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 0x101, 9}},
    {"orvFilterDilateNxNu8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, 5, room(12), 0}},
    {"orvFilterErode3x3u8Z", "*_v2Z", StatusBadArgument, {room(12), 4, 3, 0, room(15), 5}},
    {"orvFilterErode3x3u8_v3Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 2, 0}},
    {"orvFilterErodeNxNu8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, 2, room(15), 5}},
});

void expectExtremes(const std::string& name, auto extreme) {
  const Bytes src = noise(23 * 9);
  Bytes dst(src.size());
  ASSERT_TRUE(runs(name + "3x3u8Z", src, 23, 9, 0, dst, 0));
  EXPECT_EQ(dst, overWindows<uint8_t>(src, 23, 3, 3, extreme)) << name;
  for (const uint32_t n : {1u, 2u, 4u, 7u, 21u, UINT32_MAX}) {
    // The reference cannot walk a window of UINT32_MAX, so it is capped at 47 = 2 · 23 + 1. That
    // already covers the 23x9 image from any pixel, and larger windows find the same extreme.
    ASSERT_TRUE(runs(name + "NxNu8Z", src, 23, 9, 0, n, dst, 0, nullptr));
    EXPECT_EQ(dst, overWindows<uint8_t>(src, 23, std::min(n, 47u), std::min(n, 47u), extreme)) << name << n;
  }
  uint32_t result = 0;
  // A window of 0 is reported through the result argument while the call itself goes through.
  ASSERT_TRUE(runs(name + "NxNu8Z", src, 23, 9, 0, 0, dst, 0, &result));
  EXPECT_EQ(result, 1);
}

TEST(Morphology, PicksTheExtremeOfAnyWindow) {
  expectExtremes("orvFilterDilate", [](const Doubles& all) { return *std::max_element(all.begin(), all.end()); });
  expectExtremes("orvFilterErode", [](const Doubles& all) { return *std::min_element(all.begin(), all.end()); });
}

TEST(Morphology, OnlyAConstantBorderShows) {
  const Bytes src = {11, 12, 13, 14, 15, 16, 17, 18, 19};
  for (const int type : {0, 1, 2}) {
    Bytes dilated(9), eroded(9);
    ASSERT_TRUE(runs("orvFilterDilate3x3u8_v3Z", src, 3, 3, 0, dilated, 0, type, 17, nullptr));
    ASSERT_TRUE(runs("orvFilterErode3x3u8_v3Z", src, 3, 3, 0, eroded, 0, type, 13, nullptr));
    // Inside the image this corner sees 11, 12, 14 and 15. Types 0 and 2 merely repeat those, so
    // just the constant 17 can exceed 15; for erosion at the opposite corner, 13 undercuts 15.
    EXPECT_EQ(dilated[0], type == 1 ? 17 : 15);
    EXPECT_EQ(eroded[8], type == 1 ? 13 : 15);
  }
}

}  // namespace
}  // namespace orv::test
