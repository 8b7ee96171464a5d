/*
 * Converts packed RGB, pixel by pixel, to grey, YCrCb, HSV or Lab. Each struct serves
 * convertPixels as a destination, which needs only `kBytes` and `store`, so none of them can load.
 */
#include "kernels/color/spaces.h"

#include <array>

#include "host/kernels/color/ycbcr.h"

namespace orv {
namespace {

struct Gray {
  static constexpr int kBytes = 1;

  static void store(uint8_t* p, Color c) { *p = toYCbCr(c).y; }
};

struct YCrCb888 {
  static constexpr int kBytes = 3;

  static void store(uint8_t* p, Color c) {
    const YCbCr converted = toYCbCr(c);
    std::tie(p[0], p[1], p[2]) = std::tuple(converted.y, converted.cr, converted.cb);
  }
};

struct Hsv888 {
  static constexpr int kBytes = 3;

  static void store(uint8_t* p, Color c) {
    const int value = std::max({c.r, c.g, c.b}), range = value - std::min({c.r, c.g, c.b});
    // The way round the circle from red, in sixths of it times `range`.
    int hue = value == c.r ? c.g - c.b : value == c.g ? 2 * range + c.b - c.r : 4 * range + c.r - c.g;
    // Happens only when red is greatest and blue exceeds green: (255, 0, 128) gives -128 + 1530 =
    // 1402, stored as 234.
    if (hue < 0) hue += 6 * range;
    // Greys have no range, and black has no value either, so testing the range guards both
    // divisions.
    p[0] = range ? (255 * hue + 3 * range) / (6 * range) : 0;
    p[1] = range ? (255 * range + value / 2) / value : 0;
    p[2] = value;
  }
};

struct Lab8888 {
  static constexpr int kBytes = 4;

  static void store(uint8_t* p, Color c) {
    const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const float x = compress((0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f);
    const float y = compress(0.2126729f * r + 0.7151522f * g + 0.0721750f * b);
    const float z = compress((0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f);
    // Lightness from 0 to 100 is stretched to 0 to 255. The other two are signed, so they are
    // centred on 128, where greys fall.
    p[0] = saturate<uint8_t>((116 * y - 16) * 2.55f);
    p[1] = saturate<uint8_t>(500 * (x - y) + 128);
    p[2] = saturate<uint8_t>(200 * (y - z) + 128);
    p[3] = c.a;
  }

  // Undoes sRGB's gamma.
  static float linear(uint8_t level) {
    // Filled once, on the first call, which spares a pow for each channel of each pixel.
    static const auto kTable = [] {
      std::array<float, 256> table;
      for (int i = 0; i < 256; ++i) table[i] = i <= 10 ? i / 255.0 / 12.92 : std::pow((i / 255.0 + 0.055) / 1.055, 2.4);
      return table;
    }();
    return kTable[level];
  }

  // The straight piece avoids the cube root's unbounded slope at zero, and both pieces give 6/29
  // at the threshold.
  static float compress(float t) { return t > 216.f / 24389 ? std::cbrt(t) : (24389.f / 27 * t + 16) / 116; }
};

}  // namespace

ORV_KERNEL(orvColorRGB888toYCrCbu8_v2, convertPixels<Rgb888, YCrCb888>);
ORV_KERNEL(orvColorRGB888ToGrayu8, convertPixels<Rgb888, Gray>);
ORV_KERNEL(orvColorRGBA8888ToLABu8, convertPixels<Rgba8888, Lab8888>);
ORV_KERNEL(orvColorRGB888ToHSV888u8, convertPixels<Rgb888, Hsv888>);

}  // namespace orv
