/*
 * Binds the conversions between packed RGB formats to the single body repack, which checks both
 * images and runs the kernel. The two formats at the end of an entry are the source and then the
 * destination, and they reach repack between the kernel and the caller's arguments. They matter
 * only for sizes.
 */
#include "ops/color/repack.h"

#include "kernels/color/repack.h"

namespace orv {

// At width 100 this asks for source rows of 200 bytes and destination rows of 300.
ORV_WRAP(orvColorRGB565ToRGB888u8Z, MethodWithC, repack, orvColorRGB565ToRGB888u8, k565, k888);
ORV_WRAP(orvColorRGB565ToRGBA8888u8Z, MethodWithC, repack, orvColorRGB565ToRGBA8888u8, k565, k8888);
// Swapping the channel order keeps the pixel size, so both sides name the same format.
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
