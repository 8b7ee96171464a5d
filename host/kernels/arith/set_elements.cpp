/*
 * Fills an image, or the part of it that a mask selects, with one constant pixel of one, three or
 * four channels. The image is viewed as arrays of channels, so a single function serves them all.
 */
#include "kernels/arith/set_elements.h"

#include <array>

#include "host/kernels/arith/masked.h"

namespace orv {
namespace {

// `More` has one type for each channel after the first. It must be spelled out in the
// registrations, because a pack followed by other parameters cannot be deduced.
template <class T, class... More>
void setPixels(T* image, uint32_t width, uint32_t height, uint32_t stride, T value, More... more, const uint8_t* mask,
               uint32_t maskStride) {
  using Pixel = std::array<T, 1 + sizeof...(more)>;
  const Image out(reinterpret_cast<Pixel*>(image), width, height, stride);
  mapSelectedPixels(out, mask, maskStride, [pixel = Pixel{value, more...}] { return pixel; });
}

}  // namespace

ORV_KERNEL(orvSetElementsu8, setPixels<uint8_t>);
ORV_KERNEL(orvSetElementss32, setPixels<int32_t>);
ORV_KERNEL(orvSetElementsf32, setPixels<float>);
ORV_KERNEL(orvSetElementsc3u8, setPixels<uint8_t, uint8_t, uint8_t>);
ORV_KERNEL(orvSetElementsc3s32, setPixels<int32_t, int32_t, int32_t>);
ORV_KERNEL(orvSetElementsc3f32, setPixels<float, float, float>);
ORV_KERNEL(orvSetElementsc4u8, setPixels<uint8_t, uint8_t, uint8_t, uint8_t>);
ORV_KERNEL(orvSetElementsc4s32, setPixels<int32_t, int32_t, int32_t, int32_t>);
ORV_KERNEL(orvSetElementsc4f32, setPixels<float, float, float, float>);

}  // namespace orv
