/*
 * Subtracts one image from another pixel by pixel, with one template registered under five kernel
 * names.
 */
#include "kernels/filter/difference.h"

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

template <class S, class D>
void difference(const S* src1, const S* src2, uint32_t width, uint32_t height, uint32_t srcStride, D* dst,
                uint32_t dstStride) {
  // Operands of uint8_t promote to int, so 3 - 5 is -2 here, and saturate then fits it to D.
  const auto subtract = [](S a, S b) { return saturate<D>(a - b); };
  mapPixels(Image(dst, width, height, dstStride), subtract, Image(src1, width, height, srcStride),
            Image(src2, width, height, srcStride));
}

}  // namespace

ORV_KERNEL(orvImageDiffu8_v2, difference);
ORV_KERNEL(orvImageDiffs16, difference);
ORV_KERNEL(orvImageDifff32, difference);
ORV_KERNEL(orvImageDiffu8f32, difference);
ORV_KERNEL(orvImageDiffu8s8, difference);

}  // namespace orv
