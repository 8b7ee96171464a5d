/*
 * Finds edges and gradients in 8-bit images. The Canny kernels funnel into canny(), which checks
 * the norm, takes gradients with the chosen kernel size, traces edges from them and then writes
 * whichever gradient planes the caller wants. The Sobel kernels either merge both gradients into
 * one magnitude or write them as separate planes under a chosen border.
 */
#include "kernels/filter/edges.h"

#include "host/kernels/canny.h"

namespace orv {
namespace {

// Calls write(axis, plane) for each gradient plane that the caller asks for. The two have one shape, so if either is
// refused, the first is.
void forEachPlane(int16_t* dx, int16_t* dy, uint32_t width, uint32_t height, uint32_t stride, auto write) {
  if (dx) write(Axis::X, Image(dx, width, height, stride));
  if (dy) write(Axis::Y, Image(dy, width, height, stride));
}

void canny(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t kernelSize, uint32_t low,
           uint32_t high, NormType normType, uint8_t* dst, uint32_t dstStride, int16_t* dx, int16_t* dy,
           uint32_t dxyStride) {
  require(normType <= NormType::L2);
  const Image in(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  const auto detect = [&](const auto& gradients) {
    // The edges wait in scratch until the planes are written, so a plane that is refused leaves
    // dst untouched.
    const ScratchImage edges = normType == NormType::L1 ? cannyEdges(gradients, low, high, kL1Norm)
                                                        : cannyEdges(gradients, low, high, kL2Norm);
    forEachPlane(dx, dy, width, height, dxyStride, [&](Axis axis, Image<int16_t> plane) {
      // Clamping matters for the 7×7 kernel, whose gradients are int32_t: 40000 is written as
      // 32767, though the edges were found from the full value.
      mapPixels(plane, saturate<int16_t, int32_t>, axis == Axis::X ? gradients.dx : gradients.dy);
    });
    copyImage(edges, out);
  };
  switch (kernelSize) {
    case 3: return detect(Gradients<int16_t, 3>(in));
    case 5: return detect(Gradients<int16_t, 5>(in));
    case 7: return detect(Gradients<int32_t, 7>(in));  // Saturated gradients would flatten the peaks.
    default: require(false);
  }
}

void canny3x3WithGradients(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
                           uint32_t dstStride, int16_t* dx, int16_t* dy, uint32_t dxyStride, uint32_t low,
                           uint32_t high) {
  canny(src, width, height, srcStride, 3, low, high, NormType::L1, dst, dstStride, dx, dy, dxyStride);
}

void canny3x3(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst, uint32_t dstStride,
              uint32_t low, uint32_t high) {
  // Null planes make forEachPlane skip both writes, so the stride of 0 is never used.
  canny3x3WithGradients(src, width, height, srcStride, dst, dstStride, nullptr, nullptr, 0, low, high);
}

void sobelMagnitude(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
                    uint32_t dstStride) {
  const Gradients<int16_t> gradients(Image(src, width, height, srcStride));
  // Adds absolute values instead of taking a root of squares: gradients of 200 and -100 give 300,
  // which is stored as 255.
  const auto magnitude = [](int dx, int dy) { return saturate<uint8_t>(std::abs(dx) + std::abs(dy)); };
  mapPixels(Image(dst, width, height, dstStride), magnitude, gradients.dx, gradients.dy);
}

template <int N>
void sobelPlanes(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, int16_t* dx, int16_t* dy,
                 uint32_t dxyStride, BorderType borderType, uint8_t borderValue) {
  const Image in(src, width, height, srcStride);
  const Border border(borderType, borderValue);
  // Each plane is filtered from the source on its own, so a caller may pass null for one and still
  // get the other.
  forEachPlane(dx, dy, width, height, dxyStride,
               [&](Axis axis, Image<int16_t> plane) { sobel<N>(in, axis, plane, border); });
}

}  // namespace

ORV_KERNEL(orvFilterCannyu8, canny);
ORV_KERNEL(orvFilterCanny3x3u8_v2, canny3x3);
ORV_KERNEL(orvFilterCanny3x3u8_v3, canny3x3WithGradients);

ORV_KERNEL(orvFilterSobel3x3u8_v2, sobelMagnitude);
ORV_KERNEL(orvFilterSobel3x3u8s16, sobelPlanes<3>);
ORV_KERNEL(orvFilterSobel5x5u8s16, sobelPlanes<5>);
ORV_KERNEL(orvFilterSobel7x7u8s16, sobelPlanes<7>);

}  // namespace orv
