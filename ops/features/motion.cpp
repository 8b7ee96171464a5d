#include "kernels/features/motion.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status updateHistory(const Wrapper& w, MotionHistoryKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                     uint32_t srcHeight, uint32_t srcStride, InOut<int32_t> dst, uint32_t dstStride, int32_t timeStamp,
                     int32_t maxHistory) {
  const Plane mask = plane(src, srcWidth, srcHeight, srcStride);
  const Plane history = plane(dst, srcWidth, srcHeight, dstStride);
  if (mask.padded() == 0) return w.badArgument();
  if (history.padded() == 0) return w.badArgument();
  if (!covers(mask, history)) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride, timeStamp, maxHistory); });
}

Status findForeground(const Wrapper& w, ForegroundKernel* kernel, In<uint32_t> bgY, In<uint32_t> bgCb,
                      In<uint32_t> bgCr, In<uint32_t> fgY, In<uint32_t> fgCb, In<uint32_t> fgCr, uint32_t srcWidth,
                      uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride,
                      InOut<uint8_t> outputMask, uint32_t outputWidth, uint32_t outputHeight, uint32_t outputMaskStride,
                      uint32_t threshold) {
  const auto integral = [&](In<uint32_t> sums, uint32_t subsampling, uint32_t stride) {
    return plane(sums, Count(srcWidth / subsampling) + 1, Count(srcHeight / subsampling) + 1, stride);
  };
  if (anyNull(bgY, bgCb, bgCr, fgY, fgCb, fgCr, outputMask)) return w.badArgument();
  if (!holds(integral(bgY, 1, srcYStride))) return w.badArgument();
  if (!holds(integral(fgY, 1, srcYStride))) return w.badArgument();
  if (!holds(integral(bgCb, 2, srcCbStride))) return w.badArgument();
  if (!holds(integral(fgCb, 2, srcCbStride))) return w.badArgument();
  if (!holds(integral(bgCr, 2, srcCrStride))) return w.badArgument();
  if (!holds(integral(fgCr, 2, srcCrStride))) return w.badArgument();
  if (!holds(plane(outputMask, outputWidth, outputHeight, outputMaskStride))) return w.badArgument();
  return w.run([&] {
    kernel(bgY.data, bgCb.data, bgCr.data, fgY.data, fgCb.data, fgCr.data, srcWidth, srcHeight, srcYStride, srcCbStride,
           srcCrStride, outputMask.data, outputWidth, outputHeight, outputMaskStride, threshold);
  });
}

}  // namespace

ORV_WRAP(orvUpdateMotionHistoryu8s32Z, Method, updateHistory, orvUpdateMotionHistoryu8s32);
ORV_WRAP(orvFindForegroundIntegrateImageYCbCr420u32Z, Method, findForeground,
         orvFindForegroundIntegrateImageYCbCr420u32);

}  // namespace orv
