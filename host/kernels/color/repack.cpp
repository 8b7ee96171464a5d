/*
 * Binds kernels that repack RGB pixels to instances of convertPixels, which loads each pixel as an
 * 8-bit Color and stores it at once in the other layout.
 */
#include "kernels/color/repack.h"

#include "host/kernels/color/pixels.h"

namespace orv {

ORV_KERNEL(orvColorRGB565ToRGB888u8, convertPixels<Rgb565, Rgb888>);
// A source without alpha loads as 255, so the added fourth byte makes every pixel opaque.
ORV_KERNEL(orvColorRGB565ToRGBA8888u8, convertPixels<Rgb565, Rgba8888>);
// The detour through 8 bits loses nothing: a 5-bit 1 widens to 8, which narrows to 1 again.
ORV_KERNEL(orvColorRGB565ToBGR565u8, convertPixels<Rgb565, Bgr565>);
ORV_KERNEL(orvColorRGB565ToBGR888u8, convertPixels<Rgb565, Bgr888>);
ORV_KERNEL(orvColorRGB565ToBGRA8888u8, convertPixels<Rgb565, Bgra8888>);
ORV_KERNEL(orvColorRGB888ToRGB565u8, convertPixels<Rgb888, Rgb565>);
ORV_KERNEL(orvColorRGB888ToRGBA8888u8, convertPixels<Rgb888, Rgba8888>);
ORV_KERNEL(orvColorRGB888ToBGR565u8, convertPixels<Rgb888, Bgr565>);
ORV_KERNEL(orvColorRGB888ToBGR888u8, convertPixels<Rgb888, Bgr888>);
ORV_KERNEL(orvColorRGB888ToBGRA8888u8, convertPixels<Rgb888, Bgra8888>);
ORV_KERNEL(orvColorRGBA8888ToRGB565u8, convertPixels<Rgba8888, Rgb565>);
ORV_KERNEL(orvColorRGBA8888ToRGB888u8, convertPixels<Rgba8888, Rgb888>);
ORV_KERNEL(orvColorRGBA8888ToBGR565u8, convertPixels<Rgba8888, Bgr565>);
ORV_KERNEL(orvColorRGBA8888ToBGR888u8, convertPixels<Rgba8888, Bgr888>);
ORV_KERNEL(orvColorRGBA8888ToBGRA8888u8, convertPixels<Rgba8888, Bgra8888>);

}  // namespace orv
