#include "kernels/color/repack.h"

#include "frame/wrapper.h"
#include "ops/color/formats.h"

namespace orv {
namespace {

Status repack(const Wrapper& w, RepackKernel* kernel, PackedFormat from, PackedFormat to, In<uint8_t> src,
              uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holds(packed(src, from, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(packed(dst, to, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvColorRGB565ToRGB888u8Z, MethodWithC, repack, orvColorRGB565ToRGB888u8, k565, k888);
ORV_WRAP(orvColorRGB565ToRGBA8888u8Z, MethodWithC, repack, orvColorRGB565ToRGBA8888u8, k565, k8888);
ORV_WRAP(orvColorRGB565ToBGR565u8Z, MethodWithC, repack, orvColorRGB565ToBGR565u8, k565, k565);
ORV_WRAP(orvColorRGB565ToBGR888u8Z, MethodWithC, repack, orvColorRGB565ToBGR888u8, k565, k888);
ORV_WRAP(orvColorRGB565ToBGRA8888u8Z, MethodWithC, repack, orvColorRGB565ToBGRA8888u8, k565, k8888);
ORV_WRAP(orvColorRGB888ToRGB565u8Z, MethodWithC, repack, orvColorRGB888ToRGB565u8, k888, k565);
ORV_WRAP(orvColorRGB888ToRGBA8888u8Z, MethodWithC, repack, orvColorRGB888ToRGBA8888u8, k888, k8888);
ORV_WRAP(orvColorRGB888ToBGR565u8Z, MethodWithC, repack, orvColorRGB888ToBGR565u8, k888, k565);
ORV_WRAP(orvColorRGB888ToBGR888u8Z, MethodWithC, repack, orvColorRGB888ToBGR888u8, k888, k888);
ORV_WRAP(orvColorRGB888ToBGRA8888u8Z, MethodWithC, repack, orvColorRGB888ToBGRA8888u8, k888, k8888);
ORV_WRAP(orvColorRGBA8888ToRGB565u8Z, MethodWithC, repack, orvColorRGBA8888ToRGB565u8, k8888, k565);
ORV_WRAP(orvColorRGBA8888ToRGB888u8Z, MethodWithC, repack, orvColorRGBA8888ToRGB888u8, k8888, k888);
ORV_WRAP(orvColorRGBA8888ToBGR565u8Z, MethodWithC, repack, orvColorRGBA8888ToBGR565u8, k8888, k565);
ORV_WRAP(orvColorRGBA8888ToBGR888u8Z, MethodWithC, repack, orvColorRGBA8888ToBGR888u8, k8888, k888);
ORV_WRAP(orvColorRGBA8888ToBGRA8888u8Z, MethodWithC, repack, orvColorRGBA8888ToBGRA8888u8, k8888, k8888);

}  // namespace orv
