#include "kernels/arith/set_elements.h"

#include "frame/buffers.h"
#include "frame/wrapper.h"
#include "ops/arith/image_rules.h"

namespace orv {
namespace {

// The kernel works in `src`, all of which is then copied to `dst`.
template <class T, class... Values>
Status setAndCopy(const Wrapper& w, SetElementsKernel<T, Values...>* kernel, In<T> src, InOut<T> dst, uint32_t dstWidth,
                  uint32_t dstHeight, uint32_t dstStride, Values... values, In<uint8_t> mask, uint32_t maskStride) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holds(plane(dst, Count(dstWidth) * sizeof...(values), dstHeight, dstStride))) return w.badArgument();
  if (!holdsExactly(src, dst.length)) return w.badArgument();
  if (!holdsExactly(mask, mask.data ? Count(maskStride) * dstHeight : 0)) return w.badArgument();
  const uint8_t* selection = maskInUse(mask, dstWidth, maskStride);
  const Status status =
      w.run([&] { kernel(src.writable(), dstWidth, dstHeight, dstStride, values..., selection, maskStride); });
  moveBytes(dst.data, src.data, dst.length * sizeof(T));
  return status;
}

template <class T>
constexpr auto setOneChannel = setAndCopy<T, T>;
template <class T>
constexpr auto setThreeChannels = setAndCopy<T, T, T, T>;
template <class T>
constexpr auto setFourChannels = setAndCopy<T, T, T, T, T>;

Status setInPlace(const Wrapper& w, SetElementsKernel<uint8_t, uint8_t>* kernel, InOut<uint8_t> dst, auto... rest) {
  return setOneChannel<uint8_t>(w, kernel, In<uint8_t>{{dst.data, dst.length}}, dst, rest...);
}

}  // namespace

ORV_WRAP(orvSetElementsu8Z, Method, setInPlace, orvSetElementsu8);
ORV_WRAP(orvSetElementss32Z, Method, setOneChannel<int32_t>, orvSetElementss32);
ORV_WRAP(orvSetElementsf32Z, Method, setOneChannel<float>, orvSetElementsf32);
ORV_WRAP(orvSetElementsc3u8Z, Method, setThreeChannels<uint8_t>, orvSetElementsc3u8);
ORV_WRAP(orvSetElementsc3s32Z, Method, setThreeChannels<int32_t>, orvSetElementsc3s32);
ORV_WRAP(orvSetElementsc3f32Z, Method, setThreeChannels<float>, orvSetElementsc3f32);
ORV_WRAP(orvSetElementsc4u8Z, Method, setFourChannels<uint8_t>, orvSetElementsc4u8);
ORV_WRAP(orvSetElementsc4s32Z, Method, setFourChannels<int32_t>, orvSetElementsc4s32);
ORV_WRAP(orvSetElementsc4f32Z, Method, setFourChannels<float>, orvSetElementsc4f32);

}  // namespace orv
