/*
 * Checks image gradients delivered as two planes or as one image of dx, dy pairs. Both are
 * compared with correlated, using kDerive along one axis and the smoothing taps along the other.
 * Planes are as large as the source, while pairs exist just for pixels with neighbours on all
 * sides. The last test covers images too small to have such pixels, and pitches of 0.
 */
#include "tests/filter/windows.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Pairs lose a pixel on each side: a 5x4 source leaves 3x2 of them, or 6 values a row. At a pitch
// of 32 bytes, which is 8 floats, they end at 8 + 6 = 14.
const CallTable kCalls({
    {"orvImageGradientPlanars16Z", "*_v2Z", StatusBadArgument, {room(15), 4, 3, 5, room(15), room(15), 10}},
    {"orvImageGradientPlanarf32Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), room(12), 0}},
    {"orvImageGradientSobelPlanars8Z", "*_v2Z", StatusBadArgument, {room(12), 4, 3, 0, room(15), room(15), 5}},
    {"orvImageGradientSobelPlanars16Z", "*_v2Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), room(12), 0}},
    {"orvImageGradientSobelPlanars16_v3Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), room(12), 0}},
    {"orvImageGradientSobelPlanarf32Z", "*_v2Z", StatusBadArgument, {room(12), 4, 3, 0, room(15), room(15), 20}},
    {"orvImageGradientSobelPlanarf32f32Z", "*_v2Z", StatusBadArgument, {room(15), 4, 3, 20, room(12), room(12), 0}},
    {"orvImageGradientInterleaveds16Z", "*_v2Z", StatusBadArgument, {room(50), 10, 5, 0, room(48), 0}},
    {"orvImageGradientInterleavedf32Z", "*Z", StatusBadArgument, {room(23), 5, 4, 6, room(14), 32}},
    {"orvImageGradientSobelInterleaveds16Z", "*_v2Z", StatusBadArgument, {room(50), 10, 5, 0, room(60), 40}},
    {"orvImageGradientSobelInterleaveds16_v3Z", "*Z", StatusBadArgument, {room(24), 5, 4, 6, room(12), 0}},
    {"orvImageGradientSobelInterleavedf32Z", "*_v2Z", StatusBadArgument, {room(20), 5, 4, 0, room(16), 32}},
    {"orvImageGradientScharrInterleaveds16Z", "*Z", StatusBadArgument, {room(9), 3, 3, 0, room(2), 0}},
});

const Doubles kDerive = {-1, 0, 1}, kPlain = {0, 1, 0}, kSobel = {1, 2, 1}, kScharr = {3, 10, 3};

template <class D, class S = uint8_t>
void expectPlanes(const char* method, const Doubles& smooth, double scale = 1) {
  const auto src = noise<S>(7 * 5);
  std::vector<D> dx(src.size()), dy(src.size());
  ASSERT_TRUE(runs(method, src, 7, 5, 0, dx, dy, 0));
  EXPECT_EQ(dx, correlated<D>(src, 7, outerProduct(kDerive, smooth), 3, scale)) << method;
  EXPECT_EQ(dy, correlated<D>(src, 7, outerProduct(smooth, kDerive), 3, scale)) << method;
}

TEST(Gradient, Planar) {
  expectPlanes<int16_t>("orvImageGradientPlanars16Z", kPlain);
  expectPlanes<float>("orvImageGradientPlanarf32Z", kPlain);
  // The sum can reach 4 · 255 = 1020, so an eighth of it, 127.5, just about fills a signed byte.
  expectPlanes<int8_t>("orvImageGradientSobelPlanars8Z", kSobel, 1.0 / 8);
  expectPlanes<int16_t>("orvImageGradientSobelPlanars16Z", kSobel);
  expectPlanes<int16_t>("orvImageGradientSobelPlanars16_v3Z", kSobel);
  expectPlanes<float>("orvImageGradientSobelPlanarf32Z", kSobel);
  expectPlanes<float, float>("orvImageGradientSobelPlanarf32f32Z", kSobel);
}

template <class D>
void expectPairs(const char* method, const Doubles& smooth) {
  const Bytes src = noise(7 * 5);
  const auto dx = correlated<D>(src, 7, outerProduct(kDerive, smooth), 3);
  const auto dy = correlated<D>(src, 7, outerProduct(smooth, kDerive), 3);
  // Even i takes dx and odd i dy, and the + 1 on both axes skips the border. For i = 3, y = 0 this
  // is dy[7 + 1 + 1], the pixel at column 2 of row 1.
  const auto pairs = imageOf<D>(10, 3, [&](int i, int y) { return (i % 2 ? dy : dx)[(y + 1) * 7 + i / 2 + 1]; });
  std::vector<D> dst(12 * 3, 77);
  // Both pitches are spelled out because the plain float call refuses 0, as the last test shows.
  // The two spare values in each output row must stay 77.
  ASSERT_TRUE(runs(method, src, 7, 5, 7, dst, 12 * sizeof(D)));
  EXPECT_EQ(dst, withPadding(pairs, 10, 12, 77)) << method;
}

TEST(Gradient, Interleaved) {
  expectPairs<int16_t>("orvImageGradientInterleaveds16Z", kPlain);
  expectPairs<float>("orvImageGradientInterleavedf32Z", kPlain);
  expectPairs<int16_t>("orvImageGradientSobelInterleaveds16Z", kSobel);
  expectPairs<int16_t>("orvImageGradientSobelInterleaveds16_v3Z", kSobel);
  expectPairs<float>("orvImageGradientSobelInterleavedf32Z", kSobel);
  expectPairs<int16_t>("orvImageGradientScharrInterleaveds16Z", kScharr);
}

TEST(Gradient, ImagesWithoutAnInteriorAndZeroStrides) {
  const Bytes src(16);
  Shorts shorts(64, 7);
  // Two rows leave an interior of 0 rows, which is accepted and writes nothing. One row would
  // leave -1 and is refused below. A single column is accepted with an explicit pitch, but not
  // with 0, where the row length would have to come from a width of 1 - 2.
  EXPECT_TRUE(runs("orvImageGradientInterleaveds16Z", src, 4, 2, 0, shorts, 0));
  EXPECT_TRUE(runs("orvImageGradientInterleaveds16Z", src, 1, 4, 0, shorts, 8));
  EXPECT_THAT(shorts, Each(7));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvImageGradientInterleaveds16Z", src, 4, 1, 0, shorts, 0));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvImageGradientInterleaveds16Z", src, 1, 4, 0, shorts, 0));

  Floats floats(64);
  // The float call is stricter: it refuses a pitch of 0 on either side, and also the two-row image
  // that the 16-bit call accepts.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvImageGradientInterleavedf32Z", src, 4, 4, 0, floats, 16));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvImageGradientInterleavedf32Z", src, 4, 4, 4, floats, 0));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvImageGradientInterleavedf32Z", src, 4, 2, 4, floats, 16));
}

}  // namespace
}  // namespace orv::test
