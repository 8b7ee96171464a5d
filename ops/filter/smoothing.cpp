/*
 * Runs smoothing kernels that keep the image's size. Those whose settings follow `dstStride` go
 * through `filterImage`, or through `filterWithBorder` where a border and a result are involved;
 * only the median with a free window needs a body here.
 */
#include "kernels/filter/smoothing.h"

#include "ops/filter/plain.h"

namespace orv {
namespace {

// `M` and `N` stand between the two strides, so `filterImage` cannot carry them. Strides are in
// bytes: 200 here is a pitch of 100 elements.
Status medianMxN(const Wrapper& w, MedianMxNKernel* kernel, In<int16_t> srcImg, uint32_t srcWidth, uint32_t srcHeight,
                 uint32_t srcStride, uint32_t M, uint32_t N, InOut<int16_t> dstImg, uint32_t dstStride,
                 uint32_t* funcResult) {
  return runOnImages(
      w, plane(srcImg, srcWidth, srcHeight, srcStride), plane(dstImg, srcWidth, srcHeight, dstStride),
      [&] { *funcResult = kernel(srcImg.data, srcWidth, srcHeight, srcStride, M, N, dstImg.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvFilterGaussian3x3u8Z, KernelWithZ, filterImage, orvFilterGaussian3x3u8_v2);
ORV_WRAP(orvFilterGaussian5x5u8Z, KernelWithZ, filterImage, orvFilterGaussian5x5u8_v2);
ORV_WRAP(orvFilterGaussian5x5s16Z, KernelWithZ, filterImage, orvFilterGaussian5x5s16_v2);
ORV_WRAP(orvFilterGaussian5x5s32Z, KernelWithZ, filterImage, orvFilterGaussian5x5s32_v2);
ORV_WRAP(orvFilterGaussian11x11u8Z, KernelWithZ, filterImage, orvFilterGaussian11x11u8_v2);
ORV_WRAP(orvFilterGaussian3x3u8_v3Z, MethodWithC, filterWithBorder, orvFilterGaussian3x3u8_v3);

ORV_WRAP(orvFilterMedian3x3u8Z, KernelWithZ, filterImage, orvFilterMedian3x3u8_v2);
ORV_WRAP(orvFilterMedian3x3u8_v3Z, Method, filterWithBorder, orvFilterMedian3x3u8_v3);
ORV_WRAP(orvFilterMedianMxNs16Z, Method, medianMxN, orvFilterMedianMxNs16);

}  // namespace orv
