/*
 * Runs two-source image kernels through one template body, which settles every refusal before
 * `w.run` gets the kernel call.
 */
#include "kernels/filter/difference.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

template <class S, class D>
Status difference(const Wrapper& w, DifferenceKernel<S, D>* kernel, In<S> src1, In<S> src2, uint32_t srcWidth,
                  uint32_t srcHeight, uint32_t srcStride, InOut<D> dst, uint32_t dstStride) {
  // An empty plane passes the size tests even with a null address, so null needs its own test.
  if (anyNull(src1, src2, dst)) return w.badArgument();
  if (!holds(plane(src1, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(src2, srcWidth, srcHeight, srcStride))) return w.badArgument();
  // Strides are in bytes: for float, 256 is a pitch of 64 elements and 258 is refused as
  // misaligned.
  if (!holds(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(src1.data, src2.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvImageDiffu8Z, KernelWithZ, difference, orvImageDiffu8_v2);
ORV_WRAP(orvImageDiffs16Z, Method, difference, orvImageDiffs16);
ORV_WRAP(orvImageDifff32Z, Method, difference, orvImageDifff32);
ORV_WRAP(orvImageDiffu8f32Z, Method, difference, orvImageDiffu8f32);
ORV_WRAP(orvImageDiffu8s8Z, Method, difference, orvImageDiffu8s8);

}  // namespace orv
