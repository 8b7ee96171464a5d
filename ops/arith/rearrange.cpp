/*
 * Wraps kernels that transpose, flip or rotate images. Widths are given in pixels, so each
 * function multiplies them by the number of elements per pixel, bound at registration or by an RGB
 * adapter, before it checks a buffer. Source and destination are checked separately, since turning
 * an image can swap its sides. Flipping can also work inside the source buffer, in which case the
 * result is copied out afterwards.
 */
#include "kernels/arith/rearrange.h"

#include "frame/wrapper.h"
#include "ops/in_place.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// The elements of a pixel.
constexpr Count kSingle = 1, kInterleaved = 2, kRgb = 3;

// Rows and columns trade places, but the elements of a pixel stay together: an RGB image 100 wide
// and 50 high becomes 100 rows of 150 elements.
template <class T>
Status transpose(const Wrapper& w, auto kernel, Count channels, In<T> src, uint32_t srcWidth, uint32_t srcHeight,
                 uint32_t srcStride, InOut<T> dst, uint32_t dstStride) {
  const Plane source = plane(src, channels * srcWidth, srcHeight, srcStride);
  const Plane transposed = plane(dst, channels * srcHeight, srcWidth, dstStride);
  if (!wellFormed(source, transposed)) return w.badParameter();
  if (!holds(source, transposed)) return w.badParameter();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

// The shared template drops what the kernel returns, so `resultInto` wraps the kernel to keep its
// status. The result is preset for calls that the checks refuse.
Status transposeRgb(const Wrapper& w, TransposeKernel<uint8_t, KernelStatus>* kernel, In<uint8_t> src,
                    uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride,
                    uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  return transpose(w, resultInto(funcResult, kernel), kRgb, src, srcWidth, srcHeight, srcStride, dst, dstStride);
}

template <class T>
Status flip(const Wrapper& w, auto kernel, Count channels, In<T> src, uint32_t srcWidth, uint32_t srcHeight,
            uint32_t srcStride, InOut<T> dst, uint32_t dstStride, uint32_t dir, uint8_t inplace) {
  const Plane source = plane(src, channels * srcWidth, srcHeight, srcStride);
  const Plane flipped = plane(dst, channels * srcWidth, srcHeight, dstStride);
  if (!wellFormed(source, flipped)) return w.badParameter();
  if (!holds(source, flipped)) return w.badParameter();
  // Only this exact value selects the in-place path; any other, nonzero or not, writes straight to
  // `dst`.
  const bool inPlace = inplace == kInPlace;
  // In place, the kernel writes into `src` with the destination's stride, so `src` must also reach
  // as far as the flipped image does.
  if (inPlace && !holds(src, flipped.reach())) return w.badParameter();
  T* const target = inPlace ? src.writable() : dst.data;
  const Status status =
      w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, target, dstStride, FlipDirection(dir)); });
  // The flipped pixels are in `src` at this point, and the caller expects them in `dst`.
  if (inPlace) copyOut(src, dst);
  return status;
}

Status flipRgb(const Wrapper& w, FlipKernel<uint8_t, KernelStatus>* kernel, In<uint8_t> src, uint32_t srcWidth,
               uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride, uint32_t dir,
               uint8_t inplace, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  return flip(w, resultInto(funcResult, kernel), kRgb, src, srcWidth, srcHeight, srcStride, dst, dstStride, dir,
              inplace);
}

// A `degree` of 1 is the half turn, the one rotation that keeps width and height. For other values
// the destination is measured with its sides swapped.
Status rotate(const Wrapper& w, RotateKernel* kernel, Count channels, In<uint8_t> src, uint32_t srcWidth,
              uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride, uint32_t degree,
              uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  const Plane source = plane(src, channels * srcWidth, srcHeight, srcStride);
  const Plane upright = plane(dst, channels * srcWidth, srcHeight, dstStride);
  const Plane rotated = degree == 1 ? upright : plane(dst, channels * srcHeight, srcWidth, dstStride);
  if (!wellFormed(source, rotated)) return w.badParameter();
  if (!holds(source, rotated)) return w.badParameter();
  // The rules above go by the whole word, but the kernel by its low byte: to the kernel, 257 is a half turn too.
  const Rotation rotation = Rotation(degree + 1);
  // With `degree` 257, a 100 by 50 image was checked as 50 by 100 above, yet the kernel will write
  // it as 100 by 50. This second check covers that shape.
  if (rotation == Rotation::HalfTurn && !covers(upright)) return w.badParameter();
  return w.run([&] { *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride, rotation); });
}

}  // namespace

ORV_WRAP(orvTransposeu8Z, MethodWithC, transpose, orvTransposeu8, kSingle);
ORV_WRAP(orvTransposeu16Z, MethodWithC, transpose, orvTransposeu16, kSingle);
ORV_WRAP(orvTransposef32Z, MethodWithC, transpose, orvTransposef32, kSingle);
ORV_WRAP(orvTransposeRGB888u8Z, Method, transposeRgb, orvTransposeRGB888u8);

ORV_WRAP(orvFlipu8Z, MethodWithC, flip, orvFlipu8, kSingle);
ORV_WRAP(orvFlipu16Z, MethodWithC, flip, orvFlipu16, kSingle);
ORV_WRAP(orvFlipRGB888u8Z, Method, flipRgb, orvFlipRGB888u8);

ORV_WRAP(orvRotateImageu8Z, Method, rotate, orvRotateImageu8, kSingle);
ORV_WRAP(orvRotateImageInterleavedu8Z, Method, rotate, orvRotateImageInterleavedu8, kInterleaved);

}  // namespace orv
