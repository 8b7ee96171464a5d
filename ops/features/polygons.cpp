/*
 * Checks the point lists and buffers of four polygon calls and runs their kernels. The bodies are
 * independent of each other and keep no state. Point lists must match their count exactly, so a
 * list that is too long is refused as well.
 */
#include "kernels/features/polygons.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status fillConvex(const Wrapper& w, FillConvexPolyKernel* kernel, uint32_t nPts, In<int32_t> polygon, uint32_t nChannel,
                  In<uint8_t> color, InOut<uint8_t> dst, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride) {
  if (anyNull(polygon, color, dst)) return w.badArgument();
  // A point takes two elements, so a triangle needs exactly 6.
  if (!holdsExactly(polygon, Count(nPts) * 2)) return w.badArgument();
  if (!holdsExactly(color, nChannel)) return w.badArgument();
  if (!holds(plane(dst, dstWidth, dstHeight, dstStride))) return w.badArgument();
  // The check before this one counts a row as dstWidth elements, but the kernel writes nChannel
  // values for a pixel. This one uses the full row: 100 pixels with 3 channels make it 300
  // elements wide.
  if (!covers(plane(dst, Count(dstWidth) * nChannel, dstHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(nPts, polygon.data, nChannel, color.data, dst.data, dstWidth, dstHeight, dstStride); });
}

Status testPoint(const Wrapper& w, PointPolygonTestKernel* kernel, uint32_t nPts, In<int32_t> polygonContour,
                 int32_t py, int32_t px, InOut<float> distance, int16_t* resultFlag) {
  if (anyNull(polygonContour)) return w.badArgument();
  if (!holdsExactly(polygonContour, nPts)) return w.badArgument();
  // The distance is optional. A null pointer must come with length 0, and any other with length 1.
  if (!holdsExactly(distance, distance.data ? 1 : 0)) return w.badArgument();
  return w.run([&] { kernel(nPts, polygonContour.data, py, px, distance.data, resultFlag); });
}

Status findHull(const Wrapper& w, ConvexHullKernel* kernel, In<int32_t> polygonContour, uint32_t nPtsContour,
                InOut<int32_t> convexHull, uint32_t* nPtsHull, InOut<int32_t> tmpBuff) {
  if (!holdsExactly(polygonContour, nPtsContour)) return w.badArgument();
  if (!holdsExactly(convexHull, nPtsContour)) return w.badArgument();
  // The scratch list is twice the count: 8 needs exactly 16 elements.
  if (!holdsExactly(tmpBuff, Count(nPtsContour) * 2)) return w.badArgument();
  return w.run([&] { kernel(polygonContour.data, nPtsContour, convexHull.data, nPtsHull, tmpBuff.data); });
}

Status bound(const Wrapper& w, BoundingRectangleKernel* kernel, In<int32_t> xy, uint32_t numPoints,
             int32_t* rectTopLeftX, int32_t* rectTopLeftY, uint32_t* rectWidth, uint32_t* rectHeight) {
  if (anyNull(xy)) return w.badArgument();
  // Coordinates come in pairs, so 5 points need exactly 10 elements. The four results are single
  // values that the kernel writes straight to the caller's pointers.
  if (!holdsExactly(xy, Count(numPoints) * 2)) return w.badArgument();
  return w.run([&] { kernel(xy.data, numPoints, rectTopLeftX, rectTopLeftY, rectWidth, rectHeight); });
}

}  // namespace

ORV_WRAP(orvFillConvexPolyu8Z, MethodWithC, fillConvex, orvFillConvexPolyu8);
ORV_WRAP(orvPointPolygonTestZ, MethodWithC, testPoint, orvPointPolygonTest);
ORV_WRAP(orvFindConvexHullZ, Kernel, findHull, orvFindConvexHull);
ORV_WRAP(orvBoundingRectangleZ, Method, bound, orvBoundingRectangle);

}  // namespace orv
