/*
 * Runs the pyramid calls on small images and compares what they return with values computed here.
 * Halvings are checked against `halved`, a plain double-precision model that is fed its own output
 * to get the second level; gradients are checked on linear ramps, whose slope is known beforehand.
 * A level array is input and output at once: the call finds the pixel buffers in it and fills in
 * sizes as well as pixels, so `expectHalvings` resets it between runs. The last tests cover
 * refused arguments and a failed allocation.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// The output levels above a 9×6 base, and all three levels of such a pyramid.
Value above(int pixelBytes) { return list({{room(12 * pixelBytes), 0, 0, 0}, {room(2 * pixelBytes), 0, 0, 0}}); }
Value whole(int pixelBytes) {
  return list({{room(54 * pixelBytes), 9, 6, 0}, {room(12 * pixelBytes), 4, 3, 0}, {room(2 * pixelBytes), 2, 1, 0}});
}

// Buffer lengths follow from the geometry beside them. With a stride of 10, six padded rows take
// 60, while a level of 5×3 with stride 6 takes 6·2 + 5 = 17, as its last row needs no padding. The
// level count includes the base, so 3 goes with two outputs and 1 with an empty list.
const CallTable kCalls({
    {"orvPyramidCreateu8Z", "*Z", StatusBadArgument, {room(54), 9, 6, 3, above(1)}},
    {"orvPyramidCreateu8Z", "*Z", StatusBadArgument, {room(54), 9, 6, 1, list({})}},
    {"orvPyramidCreatef32Z", "*Z", StatusBadArgument, {room(54), 9, 6, 3, above(4)}},
    {"orvPyramidCreateu8_v2Z", "*Z", StatusBadArgument, {room(60), 9, 6, 10, 3, above(1)}},
    {"orvPyramidCreatef32_v2Z", "*Z", StatusBadArgument, {room(60), 9, 6, 40, 3, above(4)}},
    {"orvPyramidCreateu8_v3Z",
     "*Z",
     StatusBadArgument,
     {room(54), 9, 6, 0, 3, 0x100, list({{any(0), 5, 3, 6}, {absent(), 2, 2, 0}}),
      list({{room(17), 0, 0, 0}, {room(4), 0, 0, 0}})}},
    {"orvPyramidCreateu8_v3Z",
     "*Z",
     StatusBadArgument,
     {room(54), 9, 6, 0, 2, 1, list({{any(0), 8, 5, 0}}), list({{room(40), 0, 0, 0}})}},
    {"orvPyramidSobelGradientCreatei8Z", "*Z", StatusBadArgument, {whole(1), whole(1), whole(1), 3}},
    {"orvPyramidSobelGradientCreatei16Z", "*Z", StatusBadArgument, {whole(1), whole(2), whole(2), 3}},
    {"orvPyramidSobelGradientCreatef32Z", "*Z", StatusBadArgument, {whole(1), whole(4), whole(4), 3}},
    {"orvPyramidDeleteZ", "", StatusBadArgument, {any(1), any(2), any(3), 3, 0}},
    {"orvPyramidAllocateZ", "", StatusBadArgument, {any(1), any(2), any(3), 9, 6, 1, 3, 0}},
});

// Takes width·height pixels from the front of the buffer, so it suits levels without row padding.
// Spare room behind a small level is left out.
template <class T>
std::vector<T> pixelsOf(const Level& level) {
  std::vector<T> pixels(level.width * level.height);
  std::memcpy(pixels.data(), level.ptr.data(), pixels.size() * sizeof(T));
  return pixels;
}

// The wildcard stands for the pointer, whose pixels are compared separately.
auto HasSize(int width, int height, int stride) { return testing::FieldsAre(testing::_, width, height, stride); }

// Models one step down: a blur with weights 1 4 6 4 1 in both directions, centred on source pixel
// (2x, 2y). The weights sum to 16 in each direction, hence the division by 256. Odd sizes round
// down, so 21×10 gives 10×5 and then 5×2.
template <class T>
std::vector<T> halved(const std::vector<T>& src, int width, int height) {
  return imageOf<T>(width / 2, height / 2, [&](int x, int y) {
    constexpr int kTaps[] = {1, 4, 6, 4, 1};
    double sum = 0;
    for (int i = 0; i < 25; ++i) {
      // One counter walks the 5×5 window, i % 5 across and i / 5 down. Clamping repeats the edge
      // pixels: for x = 0 the columns are 0, 0, 0, 1, 2.
      const int column = std::clamp(2 * x + i % 5 - 2, 0, width - 1),
                row = std::clamp(2 * y + i / 5 - 2, 0, height - 1);
      sum += kTaps[i % 5] * kTaps[i / 5] * src[row * width + column] / 256.0;
    }
    // Integer pixels are rounded here, because the conversion to T alone would cut the fraction
    // off.
    return std::is_integral_v<T> ? std::round(sum) : sum;
  });
}

template <class T>
void expectHalvings(const std::string& method) {
  // The second level is made from the first one after its rounding, not from the base.
  const auto base = noise<T>(21 * 10), first = halved(base, 21, 10), second = halved(first, 10, 5);
  // Both buffers have room for the larger level, 10·5 pixels; the smaller one uses 10 of them.
  std::vector<Level> levels(2, {Bytes(50 * sizeof(T))});
  // A factor of 0 expects a reported stride of 0, as after the call without strides. With
  // sizeof(T) it expects tight rows counted in bytes, such as 40 for ten floats.
  const auto expectLevels = [&](int stridePerPixel) {
    ASSERT_THAT(levels, ElementsAre(HasSize(10, 5, 10 * stridePerPixel), HasSize(5, 2, 5 * stridePerPixel)));
    EXPECT_THAT(pixelsOf<T>(levels[0]), Pointwise(FloatNear(1e-3), first));
    EXPECT_THAT(pixelsOf<T>(levels[1]), Pointwise(FloatNear(1e-3), second));
    // Clears sizes and pixels, so that the next run cannot pass on the results of this one.
    levels.assign(2, {Bytes(50 * sizeof(T))});
  };
  ASSERT_TRUE(runs(method + "Z", base, 21, 10, 3, levels, nullptr));
  expectLevels(0);
  ASSERT_TRUE(runs(method + "_v2Z", withPadding(base, 21, 24, 0), 21, 10, 24 * sizeof(T), 3, levels, nullptr));
  expectLevels(sizeof(T));
}

TEST(Pyramid, BlursAndHalves) {
  expectHalvings<uint8_t>("orvPyramidCreateu8");
  expectHalvings<float>("orvPyramidCreatef32");
}

TEST(Pyramid, TakesItsGeometryFromTheCaller) {
  const Bytes base = noise(21 * 10);
  // The 9s mark the two padding bytes at the end of each row of 10, which must survive the call.
  std::vector<Level> levels = {{Bytes(12 * 5, 9)}};
  ASSERT_TRUE(
      runs("orvPyramidCreateu8_v3Z", base, 21, 10, 0, 2, 0, std::vector<Level>{{{}, 10, 5, 12}}, levels, nullptr));
  EXPECT_THAT(levels[0], testing::FieldsAre(withPadding(halved(base, 21, 10), 10, 12, 9), 10, 5, 12));

  // Away from the edges, a blurred ramp is the same ramp.
  const Bytes ramp = imageOf(21, 10, [](int x, int y) { return 10 * x + 3 * y; });
  levels = {{Bytes(18 * 8)}};
  ASSERT_TRUE(runs("orvPyramidCreateu8_v3Z", ramp, 21, 10, 0, 2, 1, std::vector<Level>{{{}, 18, 8}}, levels, nullptr));
  // Pixel (10, 4) of the level lies at 2^¼ times its coordinates in the base, about (11.89, 4.76),
  // and 10·11.89 + 3·4.76 is about 133.2.
  EXPECT_EQ(levels[0].ptr[4 * 18 + 10], 133);  // (100 + 12)·2^¼

  uint32_t result = 0;
  // The mode is 0 again, as for the 10×5 level above. The call itself completes and tells of the
  // wrong size through its result.
  ASSERT_TRUE(runs("orvPyramidCreateu8_v3Z", ramp, 21, 10, 0, 2, 0, std::vector<Level>{{{}, 18, 8}}, levels, &result));
  EXPECT_EQ(result, 1) << "that is no half";
}

// A Sobel kernel adds central differences with weights 1, 2, 1. On a slope of 6 that makes 4·(2·6)
// = 48, or 8 times the slope; `scale` is 8 where this sum is kept and 1 where it is divided down
// to fit a byte.
template <class T>
void expectRampGradients(const char* method, int scale) {
  const auto ramp = [](int width, int height, int dx, int dy) {
    return Level{imageOf(width, height, [=](int x, int y) { return 100 + dx * x + dy * y; }), uint32_t(width),
                 uint32_t(height)};
  };
  std::vector<Level> dx(2, {Bytes(12 * sizeof(T))}), dy = dx;
  ASSERT_TRUE(runs(method, std::vector{ramp(4, 3, 6, -10), ramp(3, 3, -2, 4)}, dx, dy, 2, nullptr));
  ASSERT_THAT(dx, ElementsAre(HasSize(4, 3, 0), HasSize(3, 3, 0)));
  ASSERT_THAT(dy, ElementsAre(HasSize(4, 3, 0), HasSize(3, 3, 0)));
  EXPECT_EQ(pixelsOf<T>(dx[0])[5], 6 * scale);
  // Index 4 is (0, 1), where the missing left neighbour is replaced by the edge pixel. The
  // difference then spans one step instead of two: 4·6 = 24, which is 3·8.
  EXPECT_EQ(pixelsOf<T>(dx[0])[4], 3 * scale) << "at the edge";
  EXPECT_EQ(pixelsOf<T>(dy[0])[5], -10 * scale);
  EXPECT_EQ(pixelsOf<T>(dx[1])[4], -2 * scale);
  EXPECT_EQ(pixelsOf<T>(dy[1])[4], 4 * scale);
}

TEST(Pyramid, SobelGradients) {
  expectRampGradients<int8_t>("orvPyramidSobelGradientCreatei8Z", 1);
  expectRampGradients<int16_t>("orvPyramidSobelGradientCreatei16Z", 8);
  expectRampGradients<float>("orvPyramidSobelGradientCreatef32Z", 8);
}

TEST(Pyramid, RefusesNoLevelsAndAMisalignedOne) {
  const Floats base(16);
  EXPECT_TRUE(refuses(StatusBadArgument, "orvPyramidCreatef32Z", base, 4, 4, 0, std::vector<Level>{}, nullptr));

  // A level of 2×2 floats takes 16 bytes. The 17th lets the address move on by one and still
  // leaves enough room, so only the alignment is wrong.
  std::vector<Level> levels = {{Bytes(17)}};
  client::Request request = session().prepare("orvPyramidCreatef32Z", base, 4, 4, 2, levels, nullptr);
  request.args.back().buffer.address = levels[0].ptr.data() + 1;
  EXPECT_TRUE(endsWith(StatusBadArgument, "orvPyramidCreatef32Z", std::move(request)));
}

TEST(Pyramid, SaysWhenItsTableCannotBeAllocated) {
  const host::LogCapture log;
  // Armed right before the call it is meant for. One level means the base alone, so the empty list
  // is a valid argument and not the cause of the failure.
  host::failAllocationAfter(0);
  EXPECT_EQ(session().call("orvPyramidCreateu8Z", Bytes(4), 2, 2, 1, std::vector<Level>{}, nullptr), StatusFailed);
  ASSERT_THAT(log.texts(), ElementsAre(" orvPyramidCreateu8Z: Malloc failure in skel"));
  EXPECT_EQ(log.messages[0].level, 4);
}

}  // namespace
}  // namespace orv::test
