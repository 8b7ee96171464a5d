#include "kernels/features/hough.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status houghCircles(const Wrapper& w, HoughCircleKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                    uint32_t srcStride, Out<Circle> circles, uint32_t* numCircles, uint32_t maxCircles,
                    uint32_t minDist, uint32_t cannyThreshold, uint32_t accThreshold, uint32_t minRadius,
                    uint32_t maxRadius, InOut<uint32_t> data) {
  const Plane image = plane(src, srcWidth, srcHeight, srcStride);
  if (!wellFormed(image) || anyNull(circles, data)) return w.badParameter();
  if (!holds(image) || !holds(circles, maxCircles) || !holds(data, image.padded() * 4)) return w.badParameter();
  return w.run([&] {
    kernel(src.data, srcWidth, srcHeight, srcStride, circles.data, numCircles, maxCircles, minDist, cannyThreshold,
           accThreshold, minRadius, maxRadius, data.data);
  });
}

Status houghLines(const Wrapper& w, HoughLineKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                  uint32_t srcStride, uint32_t threshold, uint32_t maxLines, InOut<uint32_t> pNumLines,
                  Out<Line> pLines) {
  const Plane image = plane(src, srcWidth, srcHeight, srcStride);
  if (!wellFormed(image) || anyNull(pNumLines, pLines)) return w.badParameter();
  if (!holds(image) || !holds(pLines, maxLines) || !holds(pNumLines, 1)) return w.badParameter();
  return w.run(
      [&] { kernel(src.data, srcWidth, srcHeight, srcStride, threshold, maxLines, pNumLines.data, pLines.data); });
}

}  // namespace

ORV_WRAP(orvHoughCircleu8Z, Method, houghCircles, orvHoughCircleu8);
ORV_WRAP(orvHoughLineu8Z, Method, houghLines, orvHoughLineu8);

}  // namespace orv
