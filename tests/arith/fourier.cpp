/*
 * Checks the two-dimensional Fourier transform of byte images and its inverse. Spectra are floats,
 * real and imaginary parts interleaved, so their rows have twice as many elements as the image has
 * pixels. A slow transform straight from the definition supplies the expected spectrum for small
 * sizes, and round trips cover long lines. The rest deals with saturation and with sides that the
 * kernels reject.
 */
#include <complex>
#include <numbers>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

// The inverse takes its width in floats: 16 by 4 floats hold 8 by 4 complex values and give 32
// bytes.
const CallTable kCalls({
    {"orvFFTu8Z", "*Z", StatusBadArgument, {room(36), 8, 4, 9, room(64), 0}},
    {"orvFFTu8Z", "*Z", StatusBadArgument, {room(8), 4, 2, 0, room(18), 36}},
    {"orvIFFTf32Z", "*Z", StatusBadArgument, {room(68).of<float>({900, -40, 7}), 16, 4, 68, room(32), 0}},
});

// Each entry sums over the whole image, so the cost grows with the square of the pixel count.
// Nothing is divided here: entry (0, 0) is the plain sum of the pixels, and the inverse has to
// divide by width * height.
Floats spectrumByDefinition(const Bytes& image, int width, int height) {
  return imageOf<float>(2 * width, height, [&](int column, int v) {
    const int u = column / 2;
    std::complex<double> sum;
    for (int i = 0; i < width * height; ++i) {
      const double turns = double(u * (i % width)) / width + double(v * (i / width)) / height;
      sum += std::polar<double>(image[i], -2 * std::numbers::pi * turns);
    }
    return column % 2 ? sum.imag() : sum.real();
  });
}

TEST(Fourier, AgreesWithTheDefinitionBothWays) {
  // A side of 1 makes the transform along it trivial; such sizes and very uneven ones are covered
  // too.
  for (const auto& [width, height] : {std::pair{16, 8}, {2, 32}, {1, 4}, {1, 1}}) {
    const Bytes image = noise(width * height), paddedImage = withPadding(image, width, width + 1, 0);
    const Floats expected = withPadding(spectrumByDefinition(image, width, height), 2 * width, 2 * width + 1, 0);
    const int spectrumStride = (2 * width + 1) * sizeof(float);

    Floats spectrum(expected.size());
    ASSERT_TRUE(runs("orvFFTu8Z", paddedImage, width, height, width + 1, spectrum, spectrumStride, nullptr));
    EXPECT_THAT(spectrum, Pointwise(FloatNear(0.01), expected));
    Bytes restored(paddedImage.size());
    // The inverse starts from the spectrum by definition, not from the kernel's, so errors in the
    // two directions cannot cancel out.
    ASSERT_TRUE(runs("orvIFFTf32Z", expected, 2 * width, height, spectrumStride, restored, width + 1, nullptr));
    EXPECT_EQ(restored, paddedImage);
  }
}

// A quadratic algorithm would need minutes for these.
TEST(Fourier, RestoresALongRowAndALongColumn) {
  constexpr int kLength = 1 << 18;
  const Bytes line = noise(kLength);
  // The same line is run as one row and as one column, so both passes meet the full length.
  for (const int width : {kLength, 1}) {
    Floats spectrum(2 * kLength);
    Bytes restored(kLength);
    ASSERT_TRUE(runs("orvFFTu8Z", line, width, kLength / width, 0, spectrum, 0, nullptr));
    ASSERT_TRUE(runs("orvIFFTf32Z", spectrum, 2 * width, kLength / width, 0, restored, 0, nullptr));
    EXPECT_TRUE(restored == line);
  }
}

TEST(Fourier, TheInverseSaturates) {
  Bytes dst(2);
  // Two complex values, 200 and 400, give (200 + 400) / 2 = 300 and (200 - 400) / 2 = -100, which
  // are clamped to 255 and 0.
  ASSERT_TRUE(runs("orvIFFTf32Z", Floats{200, 0, 400, 0}, 4, 1, 0, dst, 0, nullptr));
  EXPECT_THAT(dst, ElementsAre(255, 0));
}

TEST(Fourier, RefusesSidesThatAreNoPowersOfTwo) {
  Bytes image(64, 7);
  Floats spectrum(64, 7);
  // The inverse reads these widths as floats: 6 is three complex values, and 5 is not a whole
  // number of them. The calls run, and the refusal arrives in the result, with both buffers left
  // alone.
  for (const auto& [width, height] : {std::pair{6, 2}, {4, 3}, {5, 2}, {0, 2}}) {
    uint32_t forward = 0, inverse = 0;
    ASSERT_TRUE(runs("orvFFTu8Z", image, width, height, 0, spectrum, 0, &forward));
    ASSERT_TRUE(runs("orvIFFTf32Z", spectrum, width, height, 0, image, 0, &inverse));
    EXPECT_EQ(forward, 1);
    EXPECT_EQ(inverse, 1);
  }
  EXPECT_THAT(image, Each(7));
  EXPECT_THAT(spectrum, Each(7));
}

}  // namespace
}  // namespace orv::test
