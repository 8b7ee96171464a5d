// Polygons and hulls. A point takes two words. Some counts are of points and some of words, of which an odd last one is
// ignored.
#pragma once

#include "kernels/library.h"

namespace orv {

// Paints the polygon of `nPts` points, edges included, with the `nChannel` bytes of `color`. In each row it paints all
// between the outermost edges. Touches an image of `nChannel` bytes a pixel.
using FillConvexPolyKernel = void(uint32_t nPts, const int32_t* polygon, uint32_t nChannel, const uint8_t* color,
                                  uint8_t* dst, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride);

// Whether (px, py) lies inside the polygon of `nPts` words (1), on an edge (0) or outside (-1), by the even-odd rule.
// `distance`, unless null, gets the distance to the nearest edge, which is infinite if there is none.
using PointPolygonTestKernel = void(uint32_t nPts, const int32_t* polygonContour, int32_t py, int32_t px,
                                    float* distance, int16_t* resultFlag);

// The corners of the convex hull of `nPtsContour` words of points, clockwise in the image from the topmost of the
// leftmost. `nPtsHull` counts words too. Touches up to `nPtsContour` words of the hull, and may use twice as many of
// `tmpBuff`.
using ConvexHullKernel = void(const int32_t* polygonContour, uint32_t nPtsContour, int32_t* convexHull,
                              uint32_t* nPtsHull, int32_t* tmpBuff);

// The smallest rectangle of pixels that holds `numPoints` points. Refuses an empty list.
using BoundingRectangleKernel = void(const int32_t* xy, uint32_t numPoints, int32_t* rectTopLeftX,
                                     int32_t* rectTopLeftY, uint32_t* rectWidth, uint32_t* rectHeight);

ORV_KERNELS_BEGIN
FillConvexPolyKernel orvFillConvexPolyu8;
PointPolygonTestKernel orvPointPolygonTest;
ConvexHullKernel orvFindConvexHull;
BoundingRectangleKernel orvBoundingRectangle;
ORV_KERNELS_END

}  // namespace orv
