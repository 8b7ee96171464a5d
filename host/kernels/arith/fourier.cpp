#include "kernels/arith/fourier.h"

#include <bit>
#include <complex>
#include <numbers>

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

using Complex = std::complex<double>;

// The sign of the exponent.
enum Direction { Forward = -1, Inverse = 1 };

// The radix-2 transform, by decimation in time, for one length.
class LineTransform {
 public:
  LineTransform(size_t length, Direction direction) : length_(length), roots_(length / 2) {
    const double step = 2 * std::numbers::pi * int(direction) / length;
    for (size_t k = 0; k < roots_.size(); ++k) roots_[k] = std::polar(1.0, k * step);
  }

  // Transforms `lines` interleaved lines in place, so that all the columns of an image are done row by row.
  void apply(Complex* values, size_t lines) const {
    reverseBits(values, lines);
    for (size_t half = 1, rootStep = length_ / 2; half < length_; half *= 2, rootStep /= 2) {
      for (size_t start = 0; start < length_; start += 2 * half) {
        for (size_t k = 0; k < half; ++k) {
          Complex* even = values + (start + k) * lines;
          butterflies(even, even + half * lines, lines, roots_[k * rootStep]);
        }
      }
    }
  }

 private:
  // Moves each value to the position whose bits are those of its own, backwards.
  void reverseBits(Complex* values, size_t lines) const {
    for (size_t i = 1, reversed = 0; i < length_; ++i) {
      size_t bit = length_ / 2;
      for (; reversed & bit; bit /= 2) reversed ^= bit;
      reversed |= bit;
      if (i < reversed) std::swap_ranges(values + i * lines, values + (i + 1) * lines, values + reversed * lines);
    }
  }

  static void butterflies(Complex* even, Complex* odd, size_t count, Complex root) {
    for (size_t i = 0; i < count; ++i) {
      // Spelt out, since the library's product takes a slow path for infinities and does not vectorise.
      const double re = odd[i].real(), im = odd[i].imag();
      const Complex turned(re * root.real() - im * root.imag(), re * root.imag() + im * root.real());
      odd[i] = even[i] - turned;
      even[i] += turned;
    }
  }

  size_t length_;
  std::vector<Complex> roots_;
};

// Unscaled in both directions.
template <class T>
ScratchImage<Complex> transformOf(Image<const T> src, Direction direction) {
  require(std::has_single_bit(unsigned(src.width())) && std::has_single_bit(unsigned(src.height())));
  ScratchImage<Complex> values(src.width(), src.height());
  const auto toComplex = [](T value) { return Complex(value); };
  mapPixels(values, toComplex, src);
  const LineTransform across(src.width(), direction), down(src.height(), direction);
  for (int y = 0; y < src.height(); ++y) across.apply(values.row(y), 1);
  down.apply(values.row(0), src.width());
  return values;
}

void forward(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, float* dst, uint32_t dstStride) {
  const Image out(reinterpret_cast<std::complex<float>*>(dst), width, height, dstStride);
  const auto toFloats = [](Complex value) { return std::complex<float>(value); };
  mapPixels(out, toFloats, transformOf(Image(src, width, height, srcStride), Forward));
}

void inverse(const float* src, uint32_t floatsInRow, uint32_t height, uint32_t srcStride, uint8_t* dst,
             uint32_t dstStride) {
  require(floatsInRow % 2 == 0);
  const Image in(reinterpret_cast<const std::complex<float>*>(src), floatsInRow / 2, height, srcStride);
  const Image out(dst, in.width(), height, dstStride);
  const auto toPixel = [scale = 1.0 / in.area()](Complex value) { return saturate<uint8_t>(value.real() * scale); };
  mapPixels(out, toPixel, transformOf(in, Inverse));
}

}  // namespace

ORV_KERNEL(orvFFTu8, forward);
ORV_KERNEL(orvIFFTf32, inverse);

}  // namespace orv
