/*
 * Converts YCbCr images that lie in one buffer to RGB. The caller gives no chroma pointers, so the
 * arithmetic here fixes where each channel starts. Each function wraps that in a source of
 * full-resolution rows and leaves the loop to convert.
 */
#include "kernels/color/single_buffer.h"

#include "host/kernels/color/ycbcr.h"

namespace orv {
namespace {

// A unit is its 8 by 8 luma blocks, then one block of Cr and one of Cb: 6 * 64 = 384 bytes for 2
// by 2. Units cut by the image's edge still take their full size in the buffer.
template <int kAcross, int kDown>
struct BlockImage {
  static constexpr int kBlockBytes = 64, kLumaBlocks = kAcross * kDown, kUnitBytes = (kLumaBlocks + 2) * kBlockBytes;
  const uint8_t* units;

  void read(int y, const ChannelRows& row) const {
    const size_t unitsInRow = (row.width() - 1) / (8 * kAcross) + 1;
    const uint8_t* unit = units + y / (8 * kDown) * unitsInRow * kUnitBytes;
    const int top = y % (8 * kDown);
    for (int left = 0; left < row.width(); left += 8 * kAcross, unit += kUnitBytes) {
      // In a 2 by 2 unit, pixel (9, 10) has its luma at 128 + 16 + 64 + 1 = 209, its Cr at 256 +
      // 40 + 4 = 300 and its Cb at 364.
      const uint8_t* luma = unit + top / 8 * kAcross * kBlockBytes + top % 8 * 8;
      const uint8_t* cr = unit + kLumaBlocks * kBlockBytes + top / kDown * 8;
      uint8_t *outY = row[0] + left, *outCb = row[1] + left, *outCr = row[2] + left;
      for (int x = 0, end = std::min(8 * kAcross, row.width() - left); x < end; ++x) {
        outY[x] = luma[x / 8 * kBlockBytes + x % 8];
        outCr[x] = cr[x / kAcross];
        outCb[x] = cr[x / kAcross + kBlockBytes];
      }
    }
  }
};

template <int kAcross, int kDown>
void fromBlocks(const uint8_t* src, uint32_t width, uint32_t height, uint8_t* dst) {
  convert(BlockImage<kAcross, kDown>{src}, rgbImage<Rgb888>(dst, width, height, 0));
}

void fromYuv420(const uint8_t* src, uint32_t width, uint32_t height, uint32_t* dst) {
  const Image luma(src, width, height);
  const uint32_t columns = width / 2, rows = height / 2;
  // Cb follows luma and Cr follows Cb: a 4 by 4 image has them at 16 and 20.
  const YCbCrImage<Chroma420, 1, const uint8_t> in{
      luma, {src, luma.area(), columns, rows, 0}, {src, luma.area() + columns * rows, columns, rows, 0}};
  const ScratchImage<uint8_t> pixels(2 * width, height);
  convert(in, RgbImage<Rgb565, uint8_t>{pixels});
  // Counts whole words of two pixels, and relies on the scratch rows lying end to end.
  std::memcpy(dst, pixels.row(0), luma.area() / 2 * sizeof *dst);
}

void fromYCrCb420(const uint8_t* src, uint32_t width, uint32_t height, uint32_t yStride, uint32_t pairsStride,
                  uint32_t* dst, uint32_t dstStride) {
  // Pairs start after the last full luma stride. Cr leads each pair, hence the extra byte for Cb
  // below.
  const uint64_t pairs = uint64_t{yStride ? yStride : width} * height;
  const uint32_t columns = width / 2, rows = height / 2, pitch = pairsStride ? pairsStride : width;
  const YCbCrImage<Chroma420, 2, const uint8_t> in{
      {src, width, height, yStride}, {src, pairs + 1, columns, rows, pitch}, {src, pairs, columns, rows, pitch}};
  convert(in, rgbImage<Rgba8888>(reinterpret_cast<uint8_t*>(dst), width, height, dstStride));
}

}  // namespace

ORV_KERNEL(orvColorYCrCbH1V1toRGB888u8, fromBlocks<1, 1>);
ORV_KERNEL(orvColorYCrCbH1V2toRGB888u8, fromBlocks<1, 2>);
ORV_KERNEL(orvColorYCrCbH2V1toRGB888u8, fromBlocks<2, 1>);
ORV_KERNEL(orvColorYCrCbH2V2toRGB888u8, fromBlocks<2, 2>);
ORV_KERNEL(orvColorYUV420toRGB565u8, fromYuv420);
ORV_KERNEL(orvColorYCrCb420PseudoPlanarToRGB8888u8, fromYCrCb420);

}  // namespace orv
