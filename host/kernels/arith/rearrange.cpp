/*
 * Transposes, flips and rotates images by moving whole pixels. Each operation is turned into a
 * Symmetry, and rearrange carries that out in one pass over the source. The pixel type is a
 * template parameter, so the channels of a pixel travel together.
 */
#include "kernels/arith/rearrange.h"

#include <array>

#include "host/kernels/image.h"

namespace orv {
namespace {

using Pair = std::array<uint8_t, 2>;
using Rgb = std::array<uint8_t, 3>;

// The source is mirrored first, and then transposed.
struct Symmetry {
  bool leftRight, topBottom, transposed;
};

template <class Pixel>
void rearrange(const void* src, uint32_t width, uint32_t height, uint32_t srcStride, void* dst, uint32_t dstStride,
               Symmetry symmetry) {
  const auto [leftRight, topBottom, transposed] = symmetry;
  const Image in(static_cast<const Pixel*>(src), width, height, srcStride);
  // Transposing exchanges the sides: a source 4 wide and 3 high fills a destination 3 wide and 4
  // high.
  const Image out(static_cast<Pixel*>(dst), transposed ? height : width, transposed ? width : height, dstStride);
  // In place, a write could destroy a pixel that is still to be read, so the work is done again
  // from a copy. The copy has another address, which ends the recursion, and it lives until the
  // call returns. Only equal start addresses are recognised.
  if (src == dst) return rearrange<Pixel>(copyOf(in).row(0), width, height, 0, dst, dstStride, symmetry);
  for (int y = 0; y < in.height(); ++y) {
    const Pixel* row = in.row(topBottom ? in.height() - 1 - y : y);
    for (int x = 0; x < in.width(); ++x) {
      const Pixel pixel = row[leftRight ? in.width() - 1 - x : x];
      (transposed ? out.at(y, x) : out.at(x, y)) = pixel;
    }
  }
}

template <class Pixel>
void transpose(const void* src, uint32_t width, uint32_t height, uint32_t srcStride, void* dst, uint32_t dstStride) {
  rearrange<Pixel>(src, width, height, srcStride, dst, dstStride, {.transposed = true});
}

template <class Pixel>
void flip(const void* src, uint32_t width, uint32_t height, uint32_t srcStride, void* dst, uint32_t dstStride,
          FlipDirection dir) {
  // A value out of range would differ from both directions tested below and pass for Both.
  require(dir <= FlipDirection::Both);
  rearrange<Pixel>(src, width, height, srcStride, dst, dstStride,
                   {.leftRight = dir != FlipDirection::TopBottom, .topBottom = dir != FlipDirection::LeftRight});
}

template <class Pixel>
void rotate(const void* src, uint32_t width, uint32_t height, uint32_t srcStride, void* dst, uint32_t dstStride,
            Rotation degree) {
  require(degree >= Rotation::QuarterTurn && degree <= Rotation::ThreeQuarterTurn);
  // A quarter turn mirrors top to bottom and then transposes, which is clockwise: rows 1 2 and 3 4
  // become 3 4 and 1 2, then 3 1 and 4 2. Three quarters mirror left to right instead, and a half
  // turn mirrors both ways without transposing.
  rearrange<Pixel>(src, width, height, srcStride, dst, dstStride,
                   {.leftRight = degree != Rotation::QuarterTurn,
                    .topBottom = degree != Rotation::ThreeQuarterTurn,
                    .transposed = degree != Rotation::HalfTurn});
}

}  // namespace

ORV_KERNEL(orvTransposeu8, transpose<uint8_t>);
ORV_KERNEL(orvTransposeu16, transpose<uint16_t>);
ORV_KERNEL(orvTransposef32, transpose<float>);
ORV_KERNEL(orvTransposeRGB888u8, transpose<Rgb>);

ORV_KERNEL(orvFlipu8, flip<uint8_t>);
ORV_KERNEL(orvFlipu16, flip<uint16_t>);
ORV_KERNEL(orvFlipRGB888u8, flip<Rgb>);

ORV_KERNEL(orvRotateImageu8, rotate<uint8_t>);
ORV_KERNEL(orvRotateImageInterleavedu8, rotate<Pair>);

}  // namespace orv
