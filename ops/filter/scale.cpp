/*
 * Runs resizing kernels, grouped by how the destination's size is known: given by the caller,
 * derived from the source's sides by a pair of functions, or divided by a block. Where there are
 * `channels`, the kernel is given widths in pixels and the size tests count elements.
 */
#include "kernels/filter/scale.h"

#include "ops/filter/fixed_factor.h"

namespace orv {
namespace {

constexpr Count halved(Count side) { return divideUp(side, 2); }
// Divides first, so a side's remainder is dropped: 11 gives 6, where 11 * 2 / 3 would give 7.
constexpr Count twoThirds(Count side) { return side / 3 * 2; }

Status scaleToSize(const Wrapper& w, auto kernel, uint32_t channels, In<uint8_t> src, uint32_t srcWidth,
                   uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstWidth, uint32_t dstHeight,
                   uint32_t dstStride, auto... sampling) {
  // The number of trailing parameters picks the overload: a lone result pointer, or one preceded
  // by interpolation and perhaps border settings, which are then appended to the kernel's
  // arguments.
  const auto scale = withSampling(kernel, sampling...);
  return runOnImages(w, plane(src, Count(srcWidth) * channels, srcHeight, srcStride),
                     plane(dst, Count(dstWidth) * channels, dstHeight, dstStride), [&] {
                       scale(src.data, srcWidth, srcHeight, srcStride, dst.data, dstWidth, dstHeight, dstStride);
                     });
}

// The rule divides the area and not the sides, so where they leave a remainder it asks for more than is written.
Status shrinkBlocks(const Wrapper& w, FixedScaleKernel* kernel, uint32_t block, In<uint8_t> imgSrc, uint32_t width,
                    uint32_t height, uint32_t srcStride, InOut<uint8_t> imgDst, uint32_t dstStride,
                    uint32_t* funcResult) {
  if (anyNull(imgSrc, imgDst)) return w.badArgument();
  if (!holds(plane(imgSrc, width, height, srcStride))) return w.badArgument();
  // `dstStride` already measures a destination row, so it is multiplied by `block` to stand in for
  // `width` before the area is divided. A packed 5 by 5 source with a block of 2 asks for 25 / 4 =
  // 6 elements, where the destination plane is 2 by 2.
  const Count required = (dstStride ? Count(dstStride) * block : width) * height / (block * block);
  if (!holds(plane(imgDst, width / block, height / block, dstStride), required)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(imgSrc.data, width, height, srcStride, imgDst.data, dstStride); });
}

Status halvePacked(const Wrapper& w, PackedScaleKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                   InOut<uint8_t> dst) {
  // This kernel has no stride parameters, so the lambda swallows what `scaleByFactor` passes and
  // uses the captured values. The strides of 0 below make the planes packed to match.
  const auto packed = [&](auto...) { kernel(src.data, width, height, dst.data); };
  return scaleByFactor(w, packed, 1, halved, halved, src, width, height, 0, dst, 0);
}

}  // namespace

// The number at the end is `channels`: with 2, a source 100 wide has rows of 200 elements.
ORV_WRAP(orvScaleu8Z, Kernel, scaleToSize, orvScaleu8, 1);
ORV_WRAP(orvScaleu8_v2Z, Kernel, scaleToSize, orvScaleu8_v2, 1);
ORV_WRAP(orvScaleDownu8Z, Method, scaleToSize, orvScaleDownu8_v2, 1);
ORV_WRAP(orvScaleDownNNu8Z, Method, scaleToSize, orvScaleDownNNu8, 1);
ORV_WRAP(orvScaleDownBLu8Z, Method, scaleToSize, orvScaleDownBLu8, 1);
ORV_WRAP(orvScaleDownMNu8Z, Method, scaleToSize, orvScaleDownMNu8, 1);
ORV_WRAP(orvScaleDownMNInterleaveu8Z, MethodWithC, scaleToSize, orvScaleDownMNInterleaveu8, 2);
ORV_WRAP(orvScaleUpPolyu8Z, MethodWithC, scaleToSize, orvScaleUpPolyu8, 1);
ORV_WRAP(orvScaleUpPolyInterleaveu8Z, MethodWithC, scaleToSize, orvScaleUpPolyInterleaveu8, 2);

// Here the last number is `block`, the divisor of each side.
ORV_WRAP(orvScaleDownBy2u8Z, KernelWithZ, shrinkBlocks, orvScaleDownBy2u8_v2, 2);
ORV_WRAP(orvScaleDownBy4u8Z, KernelWithZ, shrinkBlocks, orvScaleDownBy4u8_v2, 4);
// After `channels` come the functions for the width and then the height.
ORV_WRAP(orvScaleDown3To2u8Z, Method, scaleByFactor, orvScaleDown3To2u8, 1, twoThirds, twoThirds);

ORV_WRAP(orvScaleDownBy2Gaussian3x3u8Z, Method, scaleByFactor, orvScaleDownBy2Gaussian3x3u8, 1, halved, halved);
ORV_WRAP(orvScaleDownBy2Gaussian5x5u8Z, Method, halvePacked, orvScaleDownBy2Gaussian5x5u8);
ORV_WRAP(orvScaleDownBy2Gaussian5x5u8_v2Z, Method, scaleByFactor, orvScaleDownBy2Gaussian5x5u8_v2, 1, halved, halved);
ORV_WRAP(orvScaleUpBy2Gaussian5x5u8Z, KernelWithZ, scaleByFactor, orvScaleUpBy2Gaussian5x5u8_v2, 1, doubled, doubled);

}  // namespace orv
