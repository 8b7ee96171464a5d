/*
 * Combines two images, or an image and a scalar, element by element. A function computes the
 * result for one element, and combine or withScalar narrows it to the destination type. Kernels
 * with a Policy parameter choose between wrapping and saturation; those without one go through
 * saturating or withScalar, which saturate. Scaling by a power of two comes before the narrowing,
 * so that high bits are not lost too early.
 */
#include "kernels/arith/elementwise.h"

#include <functional>
#include <numbers>

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// value / 2^shift. A shift beyond 32 either way changes nothing more in a 16-bit result, wrapped or saturated.
int64_t scaled(int32_t value, int shift) {
  // The cap also keeps the product below within int64_t: -2^31 * 2^32 is exactly -2^63.
  const int bits = std::min(std::abs(shift), 32);
  // A positive shift divides and a negative one multiplies: 12 with shift 2 gives 3, and with
  // shift -2 gives 48.
  return shift >= 0 ? roundingShift<int64_t>(value, bits) : value * (int64_t{1} << bits);
}

struct Magnitude {
  // Doubles hold the squares of 16-bit inputs exactly; in int, (-32768)^2 added to itself would be
  // 2^31 and overflow.
  double operator()(double x, double y) const { return std::sqrt(x * x + y * y); }
};

struct Phase {
  // A full turn is 256 steps, so the angle fills a byte. For x = 0 and y = -1, the angle -pi/2
  // becomes -64, which the conversion to uint8_t wraps to 192.
  uint8_t operator()(double x, double y) const { return std::lround(std::atan2(y, x) * (128 / std::numbers::pi)); }
};

// `exact` gives each result in a type that is wide enough for it.
template <class Exact, class D>
void combine(const auto* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const auto* src2,
             uint32_t src2Stride, Policy policy, D* dst, uint32_t dstStride, Exact exact = {}) {
  require(policy <= Policy::Saturate);
  // The policy is tested once for the image, and each branch gives mapPixels a function without
  // that test.
  const auto store = [&](auto function) {
    mapPixels(Image(dst, width, height, dstStride), function, Image(src1, width, height, src1Stride),
              Image(src2, width, height, src2Stride));
  };
  // For uint8_t results, 3 - 5 = -2 wraps to 254 here and saturates to 0 below.
  if (policy == Policy::Wrap) return store([=](auto a, auto b) { return static_cast<D>(exact(a, b)); });
  store([=](auto a, auto b) { return saturate<D>(exact(a, b)); });
}

template <class Exact>
void saturating(const auto* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const auto* src2,
                uint32_t src2Stride, auto* dst, uint32_t dstStride, Exact exact = {}) {
  combine(src1, width, height, src1Stride, src2, src2Stride, Policy::Saturate, dst, dstStride, exact);
}

// Adding no more than there is room for saturates without widening, which vectorises several times better.
void addBytes(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const uint8_t* src2,
              uint32_t src2Stride, Policy policy, uint8_t* dst, uint32_t dstStride) {
  // For a = 200 and b = 100, only 55 is added, giving 255.
  const auto addWhatFits = [](uint8_t a, uint8_t b) { return uint8_t(a + std::min<uint8_t>(b, 255 - a)); };
  if (policy == Policy::Saturate) {
    saturating(src1, width, height, src1Stride, src2, src2Stride, dst, dstStride, addWhatFits);
  } else {
    combine<std::plus<>>(src1, width, height, src1Stride, src2, src2Stride, policy, dst, dstStride);
  }
}

template <class S, class D>
void scaledProduct(const S* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const S* src2,
                   uint32_t src2Stride, int8_t scaleFactor, Policy policy, D* dst, uint32_t dstStride) {
  // A product of two signed 16-bit values is at most 2^30, so int holds it. With scaleFactor 4, 96
  // * 50 = 4800 becomes 4800 / 16 = 300, which a uint8_t stores as 44 or 255 by the policy.
  combine(src1, width, height, src1Stride, src2, src2Stride, policy, dst, dstStride,
          [=](int a, int b) { return scaled(a * b, scaleFactor); });
}

void addSquared(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const uint16_t* src2,
                uint32_t src2Stride, int8_t scaleFactor, uint16_t* dst, uint32_t dstStride) {
  // Only the square is scaled: a = 20, b = 7 and scaleFactor 2 give 400 / 4 + 7 = 107.
  saturating(src1, width, height, src1Stride, src2, src2Stride, dst, dstStride,
             [=](int a, int b) { return scaled(a * a, scaleFactor) + b; });
}

void addWeighted(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride, const uint8_t* src2,
                 uint32_t src2Stride, float alpha, float beta, uint8_t* dst, uint32_t dstStride) {
  saturating(src1, width, height, src1Stride, src2, src2Stride, dst, dstStride,
             [=](double a, double b) { return alpha * a + beta * b; });
}

template <class Exact, class T>
void withScalar(const T* src, uint32_t width, uint32_t height, uint32_t srcStride, auto scalar, T* dst,
                uint32_t dstStride, Exact exact = {}) {
  // Pixels of int16_t promote to int in the sum, so 32767 + 1 reaches saturate as 32768 and is
  // stored as 32767.
  const auto function = [=](T value) { return saturate<T>(exact(value, scalar)); };
  mapPixels(Image(dst, width, height, dstStride), function, Image(src, width, height, srcStride));
}

void scaledByScalar(const int16_t* src, uint32_t width, uint32_t height, uint32_t srcStride, int8_t scalar,
                    int8_t shift, int16_t* dst, uint32_t dstStride) {
  withScalar(src, width, height, srcStride, scalar, dst, dstStride, [=](int a, int b) { return scaled(a * b, shift); });
}

}  // namespace

ORV_KERNEL(orvAddu8u16, saturating<std::plus<>>);
ORV_KERNEL(orvAdds16, saturating<std::plus<>>);
ORV_KERNEL(orvAddf32, saturating<std::plus<>>);
ORV_KERNEL(orvAddu8, addBytes);
ORV_KERNEL(orvAdds16_v2, combine<std::plus<>>);
ORV_KERNEL(orvAddu16u8u16, combine<std::plus<>>);
ORV_KERNEL(orvAddWeightedu8, addWeighted);
ORV_KERNEL(orvAddSquaredu8u16, addSquared);

ORV_KERNEL(orvSubtractu8, combine<std::minus<>>);
ORV_KERNEL(orvSubtracts16, combine<std::minus<>>);
ORV_KERNEL(orvSubtractu8s16, saturating<std::minus<>>);

ORV_KERNEL(orvElementMultiplyu8u16, saturating<std::multiplies<>>);
ORV_KERNEL(orvElementMultiplyf32, saturating<std::multiplies<>>);
// The pixel types S and D are deduced from each kernel's signature, so one template serves all
// three.
ORV_KERNEL(orvElementMultiplys16, scaledProduct);
ORV_KERNEL(orvElementMultiplyu8s16, scaledProduct);
ORV_KERNEL(orvElementMultiplyu8, scaledProduct);

ORV_KERNEL(orvMagnitudes16, saturating<Magnitude>);
ORV_KERNEL(orvPhases16, saturating<Phase>);

ORV_KERNEL(orvAddScalars16, withScalar<std::plus<>>);
ORV_KERNEL(orvAddScalarf32, withScalar<std::plus<>>);
ORV_KERNEL(orvMultiplyScalars16, scaledByScalar);
ORV_KERNEL(orvMultiplyScalarf32, withScalar<std::multiplies<>>);

}  // namespace orv
