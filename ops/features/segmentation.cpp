/*
 * Splits images into regions, by flood fill from a start point or by region growing with or
 * without seeds. The functions check image, label and work buffers, then call the kernel in run.
 * Both flood fills share one function: a kernel that returns a value is first wrapped by
 * resultInto, so that its result lands in funcResult while the call stays the same.
 */
#include "kernels/features/segmentation.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// `lineBuffer` is one sequence, or none.
Status floodfill(const Wrapper& w, auto kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                 uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride, uint32_t xBegin, uint32_t yBegin,
                 uint32_t newVal, ConnectedComponent* cc, uint8_t has_cc, uint8_t connectivity, auto... lineBuffer) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  // The longer side sets the size of the work buffer: 640 by 480 needs at least 640 * 48 = 30720
  // elements. Without a lineBuffer the fold over || is false, so the check drops out.
  if ((!holds(lineBuffer, Count(srcWidth > srcHeight ? srcWidth : srcHeight) * 48) || ...)) return w.badArgument();
  return w.run([&] {
    // Only the low eight bits of newVal reach the kernel: 300 becomes 44. The component record is
    // passed on only if has_cc is nonzero; otherwise the kernel gets null, whatever cc holds.
    kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride, xBegin, yBegin, static_cast<uint8_t>(newVal),
           has_cc ? cc : nullptr, connectivity, lineBuffer.data...);
  });
}

Status floodfillWithResult(const Wrapper& w, FloodfillKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                           uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride,
                           uint32_t xBegin, uint32_t yBegin, uint32_t newVal, ConnectedComponent* cc, uint8_t has_cc,
                           uint8_t connectivity, uint32_t* funcResult) {
  // Passes no lineBuffer, which leaves the pack in floodfill empty both in the check and in the
  // call.
  return floodfill(w, resultInto(funcResult, kernel), src, srcWidth, srcHeight, srcStride, dst, dstStride, xBegin,
                   yBegin, newVal, cc, has_cc, connectivity);
}

Status growRegions(const Wrapper& w, RegionGrowKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                   uint32_t srcStride, uint32_t numChannel, uint32_t thresholdSplit, uint32_t thresholdMerge,
                   InOut<uint32_t> segLabel, uint32_t segLabelStride, InOut<uint8_t> data, uint32_t* funcResult) {
  if (anyNull(src, segLabel, data)) return w.badArgument();
  if (!holds(plane(src, Count(srcWidth) * numChannel, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(segLabel, srcWidth, srcHeight, segLabelStride))) return w.badArgument();
  // The work buffer needs 32 elements for each pixel and another segLabelStride for each row. At
  // 640 by 480 with a label stride of 640 that is (20480 + 640) * 480 = 10137600.
  if (!holds(data, (Count(srcWidth) * 32 + segLabelStride) * srcHeight)) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, numChannel, thresholdSplit, thresholdMerge,
                         segLabel.data, segLabelStride, data.data);
  });
}

Status growFromSeeds(const Wrapper& w, SeedRegionGrowKernel* kernel, In<int16_t> src, uint32_t srcWidth,
                     uint32_t srcHeight, uint32_t srcStride, uint32_t numChannel, uint32_t thresholdGrow,
                     In<int32_t> pointVector, uint32_t numSeed, uint8_t mode, InOut<uint32_t> segLabel,
                     uint32_t segLabelStride, uint32_t* funcResult) {
  if (anyNull(src, pointVector, segLabel)) return w.badArgument();
  if (!holds(plane(src, Count(srcWidth) * numChannel, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(segLabel, srcWidth, srcHeight, segLabelStride))) return w.badArgument();
  // Two integers per seed, so 5 seeds need exactly 10.
  if (!holdsExactly(pointVector, Count(numSeed) * 2)) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, numChannel, thresholdGrow, pointVector.data, numSeed,
                         GrowthMode(mode), segLabel.data, segLabelStride);
  });
}

}  // namespace

ORV_WRAP(orvFloodfillSimpleu8Z, MethodWithC, floodfill, orvFloodfillSimpleu8);
ORV_WRAP(orvFloodfillMergedu8Z, Kernel, floodfillWithResult, orvFloodfillMergedu8);
ORV_WRAP(orvImageSegmentationRegionGrowZ, Method, growRegions, orvImageSegmentationRegionGrow);
ORV_WRAP(orvImageSegmentationSeedRegionGrows16Z, Method, growFromSeeds, orvImageSegmentationSeedRegionGrows16);

}  // namespace orv
