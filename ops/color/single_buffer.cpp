/*
 * Checks and runs conversions whose whole YCbCr source lies in one buffer, so its size is the sum
 * of the parts inside it.
 */
#include "kernels/color/single_buffer.h"

#include "frame/wrapper.h"
#include "ops/color/formats.h"

namespace orv {
namespace {

Status fromBlocks(const Wrapper& w, BlockKernel* kernel, uint32_t across, uint32_t down, In<uint8_t> src,
                  uint32_t width, uint32_t height, InOut<uint8_t> dst) {
  // A unit covers 8 * across by 8 * down pixels, and partial units at the edges count in full.
  // With 2 and 2, a 100 by 50 image has 7 * 4 = 28 units.
  const Count units = divideUp(width, 8 * across) * divideUp(height, 8 * down);
  if (anyNull(src, dst)) return w.badArgument();
  // A unit holds across * down luma blocks and two chroma blocks of 64 bytes: 28 units of six
  // blocks take 10752 bytes.
  if (!holds(src, units * (across * down + 2) * 64)) return w.badArgument();
  if (!holds(packed(dst, k888, width, height, 0))) return w.badArgument();
  return w.run([&] { kernel(src.data, width, height, dst.data); });
}

Status fromYuv420(const Wrapper& w, Yuv420Kernel* kernel, In<uint8_t> yuv420, uint32_t width, uint32_t height,
                  InOut<uint32_t> rgb565) {
  const Count pixels = Count(width) * height;
  if (anyNull(yuv420, rgb565)) return w.badArgument();
  if (!holds(yuv420, pixels * 3 / 2)) return w.badArgument();
  // Each uint32_t holds two 16-bit pixels. A 640 by 480 image reads 460800 bytes and needs 153600
  // elements here.
  if (!holds(rgb565, pixels / 2)) return w.badArgument();
  return w.run([&] { kernel(yuv420.data, width, height, rgb565.data); });
}

Status fromYCrCb420(const Wrapper& w, YCrCb420Kernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                    uint32_t srcYStride, uint32_t srcCStride, InOut<uint32_t> dst, uint32_t dstStride) {
  const Plane luma = plane(src, srcWidth, srcHeight, srcYStride);
  // The chroma pairs follow the luma in src. A chroma stride of 0 falls back to the image width.
  const Plane pairs = plane(src, srcWidth / 2 * 2, srcHeight / 2, srcCStride ? srcCStride : srcWidth);
  if (anyNull(src, dst)) return w.badArgument();
  // The buffer must pass both measures of the chroma part, padded and reach, each added to the
  // full padded luma.
  if (!holds(luma, luma.padded() + pairs.padded()) || !holds(src, luma.padded() + pairs.reach()))
    return w.badArgument();
  if (!holds(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcYStride, srcCStride, dst.data, dstStride); });
}

}  // namespace

// The last two numbers are across and down, the luma blocks per unit in each direction.
ORV_WRAP(orvColorYCrCbH1V1toRGB888u8Z, Method, fromBlocks, orvColorYCrCbH1V1toRGB888u8, 1, 1);
ORV_WRAP(orvColorYCrCbH1V2toRGB888u8Z, Method, fromBlocks, orvColorYCrCbH1V2toRGB888u8, 1, 2);
ORV_WRAP(orvColorYCrCbH2V1toRGB888u8Z, Method, fromBlocks, orvColorYCrCbH2V1toRGB888u8, 2, 1);
ORV_WRAP(orvColorYCrCbH2V2toRGB888u8Z, Method, fromBlocks, orvColorYCrCbH2V2toRGB888u8, 2, 2);
ORV_WRAP(orvColorYUV420toRGB565u8Z, Method, fromYuv420, orvColorYUV420toRGB565u8);
ORV_WRAP(orvColorYCrCb420PseudoPlanarToRGB8888u8Z, Method, fromYCrCb420, orvColorYCrCb420PseudoPlanarToRGB8888u8);

}  // namespace orv
