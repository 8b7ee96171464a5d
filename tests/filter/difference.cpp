/*
 * Checks per-pixel subtraction of two images for five pairs of source and destination types, with
 * hand-worked values that overflow the integer ones. Both sources share one pitch.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"orvImageDiffu8Z", "*_v2Z", StatusBadArgument, {room(8), room(8), 3, 2, 4, room(6), 0}},
    {"orvImageDiffs16Z", "*Z", StatusBadArgument, {room(8), room(8), 3, 2, 8, room(6), 0}},
    {"orvImageDifff32Z", "*Z", StatusBadArgument, {room(6), room(6), 3, 2, 0, room(8), 16}},
    {"orvImageDiffu8f32Z", "*Z", StatusBadArgument, {room(8), room(8), 3, 2, 4, room(8), 16}},
    {"orvImageDiffu8s8Z", "*Z", StatusBadArgument, {room(6), room(6), 3, 2, 0, room(6), 0}},
});

template <class S, class D>
void expectDifference(const char* method, std::vector<S> first, std::vector<S> second, std::vector<D> expected) {
  // One pixel per row, so the three values also exercise the step from row to row.
  std::vector<D> dst(3);
  ASSERT_TRUE(runs(method, first, second, 1, 3, 0, dst, 0));
  EXPECT_EQ(dst, expected) << method;
}

TEST(Difference, SubtractsAndSaturates) {
  const Bytes first = {200, 10, 7}, second = {10, 200, 9};
  // The differences are 190, -190 and -2. Unsigned bytes clip the negatives to 0, signed bytes
  // clip to 127 and -128, and floats keep all three.
  expectDifference<uint8_t, uint8_t>("orvImageDiffu8Z", first, second, {190, 0, 0});
  expectDifference<uint8_t, int8_t>("orvImageDiffu8s8Z", first, second, {127, -128, -2});
  expectDifference<uint8_t, float>("orvImageDiffu8f32Z", first, second, {190, -190, -2});
  // 30000 + 9000 = 39000 is beyond 16 bits, hence 32767.
  expectDifference<int16_t, int16_t>("orvImageDiffs16Z", {30000, -30000, 5}, {-9000, 9000, 8}, {32767, -32768, -3});
  expectDifference<float, float>("orvImageDifff32Z", {1.5, -2, 0}, {0.25, 4, -1}, {1.25, -6, 1});
}

}  // namespace
}  // namespace orv::test
