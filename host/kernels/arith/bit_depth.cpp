/*
 * Converts pixels between 8 and 16 bits with a shift, or replaces them through a table. Each
 * kernel builds a function of one pixel and maps it over the image.
 */
#include "kernels/arith/bit_depth.h"

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// Every longer shift, in either direction, has the same results as this one.
constexpr int kFullShift = 16;

void widen(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, int shift, int16_t* dst,
           uint32_t dstStride) {
  // The cap keeps large shifts defined for an int: 255 << 16 is 16711680, which fits and saturates
  // to 32767, while 0 stays 0.
  const auto scaled = [bits = std::min(shift, kFullShift)](int pixel) { return saturate<int16_t>(pixel << bits); };
  mapPixels(Image(dst, width, height, dstStride), scaled, Image(src, width, height, srcStride));
}

void narrow(const int16_t* src, uint32_t width, uint32_t height, uint32_t srcStride, int shift, Policy policy,
            uint8_t* dst, uint32_t dstStride) {
  require(policy <= Policy::Saturate);
  const auto scaled = [bits = std::min(shift, kFullShift), policy](int pixel) {
    const int value = roundingShift(pixel, bits);
    // Wrapping keeps the low 8 bits, so 300 becomes 44 and -1 becomes 255; saturation gives 255
    // and 0.
    return policy == Policy::Wrap ? uint8_t(value) : saturate<uint8_t>(value);
  };
  mapPixels(Image(dst, width, height, dstStride), scaled, Image(src, width, height, srcStride));
}

void lookUp(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, const uint8_t* lut, uint8_t* dst,
            uint32_t dstStride) {
  // Any byte can be the index, so lut must have 256 entries.
  const auto entry = [lut](uint8_t pixel) { return lut[pixel]; };
  mapPixels(Image(dst, width, height, dstStride), entry, Image(src, width, height, srcStride));
}

}  // namespace

ORV_KERNEL(orvConvertDepthu8s16, widen);
ORV_KERNEL(orvConvertDepths16u8, narrow);
ORV_KERNEL(orvTableLookupu8, lookUp);

}  // namespace orv
