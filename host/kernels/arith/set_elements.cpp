#include "kernels/arith/set_elements.h"

#include <array>

#include "host/kernels/arith/masked.h"

namespace orv {
namespace {

template <class T, class... Values>
void setPixels(T* image, uint32_t width, uint32_t height, uint32_t stride, Values... values, const uint8_t* mask,
               uint32_t maskStride) {
  using Pixel = std::array<T, sizeof...(values)>;
  const Image out(reinterpret_cast<Pixel*>(image), width, height, stride);
  mapSelectedPixels(out, mask, maskStride, [pixel = Pixel{values...}] { return pixel; });
}

template <class T>
constexpr auto setOneChannel = setPixels<T, T>;
template <class T>
constexpr auto setThreeChannels = setPixels<T, T, T, T>;
template <class T>
constexpr auto setFourChannels = setPixels<T, T, T, T, T>;

}  // namespace

ORV_KERNEL(orvSetElementsu8, setOneChannel<uint8_t>);
ORV_KERNEL(orvSetElementss32, setOneChannel<int32_t>);
ORV_KERNEL(orvSetElementsf32, setOneChannel<float>);
ORV_KERNEL(orvSetElementsc3u8, setThreeChannels<uint8_t>);
ORV_KERNEL(orvSetElementsc3s32, setThreeChannels<int32_t>);
ORV_KERNEL(orvSetElementsc3f32, setThreeChannels<float>);
ORV_KERNEL(orvSetElementsc4u8, setFourChannels<uint8_t>);
ORV_KERNEL(orvSetElementsc4s32, setFourChannels<int32_t>);
ORV_KERNEL(orvSetElementsc4f32, setFourChannels<float>);

}  // namespace orv
