#include "kernels/features/lines.h"

#include "frame/buffers.h"
#include "frame/wrapper.h"
#include "ops/features/level_table.h"

namespace orv {
namespace {

// The kernel works in the input list, which is then copied out whole.
Status detectSegments(const Wrapper& w, LineSegmentsKernel* kernel, In<PyramidLevelRecord> srcPyr, uint32_t pyrLevel,
                      uint32_t doBlurImage, uint32_t maxLineAngle, uint32_t minLineLength, uint32_t minMagnitude,
                      uint32_t maxLineNum, Out<uint32_t> indexBuffer, In<LineSegment> lineSegments_in,
                      Out<LineSegment> lineSegments, uint32_t* numLineSegments, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  if (pyrLevel == 0 || anyNull(srcPyr, lineSegments_in, lineSegments)) return w.badParameter();
  if (!holdsExactly(srcPyr, pyrLevel) || !holdsExactly(lineSegments_in, maxLineNum) ||
      !holdsExactly(lineSegments, maxLineNum)) {
    return w.badParameter();
  }
  const Count pointsPerSegment = Count(srcPyr.data[0].width) + srcPyr.data[0].height;
  if (indexBuffer.data && !holdsExactly(indexBuffer, pointsPerSegment * maxLineNum)) return w.badParameter();
  if (!coversLevels<PyramidLevelV2>(srcPyr)) return w.badParameter();

  HeapArray<PyramidLevelV2> table;
  if (!buildLevelTable(table, srcPyr)) {
    w.mallocFailure();
    return StatusOk;  // Callers look for this failure in `funcResult`.
  }
  const Status status = w.run([&] {
    *funcResult = kernel(table.data(), pyrLevel, doBlurImage, maxLineAngle, minLineLength, minMagnitude, maxLineNum,
                         indexBuffer.data, lineSegments_in.writable(), numLineSegments);
  });
  moveBytes(lineSegments.data, lineSegments_in.data, maxLineNum * sizeof(LineSegment));
  return status;
}

Status edgePixels(const Wrapper& w, EdgePixelsKernel* kernel, In<int16_t> gxgy, In<uint32_t> mag, uint32_t gradStride,
                  uint32_t topLeftX, uint32_t topLeftY, uint32_t width, uint32_t height, uint32_t gridSize,
                  uint32_t threshold, uint32_t nEdgePixelsMax, uint32_t* nEdgePixels, InOut<uint32_t> coordEdgePixels) {
  const Count right = Count(topLeftX) + width, bottom = Count(topLeftY) + height;
  if (anyNull(gxgy, mag, coordEdgePixels)) return w.badArgument();
  if (!holds(mag, bottom * (Count(topLeftX) + gradStride))) return w.badArgument();
  if (!holdsExactly(gxgy, Count(mag.length) * 2)) return w.badArgument();
  if (!holdsExactly(coordEdgePixels, Count(nEdgePixelsMax) * 2)) return w.badArgument();
  const Count pitch = gradStride ? gradStride : right;
  if (width != 0 && height != 0 && !holds(mag, pitch * (bottom - 1) + right)) return w.badArgument();
  return w.run([&] {
    kernel(gxgy.data, mag.data, gradStride, topLeftX, topLeftY, width, height, gridSize, threshold, nEdgePixelsMax,
           nEdgePixels, coordEdgePixels.data);
  });
}

}  // namespace

ORV_WRAP(orvImageDetectLineSegmentsu8Z, Method, detectSegments, orvImageDetectLineSegmentsu8);
ORV_WRAP(orvImageDetectEdgePixelsu8Z, Method, edgePixels, orvImageDetectEdgePixelsu8);

}  // namespace orv
