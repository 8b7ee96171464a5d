// Finding and painting contours.
//
// A contour is a closed run of points in the point buffer, two words to a point. Each contour has an entry in these
// lists:
// - `numContourPoints`: how many points it has.
// - `contourStartPoints`: the `addressWord` of its first point.
// - `holeFlag`: 1 if it runs around a hole, 0 if around the outside of a shape.
// - `hierarchy`, four words: the numbers of its next and previous sibling, its first child and its parent; -1 for none.
#pragma once

#include "kernels/library.h"

namespace orv {

// The low 32 bits of an address, which are enough to find a point again in its buffer.
inline uint32_t addressWord(const int32_t* point) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(point)); }

inline uint32_t wordIndexOf(uint32_t address, const int32_t* pointBuffer) {
  return (address - addressWord(pointBuffer)) / 4;
}

inline constexpr uint32_t kContourHandleWords = 16;

// The finders follow the borders of the shapes that non-zero pixels make, joined by sides or corners. A contour lists
// every pixel of its border, and these belong to the shape, also around a hole. Contours come in the order in which a
// scan of the rows meets them, so each comes after all that enclose it. The search ends at the first contour for which
// the lists or the point buffer have no room.
// They touch the image, one word of `numContours`, `maxNumContours` entries of each list and `pointBufferSize` words of
// `pointBuffer`, and may read the `kContourHandleWords` words of `contourHandle`, which are the library's to define.

// All contours.
using ContourListKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                               uint32_t maxNumContours, uint32_t* numContours, uint32_t* numContourPoints,
                               uint32_t* contourStartPoints, int32_t* pointBuffer, uint32_t pointBufferSize,
                               const uint32_t* contourHandle);

// The contours that no other encloses, as siblings.
using ExternalContoursKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                    uint32_t maxNumContours, uint32_t* numContours, uint32_t* numContourPoints,
                                    uint32_t* contourStartPoints, int32_t* pointBuffer, uint32_t pointBufferSize,
                                    int32_t* hierarchy, const uint32_t* contourHandle);

// All contours, each hole a child of its shape. In a tree, a shape is also a child of the hole that it lies in.
using NestedContoursKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                  uint32_t maxNumContours, uint32_t* numContours, uint32_t* holeFlag,
                                  uint32_t* numContourPoints, uint32_t* contourStartPoints, int32_t* pointBuffer,
                                  uint32_t pointBufferSize, int32_t* hierarchy, const uint32_t* contourHandle);

// Paints, in their order, the contours that have at most `max_level` ancestors. Of the hierarchy only the parents
// count, and one that is no other contour's number means none. Without `holeFlag` no contour is a hole.
//
// Lines join the points, drawn with a square pen `thickness` pixels wide, and at least 1. A negative thickness fills
// instead: a hole then has the holes' colour inside its border and the shapes' colour on it, which gives a finder's
// image back. `Colors` are the channels of the shapes' colour, and then those of the holes'.
//
// Refuses a contour that leaves the point buffer, whose `pointBufferSize` counts bytes here. Touches `nContours`
// entries of each list, and the image: of one byte a pixel, of three, or of three planes of `srcHeight` rows each.
template <class... Colors>
using DrawContourKernel = void(uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                               uint32_t nContours, const uint32_t* holeFlag, const uint32_t* numContourPoints,
                               const uint32_t* contourStartPoints, uint32_t pointBufferSize, const int32_t* pointBuffer,
                               const int32_t* hierarchy, uint32_t max_level, int32_t thickness, Colors...);

ORV_KERNELS_BEGIN
ContourListKernel orvFindContoursListu8;
ExternalContoursKernel orvFindContoursExternalu8;
NestedContoursKernel orvFindContoursCcompu8, orvFindContoursTreeu8;
DrawContourKernel<uint8_t, uint8_t> orvDrawContouru8;
DrawContourKernel<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t> orvDrawContourInterleavedu8,
    orvDrawContourPlanaru8;
ORV_KERNELS_END

}  // namespace orv
