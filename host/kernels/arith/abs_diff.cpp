/*
 * Computes the absolute difference of two images, or of an image and one constant for each
 * channel. Both forms hand a function of pixels to mapPixels, and the overloads of distance settle
 * what each element type does at its limits.
 */
#include "kernels/arith/abs_diff.h"

#include <array>

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

uint8_t distance(uint8_t a, uint8_t b) { return std::max(a, b) - std::min(a, b); }
// The subtraction is done in 64 bits, since the distance from -2147483648 to 2147483647 is
// 4294967295; that saturates to 2147483647.
int32_t distance(int32_t a, int32_t b) { return saturate<int32_t>(std::abs(int64_t{a} - b)); }
float distance(float a, float b) { return std::abs(a - b); }

template <class T>
void fromImage(const T* src1, const T* src2, uint32_t width, uint32_t height, uint32_t srcStride, T* dst,
               uint32_t dstStride) {
  // The lambda lets the pixel type choose the overload; the bare name distance would be ambiguous
  // as an argument.
  const auto ofPixels = [](T a, T b) { return distance(a, b); };
  mapPixels(Image(dst, width, height, dstStride), ofPixels, Image(src1, width, height, srcStride),
            Image(src2, width, height, srcStride));
}

template <class T, class... More>
void fromValues(const T* src, T value, More... more, uint32_t width, uint32_t height, uint32_t srcStride, T* dst,
                uint32_t dstStride) {
  using Pixel = std::array<T, 1 + sizeof...(more)>;
  // One array holds all the channels of a pixel, so width counts pixels and not elements. With the
  // constant {10, 20, 30}, the pixel {12, 15, 30} gives {2, 5, 0}.
  const auto ofPixel = [constant = Pixel{value, more...}](Pixel pixel) {
    for (size_t c = 0; c < pixel.size(); ++c) pixel[c] = distance(pixel[c], constant[c]);
    return pixel;
  };
  mapPixels(Image(reinterpret_cast<Pixel*>(dst), width, height, dstStride), ofPixel,
            Image(reinterpret_cast<const Pixel*>(src), width, height, srcStride));
}

}  // namespace

ORV_KERNEL(orvAbsDiffu8, fromImage<uint8_t>);
ORV_KERNEL(orvAbsDiffs32, fromImage<int32_t>);
ORV_KERNEL(orvAbsDifff32, fromImage<float>);
ORV_KERNEL(orvAbsDiffVu8, fromValues<uint8_t>);
ORV_KERNEL(orvAbsDiffVs32, fromValues<int32_t>);
ORV_KERNEL(orvAbsDiffVf32, fromValues<float>);
ORV_KERNEL(orvAbsDiffVc3u8, fromValues<uint8_t, uint8_t, uint8_t>);
ORV_KERNEL(orvAbsDiffVc3s32, fromValues<int32_t, int32_t, int32_t>);
ORV_KERNEL(orvAbsDiffVc3f32, fromValues<float, float, float>);
ORV_KERNEL(orvAbsDiffVc4u8, fromValues<uint8_t, uint8_t, uint8_t, uint8_t>);
ORV_KERNEL(orvAbsDiffVc4s32, fromValues<int32_t, int32_t, int32_t, int32_t>);
ORV_KERNEL(orvAbsDiffVc4f32, fromValues<float, float, float, float>);

}  // namespace orv
