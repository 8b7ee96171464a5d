/*
 * Runs dilation and erosion kernels whose destination has the source's size. The 3x3 ones use the
 * shared bodies of `plain.h`; those that take an `N` go through the body here.
 */
#include "kernels/filter/morphology.h"

#include "ops/filter/plain.h"

namespace orv {
namespace {

// `N` stands before `dst`, while `filterImage` expects its settings after `dstStride`, hence a
// separate body. It plays no part in the sizes.
Status morphologyNxN(const Wrapper& w, MorphologyKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                     uint32_t srcStride, uint32_t N, InOut<uint8_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  return runOnImages(w, plane(src, width, height, srcStride), plane(dst, width, height, dstStride),
                     [&] { *funcResult = kernel(src.data, width, height, srcStride, N, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvFilterDilate3x3u8Z, KernelWithZ, filterImage, orvFilterDilate3x3u8_v2);
ORV_WRAP(orvFilterDilate3x3u8_v3Z, KernelWithZ, filterWithBorder, orvFilterDilate3x3u8_v3);
ORV_WRAP(orvFilterDilateNxNu8Z, KernelWithZ, morphologyNxN, orvFilterDilateNxNu8);

ORV_WRAP(orvFilterErode3x3u8Z, KernelWithZ, filterImage, orvFilterErode3x3u8_v2);
ORV_WRAP(orvFilterErode3x3u8_v3Z, KernelWithZ, filterWithBorder, orvFilterErode3x3u8_v3);
ORV_WRAP(orvFilterErodeNxNu8Z, KernelWithZ, morphologyNxN, orvFilterErodeNxNu8);

}  // namespace orv
