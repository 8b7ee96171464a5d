/*
 * Checks image scaling against results worked out by hand or by direct summation. For free sizes,
 * blend builds images from one term per column and one per row, so expectScaled can predict a
 * whole image from two scaled lists. The fixed factors and the Gaussian halving share one noise
 * scene, which is averaged or blurred pixel by pixel for comparison. The remaining tests cover
 * borders, memory use and refused sizes, where a kernel's own result is distinct from the status
 * of the call.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Source and destination strides count bytes, and 0 stands for packed rows. In the last entry four
// rows of 4 bytes start 1 apart, so they end at 3·1 + 4 = 7, while stride times height is only 4.
const CallTable kCalls({
    {"orvScaleu8Z", "*", StatusBadArgument, {room(28), 6, 4, 7, room(12), 4, 3, 0, 0x102}},
    {"orvScaleu8_v2Z", "*", StatusBadArgument, {room(12), 4, 3, 0, room(35), 6, 5, 7, 0x101, 0x101, 9}},
    {"orvScaleDownu8Z", "*Z", StatusBadArgument, {room(24), 6, 4, 0, room(12), 4, 3, 0}},
    {"orvScaleDownNNu8Z", "*Z", StatusBadArgument, {room(24), 6, 4, 0, room(12), 4, 3, 0}},
    {"orvScaleDownBLu8Z", "*Z", StatusBadArgument, {room(24), 6, 4, 0, room(12), 4, 3, 0}},
    {"orvScaleDownMNu8Z", "*Z", StatusBadArgument, {room(24), 6, 4, 0, room(12), 4, 3, 0}},
    {"orvScaleDownMNInterleaveu8Z", "*C", StatusBadArgument, {room(48), 6, 4, 0, room(24), 4, 3, 0}},
    {"orvScaleUpPolyu8Z", "*C", StatusBadArgument, {room(12), 4, 3, 0, room(48), 8, 6, 0}},
    {"orvScaleUpPolyInterleaveu8Z", "*C", StatusBadArgument, {room(24), 4, 3, 0, room(96), 8, 6, 0}},
    {"orvScaleDownBy2u8Z", "*_v2Z", StatusBadArgument, {room(35), 7, 5, 0, room(8), 0}},
    {"orvScaleDownBy2u8Z", "*_v2Z", StatusBadArgument, {room(35), 7, 5, 0, room(10), 4}},
    {"orvScaleDownBy4u8Z", "*_v2Z", StatusBadArgument, {room(256), 16, 16, 0, room(20), 5}},
    {"orvScaleDown3To2u8Z", "*Z", StatusBadArgument, {room(56), 7, 8, 0, room(16), 0}},
    {"orvScaleDownBy2Gaussian3x3u8Z", "*Z", StatusBadArgument, {room(15), 5, 3, 0, room(6), 0}},
    {"orvScaleDownBy2Gaussian5x5u8Z", "*Z", StatusBadArgument, {room(15), 5, 3, room(6)}},
    {"orvScaleDownBy2Gaussian5x5u8_v2Z", "*Z", StatusBadArgument, {room(18), 5, 3, 6, room(16), 8}},
    {"orvScaleUpBy2Gaussian5x5u8Z", "*_v2Z", StatusBadArgument, {room(15), 5, 3, 0, room(60), 0}},
    // A stride shorter than a row: the last row reaches beyond what the rule asks for.
    {"orvScaleDownBy4u8Z", "*_v2Z", StatusBadArgument, {room(256), 16, 16, 0, room(7), 1}},
});

// The mean of a term for each column and one for each row, which scales as they do. A second channel is mirrored.
Bytes blend(const Bytes& columns, const Bytes& rows, int channels = 1) {
  // With two channels and six columns, x = 1 reads column 5 and x = 3 column 4, so swapped or
  // mixed channels show up. The mean rounds halves up: 9 and 20 give 15.
  return imageOf(channels * columns.size(), rows.size(), [&](int x, int y) {
    return (columns[x % channels ? columns.size() - 1 - x / channels : x / channels] + rows[y] + 1) / 2;
  });
}

// Scales across, down and both ways.
void expectScaled(const char* method, int channels, const Bytes& from, const Bytes& to, auto... settings) {
  const Bytes other = {20, 200};
  const std::array<Bytes, 4> kShapes[] = {{from, other, to, other}, {other, from, other, to}, {from, from, to, to}};
  for (const auto& [srcColumns, srcRows, dstColumns, dstRows] : kShapes) {
    // Strides 13 and 17 exceed the widest rows used, 2·6 and 2·8 bytes. The comparison includes
    // the 0xEE padding, so a write past a row's end fails too.
    const Bytes src = withPadding(blend(srcColumns, srcRows, channels), channels * srcColumns.size(), 13, 0x11);
    Bytes dst(17 * dstRows.size(), 0xEE);
    ASSERT_TRUE(runs(method, src, srcColumns.size(), srcRows.size(), 13, dst, dstColumns.size(), dstRows.size(), 17,
                     settings...));
    EXPECT_EQ(dst, withPadding(blend(dstColumns, dstRows, channels), channels * dstColumns.size(), 17, 0xEE)) << method;
  }
}

TEST(Scale, EachInterpolation) {
  const Bytes six = {0, 36, 96, 60, 240, 120};
  // Six pixels become four, each 1.5 wide. The second one has its centre at 2.25: nearest takes
  // pixel 2, which is 96; bilinear gives 36/4 + 96·3/4 = 81; area covers half of pixel 1 and all
  // of pixel 2, (18 + 96) / 1.5 = 76.
  const Bytes nearest = {0, 96, 60, 120}, bilinear = {9, 81, 105, 150}, area = {12, 76, 120, 160};
  expectScaled("orvScaleu8Z", 1, six, nearest, 0, nullptr);
  expectScaled("orvScaleu8Z", 1, six, bilinear, 1, nullptr);
  expectScaled("orvScaleu8_v2Z", 1, six, area, 2, 1, 255, nullptr);
  expectScaled("orvScaleDownNNu8Z", 1, six, nearest, nullptr);
  expectScaled("orvScaleDownBLu8Z", 1, six, bilinear);
  expectScaled("orvScaleDownu8Z", 1, six, area);
  expectScaled("orvScaleDownMNu8Z", 1, six, area);
  expectScaled("orvScaleDownMNInterleaveu8Z", 2, six, area);

  // A quarter of a pixel off, the cubic's weights are −9, 111, 29 and −3 in 128.
  const Bytes peak = {64, 192, 64, 64}, cubic = {55, 93, 175, 175, 93, 55, 61, 64};
  // The peak stands 128 above the rest, so each result is 64 plus the weight that pixel 1 gets: 64
  // − 9 = 55, 64 + 29 = 93, 64 + 111 = 175 and 64 − 3 = 61.
  expectScaled("orvScaleUpPolyu8Z", 1, peak, cubic);
  expectScaled("orvScaleUpPolyInterleaveu8Z", 2, peak, cubic);
}

TEST(Scale, EachBorderType) {
  const Bytes src = {160, 32, 0, 0};
  // The corner lies a quarter pixel outside, so its own pixel weighs 9/16. Type 0 repeats the edge
  // and keeps 160. Type 1 uses the value 80: 90 + 35 = 125. Type 2 wraps around: (160·3/4 +
  // 32/4)·3/4 = 96.
  for (const auto& [type, corner] : {std::pair(0, 160), {1, 125}, {2, 96}}) {
    Bytes dst(16);
    ASSERT_TRUE(runs("orvScaleu8_v2Z", src, 2, 2, 0, dst, 4, 4, 0, 1, type, 80, nullptr));
    EXPECT_EQ(dst[0], corner) << type;
  }
  for (const auto& [interpolation, type] : {std::pair(3, 0), {1, 3}}) {
    Bytes dst(16, 7);
    uint32_t result = 0;
    ASSERT_TRUE(runs("orvScaleu8_v2Z", src, 2, 2, 0, dst, 4, 4, 0, interpolation, type, 0, &result));
    EXPECT_EQ(result, 1);
    EXPECT_THAT(dst, Each(7));
  }
}

TEST(Scale, TurnsALongRowIntoATallColumnAndBackInLittleMemory) {
  // Enlarging before shrinking would need 2^36 values in between, shrinking first only one. The
  // two calls need opposite orders of the axes, so no fixed order serves both.
  constexpr int kLength = 1 << 18;
  Bytes column(kLength), row(kLength);
  ASSERT_TRUE(runs("orvScaleDownMNu8Z", Bytes(kLength, 9), kLength, 1, 0, column, 1, kLength, 0));
  ASSERT_TRUE(runs("orvScaleDownMNu8Z", column, 1, kLength, 0, row, kLength, 1, 0));
  EXPECT_THAT(row, Each(9));
}

constexpr int kWidth = 11, kHeight = 9;
const Bytes kScene = noise(kWidth * kHeight);

TEST(Scale, FixedFactorsAverageWholeBlocks) {
  const std::tuple<const char*, int, int> kFactors[] = {
      {"orvScaleDownBy2u8Z", 2, 1}, {"orvScaleDownBy4u8Z", 4, 1}, {"orvScaleDown3To2u8Z", 3, 2}};
  for (const auto& factor : kFactors) {
    const int from = std::get<1>(factor), to = std::get<2>(factor);
    // With every source pixel cut into to×to parts, a destination pixel covers from×from of them.
    Bytes expected = imageOf(kWidth / from * to, kHeight / from * to, [&](int x, int y) {
      // For 3 to 2 and x = 1, the parts 3, 4 and 5 fall into source columns 1, 2 and 2, which
      // weigh 1/3 and 2/3.
      double sum = 0;
      for (int i = 0; i < from * from; ++i)
        sum += kScene[(y * from + i / from) / to * kWidth + (x * from + i % from) / to];
      return std::round(sum / (from * from));
    });
    Bytes dst(kScene.size());
    // The packed result fills only the front of dst. The zeros added here also check that nothing
    // is written behind it.
    expected.resize(dst.size());
    ASSERT_TRUE(runs(std::get<0>(factor), kScene, kWidth, kHeight, 0, dst, 0, nullptr));
    EXPECT_EQ(dst, expected) << from;
  }
}

Bytes blurredAndHalved(const std::vector<int>& taps) {
  const int size = taps.size();
  return imageOf(6, 5, [&](int x, int y) {
    double sum = 0;
    for (int i = 0; i < size * size; ++i) {
      const int column = std::clamp(2 * x + i % size - size / 2, 0, kWidth - 1);
      const int row = std::clamp(2 * y + i / size - size / 2, 0, kHeight - 1);
      sum += taps[i % size] * taps[i / size] * kScene[row * kWidth + column];
    }
    // The taps sum to 2^(size − 1) and are applied both ways, so the divisor is 16 for three taps
    // and 256 for five.
    return std::round(sum / (1 << 2 * (size - 1)));
  });
}

TEST(Scale, GaussianHalvingAndDoubling) {
  Bytes dst(6 * 5), padded(7 * 5), doubled(6 * 4);
  ASSERT_TRUE(runs("orvScaleDownBy2Gaussian3x3u8Z", kScene, kWidth, kHeight, 0, dst, 0, nullptr));
  EXPECT_EQ(dst, blurredAndHalved({1, 2, 1}));
  ASSERT_TRUE(runs("orvScaleDownBy2Gaussian5x5u8Z", kScene, kWidth, kHeight, dst));
  EXPECT_EQ(dst, blurredAndHalved({1, 4, 6, 4, 1}));
  ASSERT_TRUE(runs("orvScaleDownBy2Gaussian5x5u8_v2Z", kScene, kWidth, kHeight, 0, padded, 7));
  // Here dst still holds the result of the call before, so both 5×5 variants must agree.
  EXPECT_EQ(padded, withPadding(dst, 6, 7, 0));

  // Even positions weigh three neighbours 1, 6, 1 in 8, odd ones average two: (0 + 6·128 + 64) / 8
  // = 104, then (128 + 64) / 2 = 96.
  ASSERT_TRUE(runs("orvScaleUpBy2Gaussian5x5u8Z", blend({0, 128, 64}, {0, 80}), 3, 2, 0, doubled, 0));
  EXPECT_EQ(doubled, blend({16, 64, 104, 96, 72, 64}, {10, 40, 70, 80}));
}

TEST(Scale, ASourceWithoutAWholeBlockIsTheKernelsToRefuse) {
  for (const char* method : {"orvScaleDownBy4u8Z", "orvScaleDown3To2u8Z"}) {
    uint32_t result = 0;
    ASSERT_TRUE(runs(method, Bytes(14), 7, 2, 0, Bytes{}, 0, &result));
    EXPECT_EQ(result, 1) << method;
  }
}

TEST(Scale, SizesDoNotWrap) {
  Bytes some(64);
  // In 32 bits 2^30·4 is 0, as is a row of 2^31 pixels with two channels, and either would seem to
  // fit the 64 bytes.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvScaleDownBy4u8Z", some, 4, 4, 0, some, 1u << 30, nullptr));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvScaleUpPolyInterleaveu8Z", some, 2, 2, 0, some, 1u << 31, 2, 0));
}

}  // namespace
}  // namespace orv::test
