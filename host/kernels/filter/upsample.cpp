/*
 * Enlarges an image by whole factors per axis through the bilinear resize, for one channel or two
 * interleaved ones.
 */
#include "kernels/filter/upsample.h"

#include "host/kernels/filter/resize.h"

namespace orv {
namespace {

// The factors have 64 bits so that sizes cannot wrap: 2^31 + 1 pixels of two channels make 2^32 +
// 2 elements, which Image refuses, and not 2.
template <uint64_t kChannels, uint64_t kAcross, uint64_t kDown>
void upsample(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
              uint32_t dstStride) {
  resize(Image(src, kChannels * width, height, srcStride),
         Image(dst, kChannels * kAcross * width, kDown * height, dstStride), ResizeFilter::Bilinear, kChannels);
}

}  // namespace

ORV_KERNEL(orvUpsampleVerticalu8, upsample<1, 1, 2>);
ORV_KERNEL(orvUpsampleHorizontalu8, upsample<1, 2, 1>);
ORV_KERNEL(orvUpsample2Du8, upsample<1, 2, 2>);
ORV_KERNEL(orvUpsampleVerticalInterleavedu8, upsample<2, 1, 2>);
ORV_KERNEL(orvUpsampleHorizontalInterleavedu8, upsample<2, 2, 1>);
ORV_KERNEL(orvUpsample2DInterleavedu8, upsample<2, 2, 2>);

}  // namespace orv
