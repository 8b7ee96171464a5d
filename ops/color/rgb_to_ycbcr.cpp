/*
 * Checks and runs the conversions from packed RGB to YCbCr. The source is measured by its bytes
 * per pixel, the outputs by the chroma sampling, and the kernel runs only when all planes fit. One
 * body writes Cb and Cr to separate planes, the other to a single plane of pairs. The ORV_WRAP
 * entries choose the body, the packed format and the sampling, so a further format or sampling
 * needs an entry and not another body.
 */
#include "kernels/color/rgb_to_ycbcr.h"

#include "frame/wrapper.h"
#include "ops/color/formats.h"

namespace orv {
namespace {

// The image size is that of the source, and the chroma sizes are derived from it; the caller
// passes no separate size for the outputs.
Status rgbToPlanar(const Wrapper& w, RgbToPlanarKernel* kernel, PackedFormat from, Subsampling to, In<uint8_t> src,
                   uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dstY, InOut<uint8_t> dstCb,
                   InOut<uint8_t> dstCr, uint32_t dstYStride, uint32_t dstCbStride, uint32_t dstCrStride) {
  const YCbCrRules out{to, srcWidth, srcHeight};
  if (anyNull(src, dstY, dstCb, dstCr)) return w.badArgument();
  // The packed format scales the row: at width 640, k565 needs 1280 bytes, k888 1920 and k8888
  // 2560.
  if (!holds(packed(src, from, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!out.holdsY(dstY, dstYStride)) return w.badArgument();
  // The chroma planes shrink with the sampling. A 640 by 480 image has 640 samples per chroma row
  // under k444 and 320 under k422 or k420Spare.
  if (!out.holdsChroma(dstCb, dstCbStride)) return w.badArgument();
  if (!out.holdsChroma(dstCr, dstCrStride)) return w.badArgument();
  return w.run([&] {
    kernel(src.data, srcWidth, srcHeight, srcStride, dstY.data, dstCb.data, dstCr.data, dstYStride, dstCbStride,
           dstCrStride);
  });
}

// Differs from rgbToPlanar in the chroma output alone, where one buffer and one stride take the
// place of two.
Status rgbToPairs(const Wrapper& w, RgbToPairsKernel* kernel, PackedFormat from, Subsampling to, In<uint8_t> src,
                  uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dstY, InOut<uint8_t> dstC,
                  uint32_t dstYStride, uint32_t dstCStride) {
  const YCbCrRules out{to, srcWidth, srcHeight};
  if (anyNull(src, dstY, dstC)) return w.badArgument();
  if (!holds(packed(src, from, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!out.holdsY(dstY, dstYStride)) return w.badArgument();
  // Under k444 a pair row is twice the image width, and under the subsampled forms it is the width
  // rounded down to an even number.
  if (!out.holdsPairs(dstC, dstCStride)) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, dstY.data, dstC.data, dstYStride, dstCStride); });
}

}  // namespace

// The packed format comes before the sampling, in the order of the body's from and to parameters.
ORV_WRAP(orvColorRGB565ToYCbCr444Planaru8Z, MethodWithC, rgbToPlanar, orvColorRGB565ToYCbCr444Planaru8, k565, k444);
ORV_WRAP(orvColorRGB565ToYCbCr422Planaru8Z, MethodWithC, rgbToPlanar, orvColorRGB565ToYCbCr422Planaru8, k565, k422);
// The 4:2:0 entries use k420Spare, so at an even height they ask for half a chroma row beyond the
// rows themselves.
ORV_WRAP(orvColorRGB565ToYCbCr420Planaru8Z, MethodWithC, rgbToPlanar, orvColorRGB565ToYCbCr420Planaru8, k565,
         k420Spare);
ORV_WRAP(orvColorRGB888ToYCbCr444Planaru8Z, MethodWithC, rgbToPlanar, orvColorRGB888ToYCbCr444Planaru8, k888, k444);
ORV_WRAP(orvColorRGB888ToYCbCr422Planaru8Z, MethodWithC, rgbToPlanar, orvColorRGB888ToYCbCr422Planaru8, k888, k422);
ORV_WRAP(orvColorRGB888ToYCbCr420Planaru8Z, MethodWithC, rgbToPlanar, orvColorRGB888ToYCbCr420Planaru8, k888,
         k420Spare);
ORV_WRAP(orvColorRGBA8888ToYCbCr444Planaru8Z, MethodWithC, rgbToPlanar, orvColorRGBA8888ToYCbCr444Planaru8, k8888,
         k444);
ORV_WRAP(orvColorRGBA8888ToYCbCr422Planaru8Z, MethodWithC, rgbToPlanar, orvColorRGBA8888ToYCbCr422Planaru8, k8888,
         k422);
ORV_WRAP(orvColorRGBA8888ToYCbCr420Planaru8Z, MethodWithC, rgbToPlanar, orvColorRGBA8888ToYCbCr420Planaru8, k8888,
         k420Spare);

// The same nine combinations of format and sampling as above, with the chroma written as pairs.
ORV_WRAP(orvColorRGB565ToYCbCr444PseudoPlanaru8Z, MethodWithC, rgbToPairs, orvColorRGB565ToYCbCr444PseudoPlanaru8, k565,
         k444);
ORV_WRAP(orvColorRGB565ToYCbCr422PseudoPlanaru8Z, MethodWithC, rgbToPairs, orvColorRGB565ToYCbCr422PseudoPlanaru8, k565,
         k422);
ORV_WRAP(orvColorRGB565ToYCbCr420PseudoPlanaru8Z, MethodWithC, rgbToPairs, orvColorRGB565ToYCbCr420PseudoPlanaru8, k565,
         k420Spare);
ORV_WRAP(orvColorRGB888ToYCbCr444PseudoPlanaru8Z, MethodWithC, rgbToPairs, orvColorRGB888ToYCbCr444PseudoPlanaru8, k888,
         k444);
ORV_WRAP(orvColorRGB888ToYCbCr422PseudoPlanaru8Z, MethodWithC, rgbToPairs, orvColorRGB888ToYCbCr422PseudoPlanaru8, k888,
         k422);
ORV_WRAP(orvColorRGB888ToYCbCr420PseudoPlanaru8Z, MethodWithC, rgbToPairs, orvColorRGB888ToYCbCr420PseudoPlanaru8, k888,
         k420Spare);
ORV_WRAP(orvColorRGBA8888ToYCbCr444PseudoPlanaru8Z, MethodWithC, rgbToPairs, orvColorRGBA8888ToYCbCr444PseudoPlanaru8,
         k8888, k444);
ORV_WRAP(orvColorRGBA8888ToYCbCr422PseudoPlanaru8Z, MethodWithC, rgbToPairs, orvColorRGBA8888ToYCbCr422PseudoPlanaru8,
         k8888, k422);
ORV_WRAP(orvColorRGBA8888ToYCbCr420PseudoPlanaru8Z, MethodWithC, rgbToPairs, orvColorRGBA8888ToYCbCr420PseudoPlanaru8,
         k8888, k420Spare);

}  // namespace orv
