/*
 * Checks the operands of dot and cross product kernels, then runs the kernel through `w.run`. The
 * functions differ in where the expected length comes from: an argument of the call, a constant
 * bound at registration, or the dimensions of an image or block. Kernels that compute a single
 * product return it into `funcResult`, while those that compute several write into a checked
 * output array. The registrations at the end supply the constants.
 */
#include "kernels/arith/products.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// The largest area whose products of bytes cannot overflow a word.
constexpr Count kMaxByteBlock = 65536;
// The area of a block is a product of two 32-bit numbers and stays below this value, so the area
// test in `dotBlocks` cannot refuse anything.
constexpr Count kAnyBlock = UINT64_MAX;

// Both vectors must be exactly `abSize` long, which also forces them to be equally long.
template <class T, class R>
Status dotBytes(const Wrapper& w, DotProductKernel<T, R>* kernel, In<T> a, In<T> b, uint32_t abSize, R* funcResult) {
  if (anyNull(a, b)) return w.badArgument();
  if (!holdsExactly(a, abSize)) return w.badArgument();
  if (!holdsExactly(b, abSize)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(a.data, b.data, abSize); });
}

// Unlike `dotBytes`, this asks only that the buffers hold `N` elements, so longer ones are
// accepted.
Status dotFloats(const Wrapper& w, DotProductKernel<float, float>* kernel, In<float> a, In<float> b, uint32_t N,
                 float* funcResult) {
  if (!holds(a, N) || !holds(b, N)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(a.data, b.data, N); });
}

// For kernels with a built-in vector length. They take no count, so `length` is used by the checks
// alone.
template <class T, class R>
Status dotPair(const Wrapper& w, FixedDotProductKernel<T, R>* kernel, uint32_t length, In<T> a, In<T> b,
               R* funcResult) {
  if (anyNull(a, b)) return w.badArgument();
  if (!holdsExactly(a, length)) return w.badArgument();
  if (!holdsExactly(b, length)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(a.data, b.data); });
}

// Multiplies `A` with each of the four other vectors in one kernel call. All five must have the
// same exact length, and the output must have room for exactly one product per pair.
template <class T, class R>
Status dotFour(const Wrapper& w, FourDotProductsKernel<T, R>* kernel, uint32_t length, In<T> A, In<T> B, In<T> C,
               In<T> D, In<T> E, InOut<R> dotProducts) {
  if (anyNull(A, B, C, D, E, dotProducts)) return w.badArgument();
  if (!holdsExactly(A, length)) return w.badArgument();
  if (!holdsExactly(B, length)) return w.badArgument();
  if (!holdsExactly(C, length)) return w.badArgument();
  if (!holdsExactly(D, length)) return w.badArgument();
  if (!holdsExactly(E, length)) return w.badArgument();
  if (!holdsExactly(dotProducts, 4)) return w.badArgument();
  return w.run([&] { kernel(A.data, B.data, C.data, D.data, E.data, dotProducts.data); });
}

// Like `dotFour`, with scale factors added: the one for `A` comes by value, while those for the
// other vectors come as an array of exactly four floats that needs its own check.
template <class T>
Status dotNormalized(const Wrapper& w, NormalizedDotProductsKernel<T>* kernel, uint32_t length, In<T> A,
                     float invLengthA, In<T> vB0, In<T> vB1, In<T> vB2, In<T> vB3, In<float> invLengthsB,
                     InOut<float> dotProducts) {
  if (anyNull(invLengthsB, A, vB0, vB1, vB2, vB3, dotProducts)) return w.badArgument();
  if (!holdsExactly(A, length)) return w.badArgument();
  if (!holdsExactly(vB0, length)) return w.badArgument();
  if (!holdsExactly(vB1, length)) return w.badArgument();
  if (!holdsExactly(vB2, length)) return w.badArgument();
  if (!holdsExactly(vB3, length)) return w.badArgument();
  if (!holdsExactly(invLengthsB, 4)) return w.badArgument();
  if (!holdsExactly(dotProducts, 4)) return w.badArgument();
  return w.run(
      [&] { kernel(A.data, invLengthA, vB0.data, vB1.data, vB2.data, vB3.data, invLengthsB.data, dotProducts.data); });
}

// Runs a kernel that writes `count` products of a patch with an image.
Status runOnPatch(const Wrapper& w, In<uint8_t> patch, In<uint8_t> image, Count area, InOut<uint32_t> dotProducts,
                  uint32_t count, auto kernelCall) {
  if (anyNull(patch, image, dotProducts)) return w.badArgument();
  // The patch is square and stored without a stride, so its side alone gives its length.
  if (!holdsExactly(patch, kProductPatchSide * kProductPatchSide)) return w.badArgument();
  if (!holdsExactly(image, area)) return w.badArgument();
  if (!holdsExactly(dotProducts, count)) return w.badArgument();
  return w.run(kernelCall);
}

// The image has no stride, so its length must be exactly width times height. Widening `imgW` first
// matters: both factors would otherwise be promoted to `int`, and 65535 * 65535 = 4294836225 does
// not fit there.
Status dotPatchRow(const Wrapper& w, PatchRowKernel* kernel, In<uint8_t> patch, In<uint8_t> image, uint16_t imgW,
                   uint16_t imgH, int32_t nX, int32_t nY, uint32_t nNum, InOut<uint32_t> dotProducts) {
  return runOnPatch(w, patch, image, Count(imgW) * imgH, dotProducts, nNum,
                    [&] { kernel(patch.data, image.data, imgW, imgH, nX, nY, nNum, dotProducts.data); });
}

// The kernel takes no count, so the output length comes from the fixed grid of columns and rows.
Status dotPatchGrid(const Wrapper& w, PatchGridKernel* kernel, In<uint8_t> patch, In<uint8_t> image, uint16_t imgW,
                    uint16_t imgH, int32_t iX, int32_t iY, InOut<uint32_t> dotProducts) {
  return runOnPatch(w, patch, image, Count(imgW) * imgH, dotProducts, kProductGridColumns * kProductGridRows,
                    [&] { kernel(patch.data, image.data, imgW, imgH, iX, iY, dotProducts.data); });
}

// Each vector takes three consecutive floats, so `N` of 10 means 30 floats per buffer.
Status cross(const Wrapper& w, CrossProductKernel* kernel, In<float> a, In<float> b, InOut<float> c, uint32_t N,
             uint32_t* funcResult) {
  if (anyNull(a, b, c)) return w.badArgument();
  // Without the widening, an `N` of 1431655766 would wrap to a length of 2.
  if (!holdsExactly(a, Count(N) * 3)) return w.badArgument();
  // `a.length` has just been shown to equal three times `N`, so comparing with it holds `b` and
  // `c` to the same size.
  if (!holdsExactly(b, a.length)) return w.badArgument();
  if (!holdsExactly(c, a.length)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(a.data, b.data, c.data, N); });
}

// The two blocks share their width and height but not their strides. `maxArea` comes from the
// registration and limits the number of products that are summed.
template <class T, class R>
Status dotBlocks(const Wrapper& w, BlockDotProductKernel<T, R>* kernel, Count maxArea, In<T> src1, uint32_t blockWidth,
                 uint32_t blockHeight, uint32_t src1Stride, In<T> src2, uint32_t src2Stride, R* funcResult) {
  const Plane first = plane(src1, blockWidth, blockHeight, src1Stride);
  const Plane second = plane(src2, blockWidth, blockHeight, src2Stride);
  // A 256 by 256 byte block is just allowed: 65536 products of 255 * 255 add up to 4261478400,
  // which still fits in 32 bits. The area is computed as a `Count` so that large dimensions cannot
  // wrap below the limit.
  if (!wellFormed(first, second) || Count(blockWidth) * blockHeight > maxArea) return w.badParameter();
  if (!holds(first, second)) return w.badParameter();
  return w.run([&] { *funcResult = kernel(src1.data, blockWidth, blockHeight, src1Stride, src2.data, src2Stride); });
}

}  // namespace

ORV_WRAP(orvDotProducts8Z, Method, dotBytes, orvDotProducts8);
ORV_WRAP(orvDotProductu8Z, Method, dotBytes, orvDotProductu8);
ORV_WRAP(orvDotProductf32Z, Method, dotFloats, orvDotProductf32);

// The last argument becomes `length` and has to agree with the size the kernel assumes.
ORV_WRAP(orvDotProduct36x1s8Z, Method, dotPair, orvDotProduct36x1s8, 36);
ORV_WRAP(orvDotProduct36x1u8Z, Method, dotPair, orvDotProduct36x1u8, 36);
ORV_WRAP(orvDotProduct64x1s8Z, Method, dotPair, orvDotProduct64x1s8, 64);
ORV_WRAP(orvDotProduct64x1u8Z, Method, dotPair, orvDotProduct64x1u8, 64);
ORV_WRAP(orvDotProduct128x1s8Z, Method, dotPair, orvDotProduct128x1s8, 128);
ORV_WRAP(orvDotProduct128x1u8Z, Method, dotPair, orvDotProduct128x1u8, 128);

ORV_WRAP(orvDotProduct36x4s8Z, Method, dotFour, orvDotProduct36x4s8, 36);
ORV_WRAP(orvDotProduct36x4u8Z, Method, dotFour, orvDotProduct36x4u8, 36);
ORV_WRAP(orvDotProduct64x4s8Z, Method, dotFour, orvDotProduct64x4s8, 64);
ORV_WRAP(orvDotProduct64x4u8Z, Method, dotFour, orvDotProduct64x4u8, 64);
ORV_WRAP(orvDotProduct128x4s8Z, Method, dotFour, orvDotProduct128x4s8, 128);
ORV_WRAP(orvDotProduct128x4u8Z, Method, dotFour, orvDotProduct128x4u8, 128);

ORV_WRAP(orvDotProductNorm36x4s8Z, Method, dotNormalized, orvDotProductNorm36x4s8, 36);
ORV_WRAP(orvDotProductNorm36x4u8Z, Method, dotNormalized, orvDotProductNorm36x4u8, 36);
ORV_WRAP(orvDotProductNorm64x4s8Z, Method, dotNormalized, orvDotProductNorm64x4s8, 64);
ORV_WRAP(orvDotProductNorm64x4u8Z, Method, dotNormalized, orvDotProductNorm64x4u8, 64);
ORV_WRAP(orvDotProductNorm128x4s8Z, Method, dotNormalized, orvDotProductNorm128x4s8, 128);
ORV_WRAP(orvDotProductNorm128x4u8Z, Method, dotNormalized, orvDotProductNorm128x4u8, 128);

ORV_WRAP(orvDotProduct8x8u8Z, Method, dotPatchRow, orvDotProduct8x8u8);
ORV_WRAP(orvDotProduct11x12u8Z, Method, dotPatchGrid, orvDotProduct11x12u8);
ORV_WRAP(orvCrossProduct3x1f32Z, MethodWithC, cross, orvCrossProduct3x1f32);
// Only the byte version needs a real limit, because float sums do not wrap around.
ORV_WRAP(orvBlockDotProductu8Z, MethodWithC, dotBlocks, orvBlockDotProductu8, kMaxByteBlock);
ORV_WRAP(orvBlockDotProductf32Z, MethodWithC, dotBlocks, orvBlockDotProductf32, kAnyBlock);

}  // namespace orv
