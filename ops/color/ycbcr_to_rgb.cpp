/*
 * Checks and runs the kernels that turn YCbCr images into packed RGB, for three chroma
 * subsamplings and three output formats. planarToRgb takes Cb and Cr as separate planes, and
 * pairsToRgb takes them interleaved in one. Both reject null buffers first, then test each source
 * plane against YCbCrRules and the destination against its packed format, and call the kernel
 * inside w.run only when every test has passed.
 */
#include "kernels/color/ycbcr_to_rgb.h"

#include "frame/wrapper.h"
#include "ops/color/formats.h"

namespace orv {
namespace {

// The kernel is not told `from` or `to`; they serve only the size checks. A wrapper must therefore
// name the formats that its kernel really reads and writes, or the checks would measure the wrong
// sizes.
Status planarToRgb(const Wrapper& w, PlanarToRgbKernel* kernel, Subsampling from, PackedFormat to, In<uint8_t> srcY,
                   In<uint8_t> srcCb, In<uint8_t> srcCr, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride,
                   uint32_t srcCbStride, uint32_t srcCrStride, InOut<uint8_t> dst, uint32_t dstStride) {
  const YCbCrRules in{from, srcWidth, srcHeight};
  if (anyNull(srcY, srcCb, srcCr, dst)) return w.badArgument();
  if (!in.holdsY(srcY, srcYStride)) return w.badArgument();
  // Each chroma plane has its own stride, so Cb and Cr are tested one by one. With k420 a 640x480
  // image has 320x240 samples in each of them.
  if (!in.holdsChroma(srcCb, srcCbStride)) return w.badArgument();
  if (!in.holdsChroma(srcCr, srcCrStride)) return w.badArgument();
  // The destination has the source's width and height, and only its bytes per pixel differ: a row
  // of 640 pixels takes 1280 bytes in k565, 1920 in k888 and 2560 in k8888.
  if (!holds(packed(dst, to, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] {
    kernel(srcY.data, srcCb.data, srcCr.data, srcWidth, srcHeight, srcYStride, srcCbStride, srcCrStride, dst.data,
           dstStride);
  });
}

Status pairsToRgb(const Wrapper& w, PairsToRgbKernel* kernel, Subsampling from, PackedFormat to, In<uint8_t> srcY,
                  In<uint8_t> srcC, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCStride,
                  InOut<uint8_t> dst, uint32_t dstStride) {
  const YCbCrRules in{from, srcWidth, srcHeight};
  if (anyNull(srcY, srcC, dst)) return w.badArgument();
  if (!in.holdsY(srcY, srcYStride)) return w.badArgument();
  // One buffer carries both chroma values, so a row needs twice the bytes of a single chroma
  // plane: with k420 and a width of 640, 320 pairs take 640 bytes.
  if (!in.holdsPairs(srcC, srcCStride)) return w.badArgument();
  if (!holds(packed(dst, to, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(srcY.data, srcC.data, srcWidth, srcHeight, srcYStride, srcCStride, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvColorYCbCr444PlanarToRGB565u8Z, MethodWithC, planarToRgb, orvColorYCbCr444PlanarToRGB565u8, k444, k565);
ORV_WRAP(orvColorYCbCr444PlanarToRGB888u8Z, MethodWithC, planarToRgb, orvColorYCbCr444PlanarToRGB888u8, k444, k888);
ORV_WRAP(orvColorYCbCr444PlanarToRGBA8888u8Z, MethodWithC, planarToRgb, orvColorYCbCr444PlanarToRGBA8888u8, k444,
         k8888);
ORV_WRAP(orvColorYCbCr422PlanarToRGB565u8Z, MethodWithC, planarToRgb, orvColorYCbCr422PlanarToRGB565u8, k422, k565);
ORV_WRAP(orvColorYCbCr422PlanarToRGB888u8Z, MethodWithC, planarToRgb, orvColorYCbCr422PlanarToRGB888u8, k422, k888);
ORV_WRAP(orvColorYCbCr422PlanarToRGBA8888u8Z, MethodWithC, planarToRgb, orvColorYCbCr422PlanarToRGBA8888u8, k422,
         k8888);
ORV_WRAP(orvColorYCbCr420PlanarToRGB565u8Z, MethodWithC, planarToRgb, orvColorYCbCr420PlanarToRGB565u8, k420, k565);
ORV_WRAP(orvColorYCbCr420PlanarToRGB888u8Z, MethodWithC, planarToRgb, orvColorYCbCr420PlanarToRGB888u8, k420, k888);
ORV_WRAP(orvColorYCbCr420PlanarToRGBA8888u8Z, MethodWithC, planarToRgb, orvColorYCbCr420PlanarToRGBA8888u8, k420,
         k8888);

ORV_WRAP(orvColorYCbCr444PseudoPlanarToRGB565u8Z, MethodWithC, pairsToRgb, orvColorYCbCr444PseudoPlanarToRGB565u8, k444,
         k565);
ORV_WRAP(orvColorYCbCr444PseudoPlanarToRGB888u8Z, MethodWithC, pairsToRgb, orvColorYCbCr444PseudoPlanarToRGB888u8, k444,
         k888);
ORV_WRAP(orvColorYCbCr444PseudoPlanarToRGBA8888u8Z, MethodWithC, pairsToRgb, orvColorYCbCr444PseudoPlanarToRGBA8888u8,
         k444, k8888);
ORV_WRAP(orvColorYCbCr422PseudoPlanarToRGB565u8Z, MethodWithC, pairsToRgb, orvColorYCbCr422PseudoPlanarToRGB565u8, k422,
         k565);
ORV_WRAP(orvColorYCbCr422PseudoPlanarToRGB888u8Z, MethodWithC, pairsToRgb, orvColorYCbCr422PseudoPlanarToRGB888u8, k422,
         k888);
ORV_WRAP(orvColorYCbCr422PseudoPlanarToRGBA8888u8Z, MethodWithC, pairsToRgb, orvColorYCbCr422PseudoPlanarToRGBA8888u8,
         k422, k8888);
ORV_WRAP(orvColorYCbCr420PseudoPlanarToRGB565u8Z, MethodWithC, pairsToRgb, orvColorYCbCr420PseudoPlanarToRGB565u8, k420,
         k565);
ORV_WRAP(orvColorYCbCr420PseudoPlanarToRGB888u8Z, MethodWithC, pairsToRgb, orvColorYCbCr420PseudoPlanarToRGB888u8, k420,
         k888);
ORV_WRAP(orvColorYCbCr420PseudoPlanarToRGBA8888u8Z, MethodWithC, pairsToRgb, orvColorYCbCr420PseudoPlanarToRGBA8888u8,
         k420, k8888);

}  // namespace orv
