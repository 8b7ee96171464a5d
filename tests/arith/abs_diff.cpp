/*
 * Checks the absolute difference of two images, and of an image and one constant per channel, for
 * bytes, 32-bit integers and floats. The table pairs each entry point with a well-formed call and
 * the status its refusals carry. The tests then run the kernels on padded rows and compare the
 * destinations with values worked out by hand or in double.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Buffer sizes count elements, strides count bytes, and a stride of 0 means packed rows. Three
// pixels of three channels in two rows take 18 elements; a stride of 40 bytes makes that 20 for
// 32-bit integers.
const CallTable kCalls({
    {"orvAbsDiffu8Z", "*Z", StatusBadParameter, {room(8), room(8), 3, 2, 4, room(6), 0}},
    {"orvAbsDiffs32Z", "*Z", StatusBadParameter, {room(6), room(6), 3, 2, 0, room(8), 16}},
    {"orvAbsDifff32Z", "*Z", StatusBadParameter, {room(8), room(8), 3, 2, 16, room(6), 0}},
    {"orvAbsDiffVu8Z", "*Z", StatusBadParameter, {room(6), 9, 3, 2, 0, room(8), 4}},
    {"orvAbsDiffVs32Z", "*Z", StatusBadParameter, {room(8), -9, 3, 2, 16, room(6), 0}},
    {"orvAbsDiffVf32Z", "*Z", StatusBadParameter, {room(6), 9.f, 3, 2, 0, room(6), 0}},
    {"orvAbsDiffVc3u8Z", "*Z", StatusBadParameter, {room(18), 1, 2, 3, 3, 2, 0, room(20), 10}},
    {"orvAbsDiffVc3s32Z", "*Z", StatusBadParameter, {room(20), 1, 2, 3, 3, 2, 40, room(18), 0}},
    {"orvAbsDiffVc3f32Z", "*Z", StatusBadParameter, {room(18), 1.f, 2.f, 3.f, 3, 2, 0, room(18), 0}},
    {"orvAbsDiffVc4u8Z", "*Z", StatusBadParameter, {room(26), 1, 2, 3, 4, 3, 2, 13, room(24), 0}},
    {"orvAbsDiffVc4s32Z", "*Z", StatusBadParameter, {room(24), 1, 2, 3, 4, 3, 2, 0, room(24), 0}},
    {"orvAbsDiffVc4f32Z", "*Z", StatusBadParameter, {room(24), 1.f, 2.f, 3.f, 4.f, 3, 2, 0, room(26), 52}},
});

template <class T>
std::vector<T> differences(const char* method, const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> dst(4);
  // One stride serves both sources, so both need the same padding. The destination is packed.
  EXPECT_TRUE(runs(method, withPadding(a, 2, 3, 0), withPadding(b, 2, 3, 0), 2, 2, 3 * sizeof(T), dst, 0));
  return dst;
}

TEST(AbsDiff, OfTwoImages) {
  EXPECT_THAT(differences<uint8_t>("orvAbsDiffu8Z", {0, 200, 7, 9}, {255, 1, 7, 10}), ElementsAre(255, 199, 0, 1));
  // INT32_MAX - INT32_MIN is 2^32 - 1 and 0 - INT32_MIN is 2^31. Neither fits in 32 signed bits,
  // so both saturate.
  EXPECT_THAT(differences<int32_t>("orvAbsDiffs32Z", {-5, 70000, INT32_MIN, 0}, {6, 1, INT32_MAX, INT32_MIN}),
              ElementsAre(11, 69999, INT32_MAX, INT32_MAX));
  EXPECT_THAT(differences<float>("orvAbsDifff32Z", {-0.5, 3, 1, 0}, {1, 0.25, 1, -2}), ElementsAre(1.5, 2.75, 0, 2));
}

template <class T>
void expectDifferencesFrom(const char* method, auto... values) {
  const double pixel[] = {double(values)...};
  const int channels = sizeof...(values), row = 3 * channels;
  const auto src = noise<T>(row * 2);
  // Source rows have one spare element and destination rows two, so mixing up the strides shows.
  // The 7s in the spare places must survive.
  std::vector<T> dst((row + 2) * 2, 7);
  ASSERT_TRUE(runs(method, withPadding(src, row, row + 1, 0), T(values)..., 3, 2, (row + 1) * sizeof(T), dst,
                   (row + 2) * sizeof(T)));
  // The constants are doubles, so subtracting a 32-bit integer cannot overflow. With three
  // channels, element 4 belongs to the second channel and is compared with pixel[1].
  const auto expected = [&](int x, int y) { return x < row ? std::abs(src[y * row + x] - pixel[x % channels]) : 7; };
  EXPECT_EQ(dst, imageOf<T>(row + 2, 2, expected)) << method;
}

TEST(AbsDiff, FromAConstantForEachChannel) {
  expectDifferencesFrom<uint8_t>("orvAbsDiffVu8Z", 130);
  expectDifferencesFrom<int32_t>("orvAbsDiffVs32Z", -70000);
  expectDifferencesFrom<float>("orvAbsDiffVf32Z", 130.5);
  expectDifferencesFrom<uint8_t>("orvAbsDiffVc3u8Z", 1, 130, 255);
  expectDifferencesFrom<int32_t>("orvAbsDiffVc3s32Z", -1, 130, 70000);
  expectDifferencesFrom<float>("orvAbsDiffVc3f32Z", -1.5, 130, 300);
  expectDifferencesFrom<uint8_t>("orvAbsDiffVc4u8Z", 1, 130, 255, 60);
  expectDifferencesFrom<int32_t>("orvAbsDiffVc4s32Z", -1, 130, 70000, 60);
  expectDifferencesFrom<float>("orvAbsDiffVc4f32Z", -1.5, 130, 300, 60);
}

TEST(AbsDiff, RefusesMalformedImagesHoweverLargeTheBuffers) {
  Words image(100);
  // A row of two pixels takes 24 bytes, so a stride of 20 is too short, and 25 is no multiple of
  // the element size. 0x55555556 pixels of 12 bytes come to 8 bytes if the product is cut to 32
  // bits, which would pass for a tiny row.
  const std::tuple<uint32_t, int, int, int> kShapes[] = {{0, 2, 0, 0},  {2, 0, 0, 0},  {2, 2, 20, 0},
                                                         {2, 2, 0, 20}, {2, 2, 25, 0}, {0x55555556, 2, 0, 0}};
  for (const auto& [width, height, srcStride, dstStride] : kShapes) {
    EXPECT_TRUE(
        refuses(StatusBadParameter, "orvAbsDiffVc3s32Z", image, 1, 2, 3, width, height, srcStride, image, dstStride));
  }
}

}  // namespace
}  // namespace orv::test
