/*
 * Checks the kernels that combine two images, or an image and a scalar, pixel by pixel: sums,
 * differences, products, weighted sums, magnitude and phase. The helpers lay the operands out as
 * padded columns, run a method and return a packed destination, so most tests read as lists of
 * inputs and results. The arithmetic tests pin down wrapping, saturation, rounding and the width
 * to which settings are cut. The others separate what the call refuses beforehand from what the
 * kernel reports in its result.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Strides are in bytes and sizes in elements: 12 halfwords in a row make a stride of 24. Policies
// such as 0x100 and 0x101 belong to well-formed calls, since only their low byte counts.
const CallTable kCalls({
    {"orvAddu8u16Z", "*C", StatusBadParameter, {room(40), 10, 4, 0, room(44), 11, room(48), 24}},
    {"orvAdds16Z", "*Z", StatusBadParameter, {room(8), 3, 2, 8, room(6), 0, room(6), 0}},
    {"orvAddf32Z", "*C", StatusBadParameter, {room(6), 3, 2, 0, room(8), 16, room(6), 12}},
    {"orvAddu8Z", "*C", StatusBadParameter, {room(80), 40, 2, 0, room(80), 0, 1, room(82), 41}},
    {"orvAdds16_v2Z", "*C", StatusBadParameter, {room(6), 3, 2, 0, room(6), 0, 0x100, room(6), 0}},
    {"orvAddu16u8u16Z", "*C", StatusBadParameter, {room(6), 3, 2, 6, room(6), 3, 1, room(6), 6}},
    {"orvAddWeightedu8Z", "*Z", StatusBadParameter, {room(6), 3, 2, 0, room(6), 0, 0.5f, 0.25f, room(8), 4, 0}},
    {"orvAddWeightedu8Z", "*Z", StatusBadParameter, {room(8), 3, 2, 4, room(6), 0, 2.0f, -1.0f, room(6), 0, 1}},
    {"orvAddSquaredu8u16Z", "*C", StatusBadParameter, {room(6), 3, 2, 3, room(8), 8, 2, room(6), 0}},
    {"orvSubtractu8Z", "*C", StatusBadParameter, {room(6), 3, 2, 0, room(6), 0, 0, room(6), 0}},
    {"orvSubtracts16Z", "*C", StatusBadParameter, {room(6), 3, 2, 0, room(6), 0, 0x101, room(8), 8}},
    {"orvSubtractu8s16Z", "*C", StatusBadParameter, {room(6), 3, 2, 3, room(6), 3, room(6), 6}},
    {"orvElementMultiplyu8u16Z", "*", StatusBadParameter, {room(6), 3, 2, 0, room(6), 0, room(6), 0}},
    {"orvElementMultiplyf32Z", "*", StatusBadParameter, {room(8), 3, 2, 16, room(6), 0, room(6), 0}},
    {"orvElementMultiplys16Z", "*C", StatusBadParameter, {room(6), 3, 2, 0, room(6), 0, 15, 0x101, room(6), 0}},
    {"orvElementMultiplyu8s16Z", "*C", StatusBadParameter, {room(6), 3, 2, 0, room(6), 0, -1, 0, room(8), 8}},
    {"orvElementMultiplyu8Z", "*C", StatusBadParameter, {room(6), 3, 2, 0, room(10), 5, 8, 1, room(6), 0}},
    {"orvMagnitudes16Z", "*Z", StatusBadParameter, {room(6), 3, 2, 0, room(8), 8, room(6), 0}},
    {"orvPhases16Z", "*Z", StatusBadParameter, {room(6), 3, 2, 6, room(6), 6, room(6), 3}},
    {"orvAddScalars16Z", "*", StatusBadParameter, {room(8), 3, 2, 8, -7, room(6), 0}},
    {"orvAddScalarf32Z", "*", StatusBadParameter, {room(6), 3, 2, 0, 1.5f, room(8), 16}},
    {"orvMultiplyScalars16Z", "*", StatusBadParameter, {room(6), 3, 2, 0, 3, 2, room(6), 0}},
    {"orvMultiplyScalarf32Z", "*", StatusBadParameter, {room(6), 3, 2, 0, -2.0f, room(6), 0}},
});

using Shorts = std::vector<int16_t>;
using Halfwords = std::vector<uint16_t>;

// Wrapping keeps the low bits of a result; saturating clamps it to the range of the destination's
// type.
constexpr int kWrap = 0, kSaturate = 1;

// Runs a method on its arguments and then a packed destination of `count` elements.
template <class D>
std::vector<D> resultOf(const char* method, size_t count, const auto&... arguments) {
  std::vector<D> dst(count);
  // Some methods end with a pointer for the kernel's result and others have none. The module's own
  // description decides whether a null must follow the destination's stride, so callers need not
  // know.
  const bool hasResult = session().module().method(method).parameters.back().name == "funcResult";
  EXPECT_TRUE(hasResult ? runs(method, arguments..., dst, 0, nullptr) : runs(method, arguments..., dst, 0));
  return dst;
}

// The operands are columns, each with a stride of its own.
template <class D, class S1, class S2>
std::vector<D> combined(const char* method, const std::vector<S1>& a, const std::vector<S2>& b, auto... settings) {
  // Each column is one element wide and a.size() high, so `b` must be as long as `a`. The strides
  // of two and three elements differ, and reading the 99s between them would spoil the results.
  // Settings go between the second source and the destination, where policies and shifts belong.
  return resultOf<D>(method, a.size(), withPadding(a, 1, 2, 99), 1, a.size(), 2 * sizeof(S1), withPadding(b, 1, 3, 99),
                     3 * sizeof(S2), settings...);
}

template <class T>
std::vector<T> withScalar(const char* method, const std::vector<T>& src, auto... settings) {
  // The scalar, and the shift if there is one, follow the source's stride.
  return resultOf<T>(method, src.size(), withPadding(src, 1, 2, 99), 1, src.size(), 2 * sizeof(T), settings...);
}

TEST(Elementwise, AddsAndSubtractsEveryPairOfBytes) {
  // Column x holds x and row y holds y, so the 65536 pixels cover each pair of bytes once.
  const Bytes a = imageOf(256, 256, [](int x, int) { return x; }), b = imageOf(256, 256, [](int, int y) { return y; });
  const auto expect = [&](const char* method, int policy, auto pixel) {
    EXPECT_EQ(resultOf<uint8_t>(method, a.size(), a, 256, 256, 0, b, 0, policy), imageOf(256, 256, pixel)) << method;
  };
  expect("orvAddu8Z", kWrap, [](int x, int y) { return (x + y) % 256; });
  expect("orvAddu8Z", kSaturate, [](int x, int y) { return std::min(x + y, 255); });
  // Adding 256 keeps the left side of % from being negative: 0 - 255 has to give 1, not -255.
  expect("orvSubtractu8Z", kWrap, [](int x, int y) { return (256 + x - y) % 256; });
  expect("orvSubtractu8Z", kSaturate, [](int x, int y) { return std::max(x - y, 0); });
}

TEST(Elementwise, SixteenBitsWrapOrSaturate) {
  const Shorts a = {30000, -30000, 30000, 5}, b = {10000, -10000, -10000, -7};
  // The form without a policy saturates: 40000 becomes 32767.
  EXPECT_THAT(combined<int16_t>("orvAdds16Z", a, b), ElementsAre(32767, -32768, 20000, -2));
  EXPECT_THAT(combined<int16_t>("orvAdds16_v2Z", a, b, kSaturate), ElementsAre(32767, -32768, 20000, -2));
  // 40000 - 65536 is -25536, and -40000 + 65536 is 25536.
  EXPECT_THAT(combined<int16_t>("orvAdds16_v2Z", a, b, kWrap), ElementsAre(-25536, 25536, 20000, -2));
  EXPECT_THAT(combined<int16_t>("orvSubtracts16Z", a, b, kSaturate), ElementsAre(20000, -20000, 32767, 12));
  EXPECT_THAT(combined<int16_t>("orvSubtracts16Z", a, b, kWrap), ElementsAre(20000, -20000, -25536, 12));
  const Halfwords wide = {65500, 40000};
  // 65500 + 200 is 65700, which saturates to 65535 or wraps to 164.
  EXPECT_THAT(combined<uint16_t>("orvAddu16u8u16Z", wide, Bytes{200, 1}, kSaturate), ElementsAre(65535, 40001));
  EXPECT_THAT(combined<uint16_t>("orvAddu16u8u16Z", wide, Bytes{200, 1}, kWrap), ElementsAre(164, 40001));
}

TEST(Elementwise, WideningAndFloatResultsAreExact) {
  const Bytes a = {255, 3}, b = {255, 200};
  EXPECT_THAT(combined<uint16_t>("orvAddu8u16Z", a, b), ElementsAre(510, 203));
  EXPECT_THAT(combined<int16_t>("orvSubtractu8s16Z", a, b), ElementsAre(0, -197));
  // 255 * 255 is 65025, which needs all 16 bits unsigned.
  EXPECT_THAT(combined<uint16_t>("orvElementMultiplyu8u16Z", a, b), ElementsAre(65025, 600));
  const Floats x = {1.5f, -4}, y = {0.25f, 3};
  EXPECT_THAT(combined<float>("orvAddf32Z", x, y), ElementsAre(1.75f, -1));
  EXPECT_THAT(combined<float>("orvElementMultiplyf32Z", x, y), ElementsAre(0.375f, -12));
  EXPECT_THAT(withScalar("orvAddScalarf32Z", x, 0.5f), ElementsAre(2, -3.5f));
  EXPECT_THAT(withScalar("orvMultiplyScalarf32Z", x, 0.5f), ElementsAre(0.75f, -2));
}

TEST(Elementwise, ProductsScaleByAnyPowerOfTwo) {
  const Bytes a = {200, 3, 5}, b = {200, 5, 1};
  // The product is divided by 2^2 and rounded to nearest: 15 / 4 is 3.75 and gives 4, 5 / 4 gives
  // 1. 40000 / 4 is 10000, which saturates or, below, wraps to 16.
  EXPECT_THAT(combined<uint8_t>("orvElementMultiplyu8Z", a, b, 2, kSaturate), ElementsAre(255, 4, 1));
  EXPECT_THAT(combined<uint8_t>("orvElementMultiplyu8Z", a, b, 2, kWrap), ElementsAre(10000 % 256, 4, 1));
  // A negative scale multiplies: 40000 * 2 is 80000 and saturates, 15 becomes 30.
  EXPECT_THAT(combined<int16_t>("orvElementMultiplyu8s16Z", a, b, -1, kSaturate), ElementsAre(32767, 30, 10));

  const Shorts x = {-32768, -100, 0}, y = {-32768, 7, 9};
  // 2^30 / 8 is 2^27, whose low 16 bits are 0. -700 / 8 is -87.5, and the half rounds up to -87.
  EXPECT_THAT(combined<int16_t>("orvElementMultiplys16Z", x, y, 3, kWrap), ElementsAre(0, -87, 0));
  // At the ends of the scale's range, 2^128 drives each product but 0 to the limit of its sign,
  // and 2^-127 rounds them all to 0. Neither factor can be a plain shift of an integer.
  EXPECT_THAT(combined<int16_t>("orvElementMultiplys16Z", x, y, -128, kSaturate), ElementsAre(32767, -32768, 0));
  EXPECT_THAT(combined<int16_t>("orvElementMultiplys16Z", x, y, 127, kSaturate), Each(0));
}

TEST(Elementwise, ScalarsAreCutToTheKernelsWidthAndSigned) {
  const Shorts src = {10, -32768, 4000};
  // 65535 is cut to 16 bits and read as -1.
  EXPECT_THAT(withScalar("orvAddScalars16Z", src, 65535), ElementsAre(9, -32768, 3999));
  // The factor is cut to a signed byte, so 200 is -56: 10 * -56 / 8 is -70, and -32768 * -56 / 8
  // is 229376 and saturates.
  EXPECT_THAT(withScalar("orvMultiplyScalars16Z", src, 200, 3), ElementsAre(-70, 32767, -28000));
  // The scale is cut in the same way: 255 is -1 and doubles, so 10 * 3 * 2 is 60.
  EXPECT_THAT(withScalar("orvMultiplyScalars16Z", src, 3, 255), ElementsAre(60, -32768, 24000));
  const Halfwords sums = {1, 60000};
  // The shift 0x102 counts as 2: 100 / 4 + 1 is 26. Below, 0xFF counts as -1: 100 * 2 + 1 is 201,
  // and 20000 + 60000 saturates.
  EXPECT_THAT(combined<uint16_t>("orvAddSquaredu8u16Z", Bytes{10, 100}, sums, 0x102), ElementsAre(26, 62500));
  EXPECT_THAT(combined<uint16_t>("orvAddSquaredu8u16Z", Bytes{10, 100}, sums, 0xFF), ElementsAre(201, 65535));
}

TEST(Elementwise, MagnitudeAndPhase) {
  const Shorts x = {0, 3, 0, -7, 5, 1000, -32768}, y = {0, 4, 9, 0, -5, -1, -32768};
  // The length of (5, -5) is 7.07 and rounds to 7. That of (-32768, -32768) is about 46341 and
  // saturates.
  EXPECT_THAT(combined<int16_t>("orvMagnitudes16Z", x, y), ElementsAre(0, 5, 9, 7, 7, 1000, 32767));
  // A full turn is 256 steps: 53.13 degrees is 37.8 steps and gives 38. (1000, -1) lies just short
  // of a full turn, rounds to 256 and wraps to 0.
  EXPECT_THAT(combined<uint8_t>("orvPhases16Z", x, y), ElementsAre(0, 38, 64, 128, 224, 0, 160));
}

TEST(Elementwise, AdditionsRefuseAnUnknownPolicyAndSubtractionsLeaveThatToTheKernel) {
  Bytes bytes = {7};
  Shorts shorts = {7};
  EXPECT_TRUE(refuses(StatusBadParameter, "orvAddu8Z", bytes, 1, 1, 0, bytes, 0, 2, bytes, 0, nullptr));
  EXPECT_TRUE(refuses(StatusBadParameter, "orvAdds16_v2Z", shorts, 1, 1, 0, shorts, 0, 2, shorts, 0, nullptr));
  EXPECT_TRUE(refuses(StatusBadParameter, "orvAddu16u8u16Z", shorts, 1, 1, 0, bytes, 0, 2, shorts, 0, nullptr));
  // The kernel has nowhere to report its objection here, so the call simply succeeds. The next
  // call passes a result and gets 1, with the destination untouched.
  EXPECT_TRUE(runs("orvSubtracts16Z", shorts, 1, 1, 0, shorts, 0, 2, shorts, 0, nullptr));
  uint32_t result = 0;
  EXPECT_TRUE(runs("orvSubtractu8Z", bytes, 1, 1, 0, bytes, 0, 2, bytes, 0, &result));
  EXPECT_EQ(result, 1);
  EXPECT_THAT(bytes, ElementsAre(7));
}

TEST(Elementwise, RefusesAMalformedImage) {
  const Bytes src(100);
  Halfwords dst(100);
  // Ten halfwords take 20 bytes, so a stride of 18 is too short, and 21 is odd. The last shape has
  // 2^32 pixels, a count that becomes 0 if cut to 32 bits.
  const std::tuple<int, int, int> kShapes[] = {{0, 4, 0}, {10, 0, 0}, {10, 4, 18}, {10, 4, 21}, {1 << 16, 1 << 16, 0}};
  for (const auto& [width, height, dstStride] : kShapes) {
    EXPECT_TRUE(refuses(StatusBadParameter, "orvAddu8u16Z", src, width, height, 0, src, 0, dst, dstStride));
    EXPECT_TRUE(refuses(StatusBadParameter, "orvAddScalars16Z", dst, width, height, 0, 1, dst, dstStride, nullptr));
  }
}

TEST(AddWeighted, BoundsEachWeight) {
  Bytes image(1);
  // One valid pixel serves as both sources and the destination, so only the weights can cause a
  // refusal.
  const auto endsAs = [&](Status status, float alpha, float beta) {
    const char* method = "orvAddWeightedu8Z";
    return endsWith(status, method,
                    session().prepare(method, image, 1, 1, 0, image, 0, alpha, beta, image, 0, 0, nullptr));
  };
  // Both limits are refused themselves. NAN needs its own case, because comparisons such as < and
  // > are false for it, so a test for values outside the range would miss it.
  for (const float weight : {-128.0f, 127.99600219726562f, NAN}) {
    EXPECT_TRUE(endsAs(StatusBadParameter, weight, 0)) << weight;
    EXPECT_TRUE(endsAs(StatusBadParameter, 0, weight)) << weight;
  }
  // The first weight is the float just below the one refused above, so the upper limit is checked
  // to the last bit.
  EXPECT_TRUE(endsAs(StatusOk, 127.99599456787109f, -127.99999f));
}

TEST(AddWeighted, InPlaceWorksInTheFirstSourceAndCopiesItsLayout) {
  Bytes src1 = {10, 200, 77, 1, 3, 77};
  const Bytes src2 = {4, 0, 100, 3};
  Bytes dst(7, 9);
  // The flag 2 does not mean in place: the result goes to `dst`, packed, and `src1` keeps its
  // values. Otherwise the next call would start from 14 instead of 10 and give 20.
  ASSERT_TRUE(runs("orvAddWeightedu8Z", src1, 2, 2, 3, src2, 0, 1.5f, -0.25f, dst, 0, 2, nullptr));
  EXPECT_THAT(dst, ElementsAre(14, 255, 0, 4, 9, 9, 9));
  ASSERT_TRUE(runs("orvAddWeightedu8Z", src1, 2, 2, 3, src2, 0, 1.5f, -0.25f, dst, 0, 1, nullptr));
  EXPECT_THAT(src1, ElementsAre(14, 255, 77, 0, 4, 77));
  // `dst` gets the rows of `src1` with its stride of 3 and its padding, although its own stride
  // says packed. The seventh byte stays.
  EXPECT_THAT(dst, ElementsAre(14, 255, 77, 0, 4, 77, 9));
}

}  // namespace
}  // namespace orv::test
