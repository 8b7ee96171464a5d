/*
 * Fits the scaling kernels' many signatures onto two workers. Most pass resize() a filter and two
 * images, whose sizes alone set the ratio. The Gaussian downscalers go to gaussianBlur instead,
 * which blurs and halves in one step.
 */
#include "kernels/filter/scale.h"

#include "host/kernels/filter/resize.h"
#include "host/kernels/gaussian.h"

namespace orv {
namespace {

void scale(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
           uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride, Interpolation interpolation,
           BorderType borderType = BorderType::Replicate, uint8_t borderValue = 0) {
  // Interpolation values index this table, so its order must follow that enum, and the check has
  // to come before the lookup.
  constexpr ResizeFilter kFilters[] = {ResizeFilter::Nearest, ResizeFilter::Bilinear, ResizeFilter::Area};
  require(interpolation <= Interpolation::Area);
  resize(Image(src, srcWidth, srcHeight, srcStride), Image(dst, dstWidth, dstHeight, dstStride),
         kFilters[int(interpolation)], 1, borderType, borderValue);
}

template <ResizeFilter kFilter, uint64_t kChannels = 1>
void scaleWith(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
               uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride) {
  // Image widths count bytes, not pixels. As kChannels is 64 bits wide, the product cannot wrap:
  // two channels of 2^31 pixels make 2^32 bytes, not 0.
  resize(Image(src, kChannels * srcWidth, srcHeight, srcStride), Image(dst, kChannels * dstWidth, dstHeight, dstStride),
         kFilter, kChannels);
}

// Each whole block of kFrom×kFrom pixels becomes one of kTo×kTo.
template <uint64_t kFrom, uint64_t kTo, ResizeFilter kFilter = ResizeFilter::Area>
void scaleBlocks(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
                 uint32_t dstStride) {
  // Division drops any partial block. From 3 to 2, a width of 10 holds 3 blocks, so 9 source
  // columns become 6 and the tenth is ignored. This keeps the ratio exact whatever the size.
  const uint64_t across = width / kFrom, down = height / kFrom;
  resize(Image(src, width, height, srcStride).part(0, 0, across * kFrom, down * kFrom),
         Image(dst, across * kTo, down * kTo, dstStride), kFilter);
}

template <int N>
void blurAndHalve(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
                  uint32_t dstStride) {
  const Image in(src, width, height, srcStride);
  // Halves round up, so a width of 5 gives 3, and a width of 1 still gives 1 where plain division
  // would give 0.
  gaussianBlur<N, 2>(in, Image(dst, (in.width() + 1) / 2, (in.height() + 1) / 2, dstStride));
}

void blurAndHalvePacked(const uint8_t* src, uint32_t width, uint32_t height, uint8_t* dst) {
  blurAndHalve<5>(src, width, height, 0, dst, 0);
}

}  // namespace

ORV_KERNEL(orvScaleu8, scale);
ORV_KERNEL(orvScaleu8_v2, scale);
ORV_KERNEL(orvScaleDownNNu8, scaleWith<ResizeFilter::Nearest>);
ORV_KERNEL(orvScaleDownBLu8, scaleWith<ResizeFilter::Bilinear>);
ORV_KERNEL(orvScaleDownu8_v2, scaleWith<ResizeFilter::Area>);
ORV_KERNEL(orvScaleDownMNu8, scaleWith<ResizeFilter::Area>);
ORV_KERNEL(orvScaleDownMNInterleaveu8, scaleWith<ResizeFilter::Area, 2>);
ORV_KERNEL(orvScaleUpPolyu8, scaleWith<ResizeFilter::Cubic>);
ORV_KERNEL(orvScaleUpPolyInterleaveu8, scaleWith<ResizeFilter::Cubic, 2>);

ORV_KERNEL(orvScaleDownBy2u8_v2, scaleBlocks<2, 1>);
ORV_KERNEL(orvScaleDownBy4u8_v2, scaleBlocks<4, 1>);
ORV_KERNEL(orvScaleDown3To2u8, scaleBlocks<3, 2>);

ORV_KERNEL(orvScaleDownBy2Gaussian3x3u8, blurAndHalve<3>);
ORV_KERNEL(orvScaleDownBy2Gaussian5x5u8_v2, blurAndHalve<5>);
ORV_KERNEL(orvScaleDownBy2Gaussian5x5u8, blurAndHalvePacked);
// With blocks of one pixel nothing is cut off, and each becomes 2×2. That is the doubling which
// the Binomial filter requires.
ORV_KERNEL(orvScaleUpBy2Gaussian5x5u8_v2, scaleBlocks<1, 2, ResizeFilter::Binomial>);

}  // namespace orv
