/*
 * Copies an image while setting the pixels a mask selects to a constant, for one, three and four
 * channels of bytes, integers and floats. The single-channel byte kernel works on its image in
 * place; the others called here take a source and a destination. Padding is part of what gets
 * copied but is never set. Further cases cover an absent or too narrow mask, overlapping buffers
 * and a stride shorter than a row.
 */
#include <span>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

const Value kMask = exact(8).of<uint8_t>({1, 0, 255});

// The mask has a stride of its own: two rows of 4 bytes make its exact(8), whatever the image's
// channels.
const CallTable kCalls({
    {"orvSetElementsu8Z", "*Z", StatusBadArgument, {room(10), 3, 2, 5, 1, kMask, 4}},
    {"orvSetElementss32Z", "*Z", StatusBadArgument, {exact(6), exact(6), 3, 2, 0, 1, kMask, 4}},
    {"orvSetElementsf32Z", "*Z", StatusBadArgument, {exact(8), exact(8), 3, 2, 16, 1.f, absent(), 4}},
    {"orvSetElementsc3u8Z", "*Z", StatusBadArgument, {exact(18), exact(18), 3, 2, 0, 1, 2, 3, kMask, 4}},
    {"orvSetElementsc3s32Z", "*Z", StatusBadArgument, {exact(20), exact(20), 3, 2, 40, 1, 2, 3, absent(), 0}},
    {"orvSetElementsc3f32Z", "*Z", StatusBadArgument, {exact(18), exact(18), 3, 2, 0, 1.f, 2.f, 3.f, exact(4), 2}},
    {"orvSetElementsc4u8Z", "*Z", StatusBadArgument, {exact(26), exact(26), 3, 2, 13, 1, 2, 3, 4, kMask, 4}},
    {"orvSetElementsc4s32Z", "*Z", StatusBadArgument, {exact(24), exact(24), 3, 2, 0, 1, 2, 3, 4, kMask, 4}},
    {"orvSetElementsc4f32Z", "*Z", StatusBadArgument, {exact(24), exact(24), 3, 2, 0, 1.f, 2.f, 3.f, 4.f, kMask, 4}},
});

// Sets a diagonal of a 2×2 image. Its padding, and a spare row after it, are copied with the rest.
template <class T>
void expectDiagonalSet(const char* method, auto... values) {
  // The values given fix the number of channels, and the pitch leaves one spare element after the
  // two pixels of a row.
  const T pixel[] = {T(values)...};
  const int channels = sizeof...(values), pitch = 2 * channels + 1;
  const auto before = noise<T>(pitch * 3);
  std::vector<T> src = before, dst(src.size());
  // The mask's stride is 3, so the 1 closing each of its rows is padding and must select nothing.
  // The 200 shows that other values than 1 select too.
  ASSERT_TRUE(runs(method, src, dst, 2, 2, pitch * sizeof(T), T(values)..., Bytes{1, 0, 1, 0, 200, 1}, 3));
  const auto expected = [&](int x, int y) {
    // The spare element has x / channels equal to 2, which matches neither row, so it is expected
    // as it was.
    return y < 2 && x / channels == y ? pixel[x % channels] : before[y * pitch + x];
  };
  EXPECT_EQ(dst, imageOf<T>(pitch, 3, expected)) << method;
}

TEST(SetElements, GivesTheSourceWithTheSelectedPixelsSet) {
  expectDiagonalSet<int32_t>("orvSetElementss32Z", -70000);
  expectDiagonalSet<float>("orvSetElementsf32Z", -0.5);
  expectDiagonalSet<uint8_t>("orvSetElementsc3u8Z", 1, 2, 255);
  expectDiagonalSet<int32_t>("orvSetElementsc3s32Z", 1, -2, 70000);
  expectDiagonalSet<float>("orvSetElementsc3f32Z", 1.5, -2, 3);
  expectDiagonalSet<uint8_t>("orvSetElementsc4u8Z", 1, 2, 3, 255);
  expectDiagonalSet<int32_t>("orvSetElementsc4s32Z", 1, -2, 3, 70000);
  expectDiagonalSet<float>("orvSetElementsc4f32Z", 1.5, -2, 3, 4);
}

TEST(SetElements, HeedsAMaskWhoseStrideHoldsARow) {
  const auto afterSetting = [](const auto& mask, int maskStride) {
    Bytes image = {1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(runs("orvSetElementsu8Z", image, 2, 2, 3, 9, mask, maskStride));
    return image;
  };
  EXPECT_THAT(afterSetting(Bytes{0, 1, 1, 0}, 2), ElementsAre(1, 9, 3, 9, 5, 6));
  // A mask stride of 1 cannot hold a row of two. The mask is then disregarded and each pixel set,
  // though its bytes are zeros, just as with no mask.
  EXPECT_THAT(afterSetting(Bytes{0, 0}, 1), ElementsAre(9, 9, 3, 9, 9, 6));
  EXPECT_THAT(afterSetting(nullptr, 2), ElementsAre(9, 9, 3, 9, 9, 6));
}

TEST(SetElements, CopiesBetweenOverlappingBuffers) {
  Words words = {1, 2, 3, 4, 5};
  const std::span all(words);
  // The destination starts one element after the source. Copying forwards one by one would spread
  // the first 1 over the rest.
  ASSERT_TRUE(runs("orvSetElementss32Z", all.first(4), all.last(4), 4, 1, 0, 9, Bytes{0, 1, 0, 0}, 4));
  EXPECT_THAT(words, ElementsAre(1, 1, 9, 3, 4));
}

TEST(SetElements, RefusesAShortStrideWhoseLastRowLeavesTheBuffer) {
  // The second row starts at byte 4 and needs 6 bytes, so it would end at 10.
  Bytes image(8);
  EXPECT_TRUE(refuses(StatusBadArgument, "orvSetElementsc3u8Z", image, image, 2, 2, 4, 1, 2, 3, nullptr, 0));
}

}  // namespace
}  // namespace orv::test
