/*
 * Fills an image by looking up, for each destination pixel, the source position that two maps give
 * for it. The maps become a function from pixel to position, which warpImage combines with a
 * sampler that handles interpolation and borders.
 */
#include "kernels/features/remap.h"

#include "host/kernels/features/warping.h"

namespace orv {
namespace {

template <uint64_t kChannels>
void remap(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
           uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride, const float* mapX, const float* mapY,
           uint32_t mapStride, Interpolation interpolation, BorderType borderType = BorderType::Replicate,
           uint8_t borderValue = 0) {
  // Byte images are kChannels times as wide as their pixel count, but the maps have one entry to a
  // pixel.
  const ByteSampler sampler(Image(src, kChannels * srcWidth, srcHeight, srcStride), interpolation,
                            {borderType, borderValue}, kChannels);
  const Image xs(mapX, dstWidth, dstHeight, mapStride), ys(mapY, dstWidth, dstHeight, mapStride);
  warpImage<kChannels>(Image(dst, kChannels * dstWidth, dstHeight, dstStride), sampler,
                       [=](int x, int y) { return std::pair(xs.at(x, y), ys.at(x, y)); });
}

}  // namespace

// These kernels fix the interpolation, which comes last here, and leave the border at its
// defaults.
ORV_KERNEL(orvRemapRGBA8888NNu8, [](auto... arguments) { remap<4>(arguments..., Interpolation::Nearest); });
ORV_KERNEL(orvRemapRGBA8888BLu8, [](auto... arguments) { remap<4>(arguments..., Interpolation::Bilinear); });
ORV_KERNEL(orvRemapu8, remap<1>);
ORV_KERNEL(orvRemapu8_v2, remap<1>);

}  // namespace orv
