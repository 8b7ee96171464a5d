/*
 * Checks conversions between packed RGB layouts. One table holds the same three colours in six
 * layouts, and a single loop over it feeds both the call table and the main test, so a new layout
 * reaches both. The remaining tests cover what three colours can't show: rounding between 8-bit
 * and 565 channels, the alpha byte, and sizes that are huge or zero.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Three pixels in each format: red, a mixed colour that 565 holds exactly (66, 130, 206), and blue.
struct Format {
  std::string name;
  Bytes pixels;
};
const std::vector<Format> kFormats = {
    {"RGB565", {0x00, 0xF8, 0x19, 0x44, 0x1F, 0x00}},
    {"RGB888", {255, 0, 0, 66, 130, 206, 0, 0, 255}},
    {"RGBA8888", {255, 0, 0, 255, 66, 130, 206, 255, 0, 0, 255, 255}},
    {"BGR565", {0x1F, 0x00, 0x08, 0xCC, 0x00, 0xF8}},
    {"BGR888", {0, 0, 255, 206, 130, 66, 255, 0, 0}},
    {"BGRA8888", {0, 0, 255, 255, 206, 130, 66, 255, 255, 0, 0, 255}},
};

void forEachConversion(auto visit) {
  for (const Format& from : kFormats) {
    for (const Format& to : kFormats) {
      // Layouts that start with B serve only as destinations, which gives 3 · 5 = 15 conversions.
      if (from.name[0] == 'R' && &from != &to) visit("orvColor" + from.name + "To" + to.name + "u8Z", from, to);
    }
  }
}

const CallTable kCalls = [] {
  std::vector<Row> rows;
  forEachConversion([&](const std::string& method, const Format& from, const Format& to) {
    rows.push_back(
        {method, "*C", StatusBadArgument, {room(2 * from.pixels.size()), 3, 2, 0, room(2 * to.pixels.size()), 0}});
  });
  // Whole strides count, even in the last row: 4 · 32 = 128 bytes, though the last pixel ends at 3
  // · 32 + 30 = 126.
  rows.push_back({"orvColorRGB888ToBGR565u8Z", "*C", StatusBadArgument, {room(128), 10, 4, 32, room(84), 21}});
  // Strides shorter than a row: the last row reaches beyond stride·height.
  rows.push_back({"orvColorRGB888ToBGR565u8Z", "*C", StatusBadArgument, {room(33), 10, 4, 1, room(26), 2}});
  return rows;
}();

TEST(Repack, ConvertsEveryPairAndLeavesPaddingAlone) {
  forEachConversion([](const std::string& method, const Format& from, const Format& to) {
    // Puts one pixel in each of three rows. The pitches 5 and 7 exceed the widest pixel, 4 bytes,
    // so each row has padding that must survive.
    const auto column = [](const Format& format, int pitch, uint8_t filler) {
      return withPadding(format.pixels, format.pixels.size() / 3, pitch, filler);
    };
    Bytes row(to.pixels.size()), padded(3 * 7, 0xEE);
    ASSERT_TRUE(runs(method, from.pixels, 3, 1, 0, row, 0));
    EXPECT_EQ(row, to.pixels) << method;
    ASSERT_TRUE(runs(method, column(from, 5, 0x11), 1, 3, 5, padded, 7));
    EXPECT_EQ(padded, column(to, 7, 0xEE)) << method;
  });
}

TEST(Repack, ScalesChannelsToTheNearestValue) {
  const Bytes grays = imageOf(3, 256, [](int, int y) { return y; });
  Bytes words(2 * 256), back(3 * 256);
  ASSERT_TRUE(runs("orvColorRGB888ToRGB565u8Z", grays, 256, 1, 0, words, 0));
  ASSERT_TRUE(runs("orvColorRGB565ToRGB888u8Z", words, 256, 1, 0, back, 0));
  // Gray 100 becomes green 25 of 63 and returns as 101; red and blue become 12 of 31 and return as
  // 99.
  EXPECT_EQ(back, imageOf(3, 256, [](int channel, int gray) {
              const double top = channel == 1 ? 63 : 31;
              return std::round(std::round(gray * top / 255) * 255 / top);
            }));
}

TEST(Repack, KeepsAlpha) {
  Bytes dst(4);
  ASSERT_TRUE(runs("orvColorRGBA8888ToBGRA8888u8Z", Bytes{1, 2, 3, 4}, 1, 1, 0, dst, 0));
  EXPECT_THAT(dst, ElementsAre(3, 2, 1, 4));
}

TEST(Repack, SizesDoNotWrapAndEmptyImagesPass) {
  Bytes some(64);
  // 65536 · 65536 pixels come to 0 in 32 bits. In the next call, 2^31 · 2^31 · 4 bytes is 2^64,
  // which comes to 0 even in 64 bits.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvColorRGB565ToBGR565u8Z", some, 65536, 65536, 0, some, 0));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvColorRGBA8888ToBGRA8888u8Z", some, 1u << 31, 1u << 31, 0, some, 0));
  EXPECT_TRUE(runs("orvColorRGB888ToBGR565u8Z", Bytes{}, 0, UINT32_MAX, 0, Bytes{}, 0));
}

}  // namespace
}  // namespace orv::test
