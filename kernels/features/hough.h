// Circles and lines by Hough transforms.
#pragma once

#include "kernels/library.h"

namespace orv {

// The Canny edges, by the length of the 3×3 Sobel gradient and between `cannyThreshold` and its half, vote along their
// gradients for centres inside the image. The centres are tried by falling votes. One that is at least `minDist` from
// the circles before it gives a circle if, at the best radius from `minRadius` to `maxRadius`, more than `accThreshold`
// edge pixels face it. Touches the image and `maxCircles` circles, and may use `data` as 4·(stride or width)·height
// words of working memory.
using HoughCircleKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                               Circle* circles, uint32_t* numCircles, uint32_t maxCircles, uint32_t minDist,
                               uint32_t cannyThreshold, uint32_t accThreshold, uint32_t minRadius, uint32_t maxRadius,
                               uint32_t* data);

// The non-zero pixels of an edge image vote for lines, in steps of one degree and one pixel. The line with the most
// votes is taken, the pixels on and beside it withdraw theirs, and so on while a line has more than `threshold`.
// A line is the stretch of those pixels' least-squares line that they cover, from the left if it is nearer to
// horizontal and else from the top. Touches the image, one word of `numLines`, and `maxLines` lines.
using HoughLineKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                             uint32_t threshold, uint32_t maxLines, uint32_t* numLines, Line* lines);

ORV_KERNELS_BEGIN
HoughCircleKernel orvHoughCircleu8;
HoughLineKernel orvHoughLineu8;
ORV_KERNELS_END

}  // namespace orv
