/*
 * Checks and runs the operations that split, merge, swap and pick out the channels of byte images.
 * The bodies describe each buffer as a plane, compare it with the shared width and height, and
 * reach the kernel through w.run. The combine functions bind their kernel arguments in a closure
 * and leave the checking to one variadic body, while extract looks up its size rules in a table
 * indexed by format. Combine and extract also report through funcResult, which they set to a
 * failure before checking anything.
 */
#include "kernels/color/channels.h"

#include "ops/color/repack.h"

namespace orv {
namespace {

Status deinterleave(const Wrapper& w, DeinterleaveKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                    uint32_t srcStride, InOut<uint8_t> dst0, uint32_t dst0Stride, InOut<uint8_t> dst1,
                    uint32_t dst1Stride) {
  if (anyNull(src, dst0, dst1)) return w.badArgument();
  // The source carries two bytes per pixel, so a width of 640 gives rows of 1280 bytes, and the
  // two outputs get 640 each.
  if (!holdsExactly(plane(src, Count(width) * 2, height, srcStride))) return w.badArgument();
  if (!holdsExactly(plane(dst0, width, height, dst0Stride))) return w.badArgument();
  if (!holdsExactly(plane(dst1, width, height, dst1Stride))) return w.badArgument();
  return w.run([&] { kernel(src.data, width, height, srcStride, dst0.data, dst0Stride, dst1.data, dst1Stride); });
}

Status interleave(const Wrapper& w, InterleaveKernel* kernel, In<uint8_t> src0, In<uint8_t> src1, uint32_t width,
                  uint32_t height, uint32_t src0Stride, uint32_t src1Stride, InOut<uint8_t> dst, uint32_t dstStride) {
  const Plane first = plane(src0, width, height, src0Stride), second = plane(src1, width, height, src1Stride);
  const Plane out = plane(dst, Count(width) * 2, height, dstStride);
  if (anyNull(src0, src1, dst)) return w.badArgument();
  // A plane with a padded size of zero is turned away before the buffers are measured, so the
  // kernel is not run for it.
  if (first.padded() == 0) return w.badArgument();
  if (second.padded() == 0) return w.badArgument();
  if (out.padded() == 0) return w.badArgument();
  if (!holds(first, second, out)) return w.badArgument();
  return w.run([&] { kernel(src0.data, src1.data, width, height, src0Stride, src1Stride, dst.data, dstStride); });
}

// Keeps a buffer together with its stride, so that combine can take any number of sources as one
// parameter pack and pair them correctly.
struct Source {
  In<uint8_t> buffer;
  uint32_t stride;
};

// The sources serve the size checks alone, since kernelCall already has its arguments bound. After
// a refusal funcResult still says KernelBadArgument; otherwise the kernel's own result replaces
// it.
Status combine(const Wrapper& w, auto kernelCall, uint32_t width, uint32_t height, InOut<uint8_t> dst,
               uint32_t dstStride, uint32_t* funcResult, std::same_as<Source> auto... sources) {
  *funcResult = KernelBadArgument;
  // The output row has one byte per source for each pixel, so three sources of width 640 make rows
  // of 1920 bytes.
  const Plane out = plane(dst, Count(width) * sizeof...(sources), height, dstStride);
  if (!wellFormed(plane(sources.buffer, width, height, sources.stride)..., out)) return w.badParameter();
  if (!holds(plane(sources.buffer, width, height, sources.stride)..., out)) return w.badParameter();
  return w.run([&] { *funcResult = kernelCall(); });
}

Status combine2(const Wrapper& w, Combine2Kernel* kernel, In<uint8_t> src1, uint32_t width, uint32_t height,
                uint32_t src1Stride, In<uint8_t> src2, uint32_t src2Stride, InOut<uint8_t> dst, uint32_t dstStride,
                uint32_t* funcResult) {
  // Captures the parameters by reference, so the closure must not be kept beyond this call.
  const auto call = [&] {
    return kernel(src1.data, width, height, src1Stride, src2.data, src2Stride, dst.data, dstStride);
  };
  return combine(w, call, width, height, dst, dstStride, funcResult, Source{src1, src1Stride},
                 Source{src2, src2Stride});
}

Status combine3(const Wrapper& w, Combine3Kernel* kernel, In<uint8_t> src1, uint32_t width, uint32_t height,
                uint32_t src1Stride, In<uint8_t> src2, uint32_t src2Stride, In<uint8_t> src3, uint32_t src3Stride,
                InOut<uint8_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  const auto call = [&] {
    return kernel(src1.data, width, height, src1Stride, src2.data, src2Stride, src3.data, src3Stride, dst.data,
                  dstStride);
  };
  // The number of Source arguments also sets the width of the output row. Dropping one would leave
  // its plane unchecked and shrink the size asked of dst.
  return combine(w, call, width, height, dst, dstStride, funcResult, Source{src1, src1Stride}, Source{src2, src2Stride},
                 Source{src3, src3Stride});
}

Status combine4(const Wrapper& w, Combine4Kernel* kernel, In<uint8_t> src1, uint32_t width, uint32_t height,
                uint32_t src1Stride, In<uint8_t> src2, uint32_t src2Stride, In<uint8_t> src3, uint32_t src3Stride,
                In<uint8_t> src4, uint32_t src4Stride, InOut<uint8_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  const auto call = [&] {
    return kernel(src1.data, width, height, src1Stride, src2.data, src2Stride, src3.data, src3Stride, src4.data,
                  src4Stride, dst.data, dstStride);
  };
  return combine(w, call, width, height, dst, dstStride, funcResult, Source{src1, src1Stride}, Source{src2, src2Stride},
                 Source{src3, src3Stride}, Source{src4, src4Stride});
}

// What channel extraction asks for each `ImageFormat`. Sets of channels have a bit for each `Channel`.
struct ExtractionRule {
  // Channels that come out as wide as the image.
  uint32_t fullWidthChannels;
  // Channels that come out at half the image width, rounded down.
  uint32_t halfWidthChannels;
  uint32_t leastStride;  // Of the second and third planes, in half widths.
  uint32_t rowsDivisor;  // The height over their rows.
};
// Bit n stands for channel n. kLuma has bits 0 and 8, kChroma has bits 1, 2, 9 and 10, so channel
// 9 is found through kChroma.
constexpr uint32_t kRgb = 0b0111'0111, kRgba = 0b1111'1111, kLuma = 0b001'0000'0001, kChroma = 0b110'0000'0110;
// Indexed by the format number, so the order of the entries must follow the values of ImageFormat.
constexpr ExtractionRule kExtractionRules[] = {
    {kRgb, 0, 6, 1},        {kRgba, 0, 8, 1},       {kLuma, kChroma, 2, 2}, {kLuma, kChroma, 2, 2},
    {kLuma, kChroma, 4, 1}, {kLuma, kChroma, 4, 1}, {kLuma, kChroma, 1, 2}, {kLuma | kChroma, 0, 2, 1},
};

Status extract(const Wrapper& w, ExtractKernel* kernel, In<uint8_t> src1, uint32_t width, uint32_t height,
               uint32_t src1Stride, In<uint8_t> src2, uint32_t src2Stride, In<uint8_t> src3, uint32_t src3Stride,
               uint32_t srcChannel, uint32_t srcFormat, InOut<uint8_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  // Only the low byte of either number counts: 0x102 is handled as 2. The log message below still
  // shows the full values.
  const uint32_t format = srcFormat & 0xFF, channel = srcChannel & 0xFF;
  // An unknown format gets a rule of zeros. Its channel sets are empty, so the next test refuses
  // it before its rowsDivisor of 0 can be used for a division.
  const ExtractionRule rule = format < std::size(kExtractionRules) ? kExtractionRules[format] : ExtractionRule{};
  // Shifting a 32-bit value by 32 or more is undefined, so larger channel numbers get no bit and
  // are refused with the unknown ones.
  const uint32_t bit = channel < 32 ? 1u << channel : 0;
  if (!(bit & (rule.fullWidthChannels | rule.halfWidthChannels))) {
    logPlain(LogLevel::Information, __LINE__, "Color Format = %d, srcChannel = %d :: No such color format", srcFormat,
             srcChannel);
    return w.badParameter();
  }

  const Plane in = plane(src1, width, height, src1Stride);
  const Plane out = plane(dst, bit & rule.halfWidthChannels ? width / 2 : width, height, dstStride);
  // Measures the second or third plane. With height 480 and a rowsDivisor of 2 it has 240 rows,
  // and with width 640 a leastStride of 1 asks for a stride of at least 320, a leastStride of 4
  // for 1280. A stride of 0 is exempt from that minimum.
  const auto holdsFurther = [&](In<uint8_t> src, uint32_t stride) {
    return holds(src, plane(src, width, height / rule.rowsDivisor, stride).padded()) &&
           (stride == 0 || stride >= Count(width) * rule.leastStride / 2);
  };
  if (!wellFormed(in) || anyNull(dst) || !out.strideHoldsRow()) return w.badParameter();
  if (!holds(in, out)) return w.badParameter();
  // The second and third planes may be null, in which case they are not measured and the kernel
  // receives the null pointer.
  if (src2.data && !holdsFurther(src2, src2Stride)) return w.badParameter();
  if (src3.data && !holdsFurther(src3, src3Stride)) return w.badParameter();
  return w.run([&] {
    *funcResult = kernel(src1.data, width, height, src1Stride, src2.data, src2Stride, src3.data, src3Stride,
                         Channel(channel), ImageFormat(format), dst.data, dstStride);
  });
}

}  // namespace

ORV_WRAP(orvDeinterleaveu8Z, MethodWithC, deinterleave, orvDeinterleaveu8);
ORV_WRAP(orvInterleaveu8Z, MethodWithC, interleave, orvInterleaveu8);
// With kGray on both sides the width counts single bytes, not pairs: a width of 640 means 640
// bytes per row.
ORV_WRAP(orvColorCbCrSwapu8Z, Method, repack, orvColorCbCrSwapu8, kGray, kGray);
ORV_WRAP(orvChannelCombine2Planesu8Z, Kernel, combine2, orvChannelCombine2Planesu8);
ORV_WRAP(orvChannelCombine3Planesu8Z, Kernel, combine3, orvChannelCombine3Planesu8);
ORV_WRAP(orvChannelCombine4Planesu8Z, Kernel, combine4, orvChannelCombine4Planesu8);
ORV_WRAP(orvChannelExtractu8Z, Kernel, extract, orvChannelExtractu8);

}  // namespace orv
