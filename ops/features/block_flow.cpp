/*
 * Validates and runs a block-matching flow kernel on two images of equal size and stride.
 * trackBlocks uses widened to find how large the region of interest becomes on the shiftSize grid,
 * and demands that much room in the position and motion arrays before the kernel runs.
 */
#include "kernels/features/block_flow.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// The distance between two edges, once both are moved outward to multiples of `step`.
Count widened(uint32_t low, uint32_t high, uint32_t step) { return (divideUp(high, step) - low / step) * step; }

Status trackBlocks(const Wrapper& w, BlockFlowKernel* kernel, In<uint8_t> src1, In<uint8_t> src2, uint32_t srcWidth,
                   uint32_t srcHeight, uint32_t srcStride, uint32_t roiLeft, uint32_t roiTop, uint32_t roiRight,
                   uint32_t roiBottom, uint32_t shiftSize, uint32_t searchWidth, uint32_t searchHeight,
                   uint32_t searchStep, uint32_t usePrevious, uint32_t* numMv, InOut<uint32_t> locX,
                   InOut<uint32_t> locY, InOut<int32_t> mvX, InOut<int32_t> mvY, uint32_t* funcResult) {
  if (anyNull(src1, src2, locX, locY, mvX, mvY)) return w.badArgument();
  if (!holds(plane(src1, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(src2, srcWidth, srcHeight, srcStride))) return w.badArgument();
  // widened divides by shiftSize, and Count turns a negative difference into 0, so a zero step and
  // reversed edges must be refused first.
  if (shiftSize == 0 || roiRight < roiLeft || roiBottom < roiTop) return w.badArgument();
  // With a shiftSize of 16, edges 5 and 30 move to 0 and 32, which gives 32.
  const Count width = widened(roiLeft, roiRight, shiftSize), height = widened(roiTop, roiBottom, shiftSize);
  // Widening can pass 32 bits: with a step of 16, edges 0 and 4294967295 give 4294967296.
  if (width > UINT32_MAX || height > UINT32_MAX || !holds(locX, width * height)) return w.badArgument();
  if (locY.length != locX.length) return w.badArgument();
  if (mvX.length != locX.length) return w.badArgument();
  if (mvY.length != locX.length) return w.badArgument();
  return w.run([&] {
    *funcResult =
        kernel(src1.data, src2.data, srcWidth, srcHeight, srcStride, roiLeft, roiTop, roiRight, roiBottom, shiftSize,
               searchWidth, searchHeight, searchStep, usePrevious, numMv, locX.data, locY.data, mvX.data, mvY.data);
  });
}

}  // namespace

ORV_WRAP(orvTrackBMOpticalFlow16x16u8Z, Method, trackBlocks, orvTrackBMOpticalFlow16x16u8);

}  // namespace orv
