/*
 * Checks conversions that read luma and chroma from one buffer, either as a sequence of 8×8 blocks
 * or as planes placed one behind another. The tests build each source by hand in the order the
 * method has to read it, so a wrong offset or swapped chroma shows up as a wrong colour. Odd sizes
 * are used throughout, because partial blocks and missing chroma samples are where these layouts
 * differ.
 */
#include "tests/color/ycbcr_formats.h"

namespace orv::test {
namespace {

// Sources hold whole blocks: 17×16 at H2V2 needs two groups of six 64-byte blocks, 768 bytes.
// RGB565 output is counted in words of two pixels, so 3×1 pixels need one word.
const CallTable kCalls({
    {"orvColorYCrCbH2V2toRGB888u8Z", "*Z", StatusBadArgument, {room(768), 17, 16, room(816)}},
    {"orvColorYCrCbH2V1toRGB888u8Z", "*Z", StatusBadArgument, {room(512), 16, 9, room(432)}},
    {"orvColorYCrCbH1V2toRGB888u8Z", "*Z", StatusBadArgument, {room(512), 9, 16, room(432)}},
    {"orvColorYCrCbH1V1toRGB888u8Z", "*Z", StatusBadArgument, {room(384), 9, 8, room(216)}},
    {"orvColorYUV420toRGB565u8Z", "*Z", StatusBadArgument, {room(12), 4, 2, room(4)}},
    {"orvColorYUV420toRGB565u8Z", "*Z", StatusBadArgument, {room(4), 3, 1, room(1)}},
    {"orvColorYCrCb420PseudoPlanarToRGB8888u8Z", "*Z", StatusBadArgument, {room(16), 4, 3, 0, 0, room(15), 20}},
    {"orvColorYCrCb420PseudoPlanarToRGB8888u8Z", "*Z", StatusBadArgument, {room(25), 4, 4, 5, 1, room(16), 0}},
});

TEST(SingleBuffer, ReadsBlocksInOrder) {
  constexpr int kWidth = 22, kHeight = 19;
  for (const auto& [across, down] : {std::pair(1, 1), {1, 2}, {2, 1}, {2, 2}}) {
    Bytes src;
    // Appends 64 samples row by row. A step of 2 takes every second pixel, which subsamples the
    // chroma; samples past the right edge repeat the last square.
    const auto addBlock = [&](int channel, int left, int top, int stepX, int stepY) {
      for (int i = 0; i < 64; ++i)
        src.push_back(swatchAt(left + i % 8 * stepX, top + i / 8 * stepY, kWidth).ycbcr[channel]);
    };
    for (int top = 0; top < kHeight; top += 8 * down) {
      for (int left = 0; left < kWidth; left += 8 * across) {
        // Each group holds its luma blocks from left to right and top to bottom, then Cr (channel
        // 2), then Cb.
        for (int i = 0; i < across * down; ++i) addBlock(0, left + i % across * 8, top + i / across * 8, 1, 1);
        addBlock(2, left, top, across, down);
        addBlock(1, left, top, across, down);
      }
    }
    const std::string method = "orvColorYCrCbH" + std::to_string(across) + "V" + std::to_string(down) + "toRGB888u8Z";
    Bytes rgb(3 * kWidth * kHeight);
    ASSERT_TRUE(runs(method, src, kWidth, kHeight, rgb));
    EXPECT_THAT(rgb, Pointwise(FloatNear(1), kRgbFormats[1].picture(kWidth, kHeight)[0].bytes)) << method;
  }
}

// Red beside blue. In the odd last column and row, pixels share the last whole chroma sample.
const Bytes kLuma = {76, 76, 29, 29, 29, 76, 76, 29, 29, 29, 76, 76, 29, 29, 29};

TEST(SingleBuffer, Yuv420LeavesOutThePixelThatHasNoRoom) {
  Bytes src = kLuma;
  // The source has 15 · 3 / 2 = 22 bytes: 15 of luma, two Cb, two Cr and three that fill it up.
  src.insert(src.end(), {85, 255, 255, 107, 0, 0, 0});
  Words dst(8, 0xEEEEEEEE);
  ASSERT_TRUE(runs("orvColorYUV420toRGB565u8Z", src, 5, 3, dst));
  // The first pixel of a word is its low half, and rows follow without a gap: the third word joins
  // the blue end of row 0 to the red start of row 1. Seven words hold 14 of the 15 pixels, so the
  // eighth stays as it was.
  EXPECT_THAT(
      dst, ElementsAre(0xF800F800, 0x001F001F, 0xF800001F, 0x001FF800, 0x001F001F, 0xF800F800, 0x001F001F, 0xEEEEEEEE));
}

TEST(SingleBuffer, YCrCb420FindsItsPairsBehindThePaddedLuma) {
  Bytes src = withPadding(kLuma, 5, 6, 0);
  // Cr comes before Cb in these pairs.
  src.insert(src.end(), {255, 85, 107, 255, 0});
  Words dst(15);
  ASSERT_TRUE(runs("orvColorYCrCb420PseudoPlanarToRGB8888u8Z", src, 5, 3, 6, 0, dst, 0));
  // Red comes back as 76 + 1.402 · 127 ≈ 254, hence 0xFE; alpha is the top byte.
  EXPECT_EQ(dst, imageOf<uint32_t>(5, 3, [](int x, int) { return x < 2 ? 0xFF0000FE : 0xFFFE0000; }));
}

}  // namespace
}  // namespace orv::test
