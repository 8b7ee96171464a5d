/*
 * Checks the kernels that count set bits and those that count differing bits between vectors. Some
 * take a length, others have 32 or 64 bytes built in, and the x4 forms fill four results in one
 * call. Two helpers run a method and hand back its one result or its four, so that a test can
 * state inputs and counts together. The last test covers the alignment that the a4 forms demand of
 * their pointers.
 */
#include <span>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

// In the x4 distance rows the first vector is the one compared with the four after it, and the
// last buffer takes the four results.
const CallTable kCalls({
    {"orvBitCountu8Z", "*Z", StatusBadArgument, {exact(5), 5}},
    {"orvBitCountu32Z", "*Z", StatusBadArgument, {exact(4), 4}},
    {"orvBitCount32x1u8Z", "*Z", StatusBadArgument, {exact(32)}},
    {"orvBitCount64x1u8Z", "*Z", StatusBadArgument, {exact(64)}},
    {"orvBitCount32x4u8Z", "*Z", StatusBadArgument, {exact(32), exact(32), exact(32), exact(32), exact(4)}},
    {"orvBitCount64x4u8Z", "*Z", StatusBadArgument, {exact(64), exact(64), exact(64), exact(64), exact(4)}},
    {"orvHammingDistanceu8Z", "*Z", StatusBadArgument, {room(5), room(5), 5}},
    {"orvHammingDistance32x1u8Z", "*Z", StatusBadArgument, {room(32), room(32)}},
    {"orvHammingDistance64x1u8Z", "*Z", StatusBadArgument, {room(64), room(64)}},
    {"orvHammingDistance32x1u8a4Z", "*Z", StatusBadArgument, {room(32), room(32)}},
    {"orvHammingDistance64x1u8a4Z", "*Z", StatusBadArgument, {room(64), room(64)}},
    {"orvHammingDistance64x4u8Z", "*Z", StatusBadArgument, {room(64), room(64), room(64), room(64), room(64), room(4)}},
    {"orvHammingDistance32x4u8a4Z",
     "*Z",
     StatusBadArgument,
     {room(32), room(32), room(32), room(32), room(32), room(4)}},
    {"orvHammingDistance64x4u8a4Z",
     "*Z",
     StatusBadArgument,
     {room(64), room(64), room(64), room(64), room(64), room(4)}},
});

uint32_t resultOf(const char* method, const auto&... arguments) {
  uint32_t result = 0;
  // The result pointer comes last in the call. EXPECT is needed here because ASSERT only works in
  // functions that return void.
  EXPECT_TRUE(runs(method, arguments..., &result));
  return result;
}

Words fourResultsOf(const char* method, const auto&... vectors) {
  // The results follow the order in which the vectors are passed.
  Words results(4);
  EXPECT_TRUE(runs(method, vectors..., results));
  return results;
}

TEST(BitCount, CountsEveryElement) {
  EXPECT_EQ(resultOf("orvBitCountu8Z", Bytes{0xFF, 0, 0x81}, 3), 10);
  // 32 bits from the first word and 3 from 0x80010100.
  EXPECT_EQ(resultOf("orvBitCountu32Z", Words{0xFFFFFFFF, 0x80010100}, 2), 35);
  EXPECT_EQ(resultOf("orvBitCount32x1u8Z", Bytes(32, 0x83)), 96);
  EXPECT_EQ(resultOf("orvBitCount64x1u8Z", Bytes(64, 0x83)), 192);
  // A byte of 1, 255, 0 or 6 has 1, 8, 0 or 2 bits set, times 32 bytes here and 64 below.
  EXPECT_THAT(fourResultsOf("orvBitCount32x4u8Z", Bytes(32, 1), Bytes(32, 255), Bytes(32, 0), Bytes(32, 6)),
              ElementsAre(32, 256, 0, 64));
  EXPECT_THAT(fourResultsOf("orvBitCount64x4u8Z", Bytes(64, 1), Bytes(64, 255), Bytes(64, 0), Bytes(64, 6)),
              ElementsAre(64, 512, 0, 128));
}

TEST(HammingDistance, CountsTheDifferencesWithinTheLength) {
  // One byte more than the longest fixed length, so a kernel that reads on would count too much:
  // 65 * 3 is 195, not 192.
  const Bytes a(65, 0x0F), b(65, 0x0E), c(65, 0xF0), d(65, 0x8C);  // 1, 8 and 3 bits away in each byte.
  // 0xF0 and 0x3C differ in 4 bits. The third pair would add 3 but lies beyond the length of 2.
  EXPECT_EQ(resultOf("orvHammingDistanceu8Z", Bytes{0xF0, 1, 7}, Bytes{0x3C, 1, 0}, 2), 4);
  EXPECT_EQ(resultOf("orvHammingDistance32x1u8Z", a, d), 96);
  EXPECT_EQ(resultOf("orvHammingDistance32x1u8a4Z", a, d), 96);
  EXPECT_EQ(resultOf("orvHammingDistance64x1u8Z", a, d), 192);
  EXPECT_EQ(resultOf("orvHammingDistance64x1u8a4Z", a, d), 192);
  EXPECT_THAT(fourResultsOf("orvHammingDistance32x4u8a4Z", a, b, c, a, d), ElementsAre(32, 256, 0, 96));
  EXPECT_THAT(fourResultsOf("orvHammingDistance64x4u8a4Z", a, b, c, a, d), ElementsAre(64, 512, 0, 192));
  EXPECT_THAT(fourResultsOf("orvHammingDistance64x4u8Z", a, b, c, a, d), ElementsAre(64, 512, 0, 192));
}

TEST(HammingDistance, OnlyTheAlignedFormsNeedAlignment) {
  const Bytes bytes(68);
  // 68 bytes leave at least 64 after either offset. Offset 2 breaks the 4-byte alignment that
  // offset 4 keeps, given that the vector's storage is itself aligned.
  const auto aligned = std::span(bytes).subspan(4), askew = std::span(bytes).subspan(2);
  Words distances(4);
  for (const std::string method : {"orvHammingDistance32x1u8", "orvHammingDistance64x1u8"}) {
    EXPECT_TRUE(runs(method + "Z", askew, askew, nullptr));
    EXPECT_TRUE(runs(method + "a4Z", aligned, aligned, nullptr));
    // One misaligned operand is enough for a refusal, whichever side it is on; below it is the
    // last of five.
    EXPECT_TRUE(refuses(StatusBadArgument, method + "a4Z", askew, aligned, nullptr));
  }
  EXPECT_TRUE(runs("orvHammingDistance64x4u8Z", askew, askew, askew, askew, askew, distances));
  for (const char* method : {"orvHammingDistance32x4u8a4Z", "orvHammingDistance64x4u8a4Z"}) {
    EXPECT_TRUE(refuses(StatusBadArgument, method, aligned, aligned, aligned, aligned, askew, distances));
  }
}

}  // namespace
}  // namespace orv::test
