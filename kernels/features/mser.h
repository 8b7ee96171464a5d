// Maximally stable extremal regions.
//
// An extremal region is a connected part of the image, short of all of it, that is darker than every pixel around it
// (polarity −1, "minus") or brighter (+1, "plus"). Its variation is the share by which its area grows when the
// threshold moves on by `delta`. It is found if that is a local minimum and at most `maxVariation`, if its area is from
// `minArea` to `maxArea`, and if the next found region around it has at least the share `minDiversity` of its own area
// outside it.
//
// Each region becomes a contour: the dark ones first, and each before those inside it. The lists hold, for each:
// - numPointsInContour: its area.
// - pointsArray: x and y of all its pixels, after those of the contour before. `pointsArraySize` counts coordinates.
// - recArray: left, top, width and height.
// - contourNodeId, contourNodeCounter: its number in the tree of all extremal regions of its polarity, and how many
//   nodes its branch has. The regions inside it have the numbers from id + 1 to id + counter − 1.
// A region for which there is no room, by `maxContours` or for its points, is left out.
//
// An image may be no larger than its detector's. A stride shorter than a row counts as 0.
#pragma once

#include "kernels/library.h"

namespace orv {

// A detector joins each pixel to 4 neighbours, or as NN8 to 8. Sides are from 1 to 65535, and `delta` from 1 to 255.
using MserInitKernel = KernelStatus(uint32_t width, uint32_t height, uint32_t delta, uint32_t minArea, uint32_t maxArea,
                                    float maxVariation, float minDiversity, uint32_t* detector);

// Does nothing for 0.
using MserReleaseKernel = void(uint32_t detector);

// The extractions named NN8 refuse a detector that is not; the others take either kind.

using MserPointsKernel = void(uint32_t detector, const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                              uint32_t srcStride, uint32_t maxContours, uint32_t* numContours,
                              uint32_t* numPointsInContour, uint32_t pointsArraySize, uint32_t* pointsArray);

using MserPointsExtKernel = void(uint32_t detector, const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                 uint32_t srcStride, uint32_t maxContours, uint32_t* numContours,
                                 uint32_t* numPointsInContour, uint32_t* pointsArray, uint32_t pointsArraySize,
                                 float* contourVariation, int32_t* contourPolarity, uint32_t* contourNodeId,
                                 uint32_t* contourNodeCounter);

using MserBoxesKernel = KernelStatus(uint32_t detector, const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                     uint32_t srcStride, uint32_t maxContours, uint32_t* numContours,
                                     uint16_t* recArray, uint32_t* numPointsInContour, uint32_t pointsArraySize,
                                     uint16_t* pointsArray);

using MserBoxesExtKernel = KernelStatus(uint32_t detector, const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                        uint32_t srcStride, uint32_t maxContours, uint32_t* numContours,
                                        uint16_t* recArray, uint32_t* numPointsInContour, uint32_t pointsArraySize,
                                        uint16_t* pointsArray, float* contourVariation, int8_t* contourPolarity,
                                        uint32_t* contourNodeId, uint32_t* contourNodeCounter);

// The path is a list of points in which a contour shares those of the contour around it. `staPointsInPath` tells at
// which point each begins.
using MserPathKernel = KernelStatus(uint32_t detector, const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                    uint32_t srcStride, uint32_t maxContours, uint32_t* numContours, uint16_t* recArray,
                                    uint32_t* staPointsInPath, uint32_t* numPointsInContour, uint32_t pathArraySize,
                                    uint16_t* pathArray, float* contourVariation, int8_t* contourPolarity,
                                    uint32_t* contourNodeId, uint32_t* contourNodeCounter);

// Each polarity has lists of its own, with the full room.
using MserSplitKernel = KernelStatus(uint32_t detector, const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight,
                                     uint32_t srcStride, uint32_t pointsArraySize, uint16_t* pointsArrayMinus,
                                     uint16_t* pointsArrayPlus, uint32_t maxContours, uint32_t* numContoursMinus,
                                     uint32_t* numPointsInContourMinus, uint16_t* recArrayMinus,
                                     float* contourVariationMinus, uint32_t* contourNodeIdMinus,
                                     uint32_t* contourNodeCounterMinus, uint32_t* numContoursPlus,
                                     uint32_t* numPointsInContourPlus, uint16_t* recArrayPlus,
                                     float* contourVariationPlus, uint32_t* contourNodeIdPlus,
                                     uint32_t* contourNodeCounterPlus);

ORV_KERNELS_BEGIN
MserInitKernel orvMserInit, orvMserNN8Init;
MserReleaseKernel orvMserRelease;
MserPointsKernel orvMseru8;
MserPointsExtKernel orvMserExtu8;
MserBoxesKernel orvMseru8_v2, orvMserNN8u8;
MserBoxesExtKernel orvMserExtu8_v2, orvMserExtNN8u8;
MserPathKernel orvMserExtu8_v3;
MserSplitKernel orvMserSplitExtu8;
ORV_KERNELS_END

}  // namespace orv
