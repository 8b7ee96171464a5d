/*
 * Computes absolute differences of an image with a second image or with one constant per channel,
 * through kernels that are called only after their images pass the extent checks. Both templates
 * wrap the kernel call in a lambda, describe their images as planes and hand both to one helper.
 * That helper either refuses or runs the lambda, so a refused call never reaches the kernel. The
 * table at the end binds each entry point to a template and a kernel.
 */
#include "kernels/arith/abs_diff.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// Every image of the call goes through `wellFormed` before any goes through `holds`, and either
// failure ends in the same status.
Status runOnImages(const Wrapper& w, auto kernelCall, const auto&... images) {
  if (!wellFormed(images...)) return w.badParameter();
  if (!holds(images...)) return w.badParameter();
  return w.run(kernelCall);
}

template <class T>
Status fromImage(const Wrapper& w, AbsDiffKernel<T>* kernel, In<T> src1, In<T> src2, uint32_t srcWidth,
                 uint32_t srcHeight, uint32_t srcStride, InOut<T> dst, uint32_t dstStride) {
  // One `srcStride` serves both sources, so they must share a row layout; only the destination has
  // a stride of its own.
  const auto call = [&] { kernel(src1.data, src2.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); };
  return runOnImages(w, call, plane(src1, srcWidth, srcHeight, srcStride), plane(src2, srcWidth, srcHeight, srcStride),
                     plane(dst, srcWidth, srcHeight, dstStride));
}

// `More` stands for the values after the first, one for each further channel, and is empty for a
// single channel.
template <class T, class... More>
Status fromValues(const Wrapper& w, AbsDiffValueKernel<T, More...>* kernel, In<T> src, T value, More... more,
                  uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, InOut<T> dst, uint32_t dstStride) {
  // Planes are measured in elements, the kernel's width in pixels. With three values and a width
  // of 10, `row` is 30 while the kernel still receives 10.
  const Count row = Count(srcWidth) * (1 + sizeof...(more));
  const auto call = [&] { kernel(src.data, value, more..., srcWidth, srcHeight, srcStride, dst.data, dstStride); };
  return runOnImages(w, call, plane(src, row, srcHeight, srcStride), plane(dst, row, srcHeight, dstStride));
}

}  // namespace

ORV_WRAP(orvAbsDiffu8Z, Method, fromImage, orvAbsDiffu8);
ORV_WRAP(orvAbsDiffs32Z, Method, fromImage, orvAbsDiffs32);
ORV_WRAP(orvAbsDifff32Z, Method, fromImage, orvAbsDifff32);
ORV_WRAP(orvAbsDiffVu8Z, Method, fromValues<uint8_t>, orvAbsDiffVu8);
ORV_WRAP(orvAbsDiffVs32Z, Method, fromValues<int32_t>, orvAbsDiffVs32);
ORV_WRAP(orvAbsDiffVf32Z, Method, fromValues<float>, orvAbsDiffVf32);
// The parentheses keep the commas between the template arguments from splitting the macro's own
// arguments.
ORV_WRAP(orvAbsDiffVc3u8Z, Method, (fromValues<uint8_t, uint8_t, uint8_t>), orvAbsDiffVc3u8);
ORV_WRAP(orvAbsDiffVc3s32Z, Method, (fromValues<int32_t, int32_t, int32_t>), orvAbsDiffVc3s32);
ORV_WRAP(orvAbsDiffVc3f32Z, Method, (fromValues<float, float, float>), orvAbsDiffVc3f32);
ORV_WRAP(orvAbsDiffVc4u8Z, Method, (fromValues<uint8_t, uint8_t, uint8_t, uint8_t>), orvAbsDiffVc4u8);
ORV_WRAP(orvAbsDiffVc4s32Z, Method, (fromValues<int32_t, int32_t, int32_t, int32_t>), orvAbsDiffVc4s32);
ORV_WRAP(orvAbsDiffVc4f32Z, Method, (fromValues<float, float, float, float>), orvAbsDiffVc4f32);

}  // namespace orv
