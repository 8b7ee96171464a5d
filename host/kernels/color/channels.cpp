/*
 * Joins, splits, swaps and extracts 8-bit channels. Planes are joined by viewing the destination
 * as array pixels and mapping one sample from each plane into them. Splitting and extraction both
 * come down to pick, which copies bytes at a fixed step; extract finds the offset and step for its
 * format in kPlaces.
 */
#include "kernels/color/channels.h"

#include <array>

#include "host/kernels/image.h"

namespace orv {
namespace {

template <int kChannels>
using Pixel = std::array<uint8_t, kChannels>;

// The number of planes sets the size of the joined pixel, and the first plane sets the size of the
// output.
void join(uint8_t* dst, uint32_t dstStride, const auto& first, const auto&... others) {
  using Joined = Pixel<1 + sizeof...(others)>;
  const Image out(reinterpret_cast<Joined*>(dst), first.width(), first.height(), dstStride);
  const auto sideBySide = [](auto... samples) { return Joined{samples...}; };
  mapPixels(out, sideBySide, first, others...);
}

// Copies every `step`th byte of each row, from byte `offset` on.
void pick(Image<const uint8_t> src, int offset, int step, Image<uint8_t> dst) {
  for (int y = 0; y < dst.height(); ++y) {
    const uint8_t* in = src.row(y) + offset;
    uint8_t* out = dst.row(y);
    for (int x = 0, width = dst.width(); x < width; ++x) out[x] = in[x * step];
  }
}

void deinterleave(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst0,
                  uint32_t dst0Stride, uint8_t* dst1, uint32_t dst1Stride) {
  // Viewed as single bytes, a row is twice as wide; doubling in 64 bits keeps a large width from
  // wrapping.
  const Image in(src, uint64_t{2} * width, height, srcStride);
  const Image first(dst0, width, height, dst0Stride), second(dst1, width, height, dst1Stride);
  pick(in, 0, 2, first);
  pick(in, 1, 2, second);
}

void interleave(const uint8_t* src0, const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src0Stride,
                uint32_t src1Stride, uint8_t* dst, uint32_t dstStride) {
  join(dst, dstStride, Image(src0, width, height, src0Stride), Image(src1, width, height, src1Stride));
}

void combine2(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const uint8_t* src2,
              uint32_t src2Stride, uint8_t* dst, uint32_t dstStride) {
  // Only the order of the parameters differs from `interleave`.
  interleave(src1, src2, width, height, src1Stride, src2Stride, dst, dstStride);
}

void combine3(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const uint8_t* src2,
              uint32_t src2Stride, const uint8_t* src3, uint32_t src3Stride, uint8_t* dst, uint32_t dstStride) {
  join(dst, dstStride, Image(src1, width, height, src1Stride), Image(src2, width, height, src2Stride),
       Image(src3, width, height, src3Stride));
}

void combine4(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const uint8_t* src2,
              uint32_t src2Stride, const uint8_t* src3, uint32_t src3Stride, const uint8_t* src4, uint32_t src4Stride,
              uint8_t* dst, uint32_t dstStride) {
  join(dst, dstStride, Image(src1, width, height, src1Stride), Image(src2, width, height, src2Stride),
       Image(src3, width, height, src3Stride), Image(src4, width, height, src4Stride));
}

void swapPairs(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
               uint32_t dstStride) {
  const Image out(dst, width, height, dstStride);
  // Copying first lets the swaps work within the destination, and settles the odd last byte, which
  // has no partner: with a width of 5, bytes 0 and 1 and bytes 2 and 3 change places, and byte 4
  // stays as copied.
  copyImage(Image(src, width, height, srcStride), out);
  for (int y = 0; y < out.height(); ++y) {
    uint8_t* row = out.row(y);
    for (uint32_t x = 0; x + 1 < width; x += 2) std::swap(row[x], row[x + 1]);
  }
}

// Where a channel lies: in which source, at which bytes of a row, and for how many pixels each sample stands.
struct Place {
  int source, offset, step;
  uint32_t across = 1, down = 1;
};

// By format, the places of R, G, B and A, or of Y, Cb and Cr.
constexpr Place kPlaces[][4] = {
    {{0, 0, 3}, {0, 1, 3}, {0, 2, 3}},
    {{0, 0, 4}, {0, 1, 4}, {0, 2, 4}, {0, 3, 4}},
    {{0, 0, 1}, {1, 0, 2, 2, 2}, {1, 1, 2, 2, 2}},
    {{0, 0, 1}, {1, 1, 2, 2, 2}, {1, 0, 2, 2, 2}},
    {{0, 1, 2}, {0, 0, 4, 2}, {0, 2, 4, 2}},
    {{0, 0, 2}, {0, 1, 4, 2}, {0, 3, 4, 2}},
    {{0, 0, 1}, {1, 0, 1, 2, 2}, {2, 0, 1, 2, 2}},
    {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}},
};

void extract(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const uint8_t* src2,
             uint32_t src2Stride, const uint8_t* src3, uint32_t src3Stride, Channel channel, ImageFormat format,
             uint8_t* dst, uint32_t dstStride) {
  require(format <= ImageFormat::Planar444 && channel <= Channel::Cr);
  // The remainder lets Y, Cb and Cr share the table's columns with R, G and B.
  const Place place = kPlaces[int(format)][int(channel) % 4];
  // A channel sampled at every second pixel has half as many columns, rounded down: a width of 641
  // gives 320.
  const uint32_t columns = width / place.across, rows = height / place.down;
  // Counts the bytes that the channel spans, its neighbours' included: 320 columns at step 2 take
  // 640.
  const uint64_t rowBytes = uint64_t{columns} * place.step;
  const uint32_t stride = std::array{src1Stride, src2Stride, src3Stride}[place.source];
  // Without a stride, a channel alone in its plane is taken as tightly packed, and any other as
  // having rows of `width` bytes.
  const uint64_t pitch = stride ? stride : place.step == 1 ? columns : width;
  // The assumed pitch fits a half-width plane of byte pairs, but not packed pixels: at step 3, a
  // width of 640 needs 1920 bytes, so such a format must come with its stride.
  require(pitch >= rowBytes);
  // Every offset in the table is smaller than its step, so the last byte read, at offset +
  // (columns - 1) * step, stays within rowBytes.
  pick(Image(std::array{src1, src2, src3}[place.source], rowBytes, rows, pitch), place.offset, place.step,
       Image(dst, columns, rows, dstStride));
}

}  // namespace

ORV_KERNEL(orvDeinterleaveu8, deinterleave);
ORV_KERNEL(orvInterleaveu8, interleave);
ORV_KERNEL(orvColorCbCrSwapu8, swapPairs);
ORV_KERNEL(orvChannelCombine2Planesu8, combine2);
ORV_KERNEL(orvChannelCombine3Planesu8, combine3);
ORV_KERNEL(orvChannelCombine4Planesu8, combine4);
ORV_KERNEL(orvChannelExtractu8, extract);

}  // namespace orv
