/*
 * Checks the bitwise operations on images, with different strides for the sources and the
 * destination. OR also takes an optional mask, and is run on bytes and 32-bit integers through one
 * template. The handling of strides shorter than a row is checked both in the kernel's results and
 * in the refusals of the call.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"orvBitwiseOru8Z", "*Z", StatusBadArgument, {room(15), room(15), 4, 3, 5, room(12), 0, room(18).orNull(), 6}},
    {"orvBitwiseOrs32Z", "*Z", StatusBadArgument, {room(12), room(12), 4, 3, 0, room(15), 20, room(16).orNull(), 6}},
    // A stride shorter than a row counts as a row.
    {"orvBitwiseAndu8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 2, room(15), 5, room(12), 0}},
    {"orvBitwiseXoru8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, room(12), 3, room(12), 3}},
    {"orvBitwiseNotu8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 3, room(12), 2}},
});

TEST(Bitwise, CombinesImagesOfDifferentStrides) {
  const Bytes a = {0x0C, 0xFF, 9, 0xF0, 0x00, 9}, b = {0x0A, 0x81, 0x3C, 0x01};
  Bytes dst(8, 7);
  ASSERT_TRUE(runs("orvBitwiseAndu8Z", a, 2, 2, 3, b, 0, dst, 4, nullptr));
  EXPECT_THAT(dst, ElementsAre(0x08, 0x81, 7, 7, 0x30, 0x00, 7, 7));
  ASSERT_TRUE(runs("orvBitwiseXoru8Z", b, 2, 2, 0, a, 3, dst, 4, nullptr));
  EXPECT_THAT(dst, ElementsAre(0x06, 0x7E, 7, 7, 0xCC, 0x01, 7, 7));
  // The kernel gets a short stride as it is.
  ASSERT_TRUE(runs("orvBitwiseNotu8Z", b, 2, 2, 1, dst, 4, nullptr));
  // With a stride of 1 the second row starts at b[1], so 0x81 is read twice and 0x7E appears in
  // both rows.
  EXPECT_THAT(dst, ElementsAre(0xF5, 0x7E, 7, 7, 0x7E, 0xC3, 7, 7));
}

template <class T>
void expectMaskedOr(const char* method) {
  const auto combined = [&](const auto& mask, int maskStride) {
    const std::vector<T> a = {1, 3, 0, 4, T(-16), 0}, b = {3, 8, 0, 16, 1, 0};
    // 99 marks the pixels that the mask leaves alone.
    std::vector<T> dst(4, 99);
    EXPECT_TRUE(runs(method, a, b, 2, 2, 3 * sizeof(T), dst, 0, mask, maskStride));
    return dst;
  };
  // With a stride of 4 the second mask row is {0, 128}. Whatever is not 0 selects the pixel, not
  // just 1.
  EXPECT_THAT(combined(Bytes{1, 0, 1, 1, 0, 128, 0, 0}, 4), ElementsAre(3, 99, 99, T(-15)));
  EXPECT_THAT(combined(Bytes{0, 1, 1, 0}, 2), ElementsAre(99, 11, 20, 99));
  // A mask stride of 1 cannot hold a row of 2, so the mask is ignored, as a null one is, and all
  // pixels are combined.
  EXPECT_THAT(combined(Bytes{0}, 1), ElementsAre(3, 11, 20, T(-15)));
  EXPECT_THAT(combined(nullptr, 2), ElementsAre(3, 11, 20, T(-15)));
}

TEST(Bitwise, OrHeedsAMaskWhoseStrideHoldsARow) {
  expectMaskedOr<uint8_t>("orvBitwiseOru8Z");
  expectMaskedOr<int32_t>("orvBitwiseOrs32Z");
}

TEST(Bitwise, OrRefusesAShortStrideWhoseLastRowLeavesTheBuffer) {
  Words image(6);
  // Rows of 16 bytes at a stride of 8 end at 2 * 8 + 16 = 32 bytes, but the image has 24.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvBitwiseOrs32Z", image, image, 4, 3, 8, image, 8, nullptr, 0));
}

}  // namespace
}  // namespace orv::test
