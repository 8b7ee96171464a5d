/*
 * Turns 8-bit images into images of two values. range() tests pixels against fixed limits;
 * threshold() is phrased through it, and otsu() through threshold() once it has picked a level
 * from the histogram. adaptive() instead compares each pixel with a weighted mean of its
 * surroundings, which arrives row by row.
 */
#include "kernels/filter/threshold.h"

#include "host/kernels/box.h"
#include "host/kernels/gaussian.h"

namespace orv {
namespace {

void range(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst, uint32_t dstStride,
           uint8_t low, uint8_t high, uint8_t trueValue = 255, uint8_t falseValue = 0) {
  mapPixels(
      Image(dst, width, height, dstStride),
      [=](uint8_t pixel) { return pixel >= low && pixel <= high ? trueValue : falseValue; },
      Image(src, width, height, srcStride));
}

void threshold(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
               uint32_t dstStride, uint32_t level, uint8_t trueValue = 255, uint8_t falseValue = 0) {
  // Above the level means outside 0 to level, hence the swapped values: with level 100, pixels 0
  // to 100 get falseValue and 101 upwards trueValue. A level over 255 becomes 255, which no pixel
  // exceeds.
  range(src, width, height, srcStride, dst, dstStride, 0, saturate<uint8_t>(level), falseValue, trueValue);
}

// The values for a pixel above its threshold, and for any other.
std::pair<uint8_t, uint8_t> valuesFor(ThresholdType type, uint8_t trueValue) {
  require(type <= ThresholdType::Inverted);
  if (type == ThresholdType::Inverted) return {0, trueValue};
  return {trueValue, 0};
}

enum class Weights { Gaussian, Even };

template <Weights kWeights, int N>
void adaptive(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t trueValue,
              ThresholdType type, int32_t offset, uint8_t* dst, uint32_t dstStride) {
  const Image in(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  const std::pair values = valuesFor(type, trueValue);
  const auto compareRow = [&](int y, auto mean) {
    const auto [above, other] = values;
    // Pixels and means span 0 to 255, so an offset of 256 already passes every pixel and -256
    // none. Clamping there changes no result and keeps the value within int16_t.
    const int16_t margin = std::clamp(offset, -256, 256);
    const uint8_t* pixels = in.row(y);
    uint8_t* row = out.row(y);
    // A positive offset favours `above`: pixel 100 with offset 5 beats a mean of 104, but only
    // ties with 105, and ties go to `other`.
    for (int x = 0, end = in.width(); x < end; ++x) row[x] = pixels[x] + margin > mean(x) ? above : other;
  };
  if constexpr (kWeights == Weights::Gaussian) {
    blurRows<N>(in, {}, compareRow);
  } else {
    meanRows<N>(in, {}, compareRow);
  }
}

// Tries each level as a split into dark pixels, at or below it, and light ones above, the same
// split that threshold() makes. The running dark sums give the light side by subtraction, so the
// pixels are read just once.
int otsuLevel(Image<const uint8_t> image) {
  std::array<size_t, 256> histogram{};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++histogram[image.at(x, y)];
  }
  double total = 0;
  for (int level = 0; level < 256; ++level) total += double(level) * histogram[level];

  int best = 0;
  double bestVariance = 0, darkCount = 0, darkTotal = 0;
  // Level 255 is left out because no pixel could lie above it.
  for (int level = 0; level < 255; ++level) {
    darkCount += histogram[level];
    darkTotal += double(level) * histogram[level];
    const double lightCount = image.area() - darkCount;
    // An empty class has no mean to divide for. In an image of a single value every level is
    // skipped, and the result is 0.
    if (darkCount == 0 || lightCount == 0) continue;
    // This is the variance between the classes, scaled by the squared pixel count, which does not
    // affect the winner. Two pixels of 10 and two of 20 give 2 * 2 * 10² = 400 for levels 10 to
    // 19, and the strict comparison below keeps the lowest, 10.
    const double variance = darkCount * lightCount * square((total - darkTotal) / lightCount - darkTotal / darkCount);
    if (variance > bestVariance) {
      bestVariance = variance;
      best = level;
    }
  }
  return best;
}

void otsu(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst, uint32_t dstStride,
          ThresholdType type) {
  const auto [above, other] = valuesFor(type, 255);
  // The level is settled before threshold() writes its first pixel, so the histogram sees the
  // source intact even when dst is the same image.
  threshold(src, width, height, srcStride, dst, dstStride, otsuLevel({src, width, height, srcStride}), above, other);
}

}  // namespace

ORV_KERNEL(orvFilterThresholdu8_v2, threshold);
ORV_KERNEL(orvFilterThresholdu8_v3, threshold);
ORV_KERNEL(orvFilterThresholdRangeu8, range);
ORV_KERNEL(orvFilterThresholdRangeu8_v2, range);
ORV_KERNEL(orvFilterThresholdOtsuu8, otsu);

ORV_KERNEL(orvAdaptiveThresholdGaussian3x3u8, adaptive<Weights::Gaussian, 3>);
ORV_KERNEL(orvAdaptiveThresholdGaussian5x5u8, adaptive<Weights::Gaussian, 5>);
ORV_KERNEL(orvAdaptiveThresholdGaussian11x11u8, adaptive<Weights::Gaussian, 11>);
ORV_KERNEL(orvAdaptiveThresholdMean3x3u8, adaptive<Weights::Even, 3>);
ORV_KERNEL(orvAdaptiveThresholdMean5x5u8, adaptive<Weights::Even, 5>);
ORV_KERNEL(orvAdaptiveThresholdMean11x11u8, adaptive<Weights::Even, 11>);

}  // namespace orv
