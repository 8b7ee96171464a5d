/*
 * Computes inner products of vectors, image patches and blocks, and cross products of
 * three-component vectors. The vector and block kernels add up in a wide type through
 * sumOfProducts, and narrow the total with saturate only at the end, so that no intermediate sum
 * is clipped. The patch kernels instead slide a square of weights over an image, and read
 * positions outside it through the default border.
 */
#include "kernels/arith/products.h"

#include "host/kernels/border.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// Wide enough for all the products that a buffer can hold.
template <class T>
using Sum = std::conditional_t<std::floating_point<T>, double, int64_t>;

// The signedness of the elements decides that of the result: int8_t gives int32_t, uint8_t gives
// uint32_t, and float stays float.
template <class T>
using Result =
    std::conditional_t<std::floating_point<T>, float, std::conditional_t<std::is_signed_v<T>, int32_t, uint32_t>>;

template <class T>
Sum<T> sumOfProducts(const T* a, const T* b, uint32_t length) {
  Sum<T> sum = 0;
  // Casting one factor is enough: the other is converted to match, so the product itself is
  // already formed in the wide type.
  for (uint32_t i = 0; i < length; ++i) sum += Sum<T>(a[i]) * b[i];
  return sum;
}

template <class T>
Result<T> dot(const T* a, const T* b, uint32_t length) {
  // Narrowing matters for long vectors: with every uint8_t element at 255, each product is 65025,
  // and 66052 of them exceed what uint32_t holds.
  return saturate<Result<T>>(sumOfProducts(a, b, length));
}

template <int N, class T>
Result<T> dotPair(const T* a, const T* b) {
  return dot(a, b, N);
}

template <int N, class T>
void dotFour(const T* A, const T* B, const T* C, const T* D, const T* E, Result<T>* dotProducts) {
  for (const T* other : {B, C, D, E}) *dotProducts++ = dot(A, other, N);
}

template <int N, class T>
void dotNormalized(const T* A, float invLengthA, const T* B, const T* C, const T* D, const T* E,
                   const float* invLengthsB, float* dotProducts) {
  // The integer product is exact, as 128 products of at most 65025 fit easily. It is widened to
  // double before scaling, so that rounding to float comes last. The inverse lengths of B, C, D
  // and E are consumed in that order.
  for (const T* other : {B, C, D, E}) *dotProducts++ = double(dot(A, other, N)) * invLengthA * *invLengthsB++;
}

void dotPatchRow(const uint8_t* patch, const uint8_t* image, uint16_t width, uint16_t height, int64_t left, int64_t top,
                 uint32_t count, uint32_t* dotProducts) {
  const Image weights(patch, kProductPatchSide, kProductPatchSide), in(image, width, height);
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t sum = 0;
    for (int y = 0; y < weights.height(); ++y) {
      // Positions are 64-bit and may lie outside the image, where the nearest edge pixel stands
      // in. With left = -2 and i = 0, the first three weights of a row all read column 0.
      for (int x = 0; x < weights.width(); ++x) sum += weights.at(x, y) * Border().pixel(in, left + i + x, top + y);
    }
    dotProducts[i] = sum;
  }
}

void dotPatchGrid(const uint8_t* patch, const uint8_t* image, uint16_t width, uint16_t height, int64_t left,
                  int64_t top, uint32_t* dotProducts) {
  // Each step down the grid moves the patch down by one pixel, and each step across moves it right
  // by one.
  const Image out(dotProducts, kProductGridColumns, kProductGridRows);
  for (int y = 0; y < out.height(); ++y)
    dotPatchRow(patch, image, width, height, left, top + y, out.width(), out.row(y));
}

void cross(const float* a, const float* b, float* c, uint32_t N) {
  for (uint32_t i = 0; i < N; ++i, a += 3, b += 3, c += 3) {
    // All the inputs are read before c is written, so c may be the same array as a or b. A double
    // holds the product of two floats exactly, which keeps the differences below accurate when the
    // vectors are nearly parallel.
    const double ax = a[0], ay = a[1], az = a[2], bx = b[0], by = b[1], bz = b[2];
    c[0] = ay * bz - az * by;
    c[1] = az * bx - ax * bz;
    c[2] = ax * by - ay * bx;
  }
}

template <class T>
Result<T> dotBlocks(const T* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const T* src2,
                    uint32_t src2Stride) {
  const Image first(src1, width, height, src1Stride), second(src2, width, height, src2Stride);
  Sum<T> sum = 0;
  // Works row by row so that the padding between rows stays out of the sum. Row totals are kept
  // wide, since narrowing each one could clip or round too early.
  for (int y = 0; y < first.height(); ++y) sum += sumOfProducts(first.row(y), second.row(y), width);
  return saturate<Result<T>>(sum);
}

}  // namespace

ORV_KERNEL(orvDotProducts8, dot<int8_t>);
ORV_KERNEL(orvDotProductu8, dot<uint8_t>);
ORV_KERNEL(orvDotProductf32, dot<float>);

ORV_KERNEL(orvDotProduct36x1s8, dotPair<36, int8_t>);
ORV_KERNEL(orvDotProduct36x1u8, dotPair<36, uint8_t>);
ORV_KERNEL(orvDotProduct64x1s8, dotPair<64, int8_t>);
ORV_KERNEL(orvDotProduct64x1u8, dotPair<64, uint8_t>);
ORV_KERNEL(orvDotProduct128x1s8, dotPair<128, int8_t>);
ORV_KERNEL(orvDotProduct128x1u8, dotPair<128, uint8_t>);

ORV_KERNEL(orvDotProduct36x4s8, dotFour<36, int8_t>);
ORV_KERNEL(orvDotProduct36x4u8, dotFour<36, uint8_t>);
ORV_KERNEL(orvDotProduct64x4s8, dotFour<64, int8_t>);
ORV_KERNEL(orvDotProduct64x4u8, dotFour<64, uint8_t>);
ORV_KERNEL(orvDotProduct128x4s8, dotFour<128, int8_t>);
ORV_KERNEL(orvDotProduct128x4u8, dotFour<128, uint8_t>);

ORV_KERNEL(orvDotProductNorm36x4s8, dotNormalized<36, int8_t>);
ORV_KERNEL(orvDotProductNorm36x4u8, dotNormalized<36, uint8_t>);
ORV_KERNEL(orvDotProductNorm64x4s8, dotNormalized<64, int8_t>);
ORV_KERNEL(orvDotProductNorm64x4u8, dotNormalized<64, uint8_t>);
ORV_KERNEL(orvDotProductNorm128x4s8, dotNormalized<128, int8_t>);
ORV_KERNEL(orvDotProductNorm128x4u8, dotNormalized<128, uint8_t>);

ORV_KERNEL(orvDotProduct8x8u8, dotPatchRow);
ORV_KERNEL(orvDotProduct11x12u8, dotPatchGrid);
ORV_KERNEL(orvCrossProduct3x1f32, cross);
ORV_KERNEL(orvBlockDotProductu8, dotBlocks<uint8_t>);
ORV_KERNEL(orvBlockDotProductf32, dotBlocks<float>);

}  // namespace orv
