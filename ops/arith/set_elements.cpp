/*
 * Fills images with a constant pixel value, optionally restricted by a mask. One template serves
 * one, three and four channels, with the extra channel values travelling as a parameter pack from
 * the caller to the kernel. The byte version without channels goes through `setInPlace`, which has
 * no separate source.
 */
#include "kernels/arith/set_elements.h"

#include "frame/wrapper.h"
#include "ops/arith/image_rules.h"
#include "ops/in_place.h"

namespace orv {
namespace {

// The kernel works in `src`, all of which is then copied to `dst`.
template <class T, class... More>
Status setAndCopy(const Wrapper& w, SetElementsKernel<T, More...>* kernel, In<T> src, InOut<T> dst, uint32_t dstWidth,
                  uint32_t dstHeight, uint32_t dstStride, T value, More... more, In<uint8_t> mask,
                  uint32_t maskStride) {
  if (anyNull(src, dst)) return w.badArgument();
  // A pixel has one element for `value` and one for each of `more`: with two extra values, a width
  // of 100 needs rows of 300.
  if (!holds(plane(dst, Count(dstWidth) * (1 + sizeof...(more)), dstHeight, dstStride))) return w.badArgument();
  if (!holdsExactly(src, dst.length)) return w.badArgument();
  // A null mask must come with length 0.
  if (!holdsExactly(mask, mask.data ? Count(maskStride) * dstHeight : 0)) return w.badArgument();
  const uint8_t* selection = maskInUse(mask, dstWidth, maskStride);
  const Status status =
      w.run([&] { kernel(src.writable(), dstWidth, dstHeight, dstStride, value, more..., selection, maskStride); });
  copyOut(src, dst);
  return status;
}

// Passes `dst` as the source too, so the kernel fills the destination buffer itself.
Status setInPlace(const Wrapper& w, SetElementsKernel<uint8_t>* kernel, InOut<uint8_t> dst, auto... rest) {
  return setAndCopy<uint8_t>(w, kernel, In<uint8_t>{{dst.data, dst.length}}, dst, rest...);
}

}  // namespace

ORV_WRAP(orvSetElementsu8Z, Method, setInPlace, orvSetElementsu8);
ORV_WRAP(orvSetElementss32Z, Method, setAndCopy<int32_t>, orvSetElementss32);
ORV_WRAP(orvSetElementsf32Z, Method, setAndCopy<float>, orvSetElementsf32);
ORV_WRAP(orvSetElementsc3u8Z, Method, (setAndCopy<uint8_t, uint8_t, uint8_t>), orvSetElementsc3u8);
ORV_WRAP(orvSetElementsc3s32Z, Method, (setAndCopy<int32_t, int32_t, int32_t>), orvSetElementsc3s32);
ORV_WRAP(orvSetElementsc3f32Z, Method, (setAndCopy<float, float, float>), orvSetElementsc3f32);
ORV_WRAP(orvSetElementsc4u8Z, Method, (setAndCopy<uint8_t, uint8_t, uint8_t, uint8_t>), orvSetElementsc4u8);
ORV_WRAP(orvSetElementsc4s32Z, Method, (setAndCopy<int32_t, int32_t, int32_t, int32_t>), orvSetElementsc4s32);
ORV_WRAP(orvSetElementsc4f32Z, Method, (setAndCopy<float, float, float, float>), orvSetElementsc4f32);

}  // namespace orv
