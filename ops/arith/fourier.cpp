/*
 * Each wrapper pairs a kernel with `transform`, which derives the destination row from the element
 * types, has both images checked before the kernel runs, and stores the kernel's return value.
 */
#include "kernels/arith/fourier.h"

#include "ops/two_images.h"

namespace orv {
namespace {

template <class S, class D>
Status transform(const Wrapper& w, auto kernel, In<S> src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                 InOut<D> dst, uint32_t dstStride, uint32_t* funcResult) {
  // `srcWidth` counts the source's elements, and two floats stand for one pixel.
  const Count dstRow = std::is_same_v<D, float> ? Count(srcWidth) * 2 : Count(srcWidth) / 2;
  // Eight source bytes need 16 floats per row, while eight source floats need four destination
  // elements.
  return runOnImages(w, plane(src, srcWidth, srcHeight, srcStride), plane(dst, dstRow, srcHeight, dstStride),
                     [&] { *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvFFTu8Z, Method, transform, orvFFTu8);
ORV_WRAP(orvIFFTf32Z, Method, transform, orvIFFTf32);

}  // namespace orv
