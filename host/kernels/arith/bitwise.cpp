/*
 * Applies bitwise operations to whole images, taking the operations from the standard function
 * objects. The OR kernels work under a mask, while AND, XOR and NOT cover the full image.
 */
#include "kernels/arith/bitwise.h"

#include <functional>

#include "host/kernels/arith/masked.h"

namespace orv {
namespace {

template <class T>
void maskedOr(const T* src1, const T* src2, uint32_t width, uint32_t height, uint32_t srcStride, T* dst,
              uint32_t dstStride, const uint8_t* mask, uint32_t maskStride) {
  mapSelectedPixels(Image(dst, width, height, dstStride), mask, maskStride, std::bit_or(),
                    Image(src1, width, height, srcStride), Image(src2, width, height, srcStride));
}

template <class Operation>
void combine(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const uint8_t* src2,
             uint32_t src2Stride, uint8_t* dst, uint32_t dstStride) {
  // Operation is a type without state, so a kernel can name it as a template argument and the
  // object is made here.
  mapPixels(Image(dst, width, height, dstStride), Operation(), Image(src1, width, height, src1Stride),
            Image(src2, width, height, src2Stride));
}

void invert(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst, uint32_t dstStride) {
  // std::bit_not works on the promoted int, so 0x0F becomes 0xFFFFFFF0; storing that in a byte
  // leaves 0xF0.
  mapPixels(Image(dst, width, height, dstStride), std::bit_not(), Image(src, width, height, srcStride));
}

}  // namespace

ORV_KERNEL(orvBitwiseOru8, maskedOr<uint8_t>);
ORV_KERNEL(orvBitwiseOrs32, maskedOr<int32_t>);
ORV_KERNEL(orvBitwiseAndu8, combine<std::bit_and<>>);
ORV_KERNEL(orvBitwiseXoru8, combine<std::bit_xor<>>);
ORV_KERNEL(orvBitwiseNotu8, invert);

}  // namespace orv
