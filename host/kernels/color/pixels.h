// Packed pixel formats. A format is its size, a way to load a pixel and a way to store one.
#pragma once

#include "host/kernels/image.h"

namespace orv {

struct Color {
  uint8_t r, g, b, a = 255;
};

// One byte to a channel, red at `kRed` and blue at the other end of the three; a fourth byte is alpha.
template <int kSize, int kRed>
struct ByteFormat {
  static constexpr int kBytes = kSize;

  static Color load(const uint8_t* p) { return {p[kRed], p[1], p[2 - kRed], kSize == 4 ? p[3] : uint8_t{255}}; }
  static void store(uint8_t* p, Color c) {
    p[kRed] = c.r;
    p[1] = c.g;
    p[2 - kRed] = c.b;
    if (kSize == 4) p[3] = c.a;
  }
};

// A little-endian word of 5, 6 and 5 bits, with red at bit `kRed` and blue at the other end.
template <int kRed>
struct WordFormat {
  static constexpr int kBytes = 2;

  static Color load(const uint8_t* p) {
    const uint16_t word = p[0] | p[1] << 8;
    return {widen5(word >> kRed & 31), widen6(word >> 5 & 63), widen5(word >> (11 - kRed) & 31)};
  }
  static void store(uint8_t* p, Color c) {
    const uint16_t word = narrow5(c.r) << kRed | narrow6(c.g) << 5 | narrow5(c.b) << (11 - kRed);
    p[0] = word;
    p[1] = word >> 8;
  }

 private:
  // Exactly value·255/31, value·255/63 and their inverses, rounded to nearest, within 16 bits.
  static uint8_t widen5(uint16_t value) { return uint16_t(value * 527 + 23) >> 6; }
  static uint8_t widen6(uint16_t value) { return uint16_t(value * 259 + 33) >> 6; }
  static uint16_t narrow5(uint8_t value) { return uint16_t(value * 249 + 1014) >> 11; }
  static uint16_t narrow6(uint8_t value) { return uint16_t(value * 253 + 505) >> 10; }
};

using Rgb565 = WordFormat<11>;
using Bgr565 = WordFormat<0>;
using Rgb888 = ByteFormat<3, 0>;
using Bgr888 = ByteFormat<3, 2>;
using Rgba8888 = ByteFormat<4, 0>;
using Bgra8888 = ByteFormat<4, 2>;

template <class Format, class Byte>
Image<Byte> packedImage(Byte* data, uint32_t width, uint32_t height, uint32_t stride) {
  return {data, uint64_t{width} * Format::kBytes, height, stride};
}

template <class From, class To>
void convertRow(const uint8_t* in, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x) To::store(out + x * To::kBytes, From::load(in + x * From::kBytes));
}

template <class From, class To>
void convertPixels(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
                   uint32_t dstStride) {
  const Image in = packedImage<From>(src, width, height, srcStride);
  const Image out = packedImage<To>(dst, width, height, dstStride);
  for (int y = 0; y < in.height(); ++y) convertRow<From, To>(in.row(y), out.row(y), width);
}

}  // namespace orv
