/*
 * Warps an image by taking, for each destination pixel, an x and a y source position from two
 * float maps. One function serves the one-channel and four-channel kernels: it tests the buffers
 * against the sizes given, binds the sampling arguments to the kernel, and makes the call inside
 * run.
 */
#include "kernels/features/remap.h"

#include "ops/sampling.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status remap(const Wrapper& w, auto kernel, uint32_t channels, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
             uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride,
             In<float> mapX, In<float> mapY, uint32_t mapStride, auto... sampling) {
  if (anyNull(src, dst, mapX, mapY)) return w.badArgument();
  if (!holds(plane(src, Count(srcWidth) * channels, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(dst, Count(dstWidth) * channels, dstHeight, dstStride))) return w.badArgument();
  // Both maps have the size of the destination, not of the source, with one entry per pixel
  // whatever `channels` is.
  if (!holds(plane(mapX, dstWidth, dstHeight, mapStride))) return w.badArgument();
  if (!holds(plane(mapY, dstWidth, dstHeight, mapStride))) return w.badArgument();
  const auto warp = withSampling(kernel, sampling...);
  return w.run([&] {
    warp(src.data, srcWidth, srcHeight, srcStride, dst.data, dstWidth, dstHeight, dstStride, mapX.data, mapY.data,
         mapStride);
  });
}

}  // namespace

ORV_WRAP(orvRemapRGBA8888NNu8Z, Method, remap, orvRemapRGBA8888NNu8, 4);
ORV_WRAP(orvRemapRGBA8888BLu8Z, Method, remap, orvRemapRGBA8888BLu8, 4);
ORV_WRAP(orvRemapu8Z, Method, remap, orvRemapu8, 1);
ORV_WRAP(orvRemapu8_v2Z, Method, remap, orvRemapu8_v2, 1);

}  // namespace orv
