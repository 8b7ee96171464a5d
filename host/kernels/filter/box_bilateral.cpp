/*
 * Smooths images, either by plain means over a square or by bilateral filters that also weigh
 * neighbours by how close their values are to the centre. The bilateral filters share
 * `ColorWeights`, a table of weights by difference, and `WeightedSum`, which carries a sum along
 * with its total weight so that dividing is left to the end. One kind visits the full window for
 * each pixel. The other passes sums along rows and then columns, at a cost that does not grow with
 * `sigmaSpace`.
 */
#include "kernels/filter/box_bilateral.h"

#include "host/kernels/box.h"

namespace orv {
namespace {

template <int N>
void box(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst, uint32_t dstStride,
         BorderType borderType = BorderType::Replicate, uint8_t borderValue = 0) {
  const Image out(dst, width, height, dstStride);
  meanRows<N>({src, width, height, srcStride}, {borderType, borderValue}, [&](int y, auto mean) {
    uint8_t* row = out.row(y);
    for (int x = 0, end = out.width(); x < end; ++x) row[x] = mean(x);
  });
}

void boxNxN(const float* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t N, float* dst,
            uint32_t dstStride) {
  const Image out(dst, width, height, dstStride);
  // A copy, since in place the rows of a wider stride would overtake those still to be read.
  boxSums<double>(copyOf(Image(src, width, height, srcStride)), N, N, [&](int y, const double* sums) {
    // Squaring as a double avoids 32-bit wrap-around, which would turn 65536² into 0.
    std::transform(sums, sums + width, out.row(y), [area = square<double>(N)](double sum) { return sum / area; });
  });
}

// A weight too small to matter is 0, which keeps the products clear of slow denormal numbers.
float gaussianWeight(double distance, float sigma) {
  // At 3 sigma the weight is exp(-4.5), about 0.011. The cutoff is reached at roughly 7.4 sigma.
  const double weight = std::exp(-square(distance / sigma) / 2);
  return weight < 1e-12 ? 0 : weight;
}

class ColorWeights {
 public:
  explicit ColorWeights(float sigma) {
    // Written so that NaN is refused as well. With a sigma of 0, equal pixels would give 0 / 0.
    require(sigma > 0);
    for (int difference = 0; difference < 256; ++difference) weights_[difference] = gaussianWeight(difference, sigma);
  }

  // The bytes are promoted to int before subtracting, so the difference can be negative and its
  // magnitude is an index from 0 to 255.
  float between(uint8_t a, uint8_t b) const { return weights_[std::abs(a - b)]; }

 private:
  std::array<float, 256> weights_;
};

struct WeightedSum {
  float sum = 0, weight = 0;

  WeightedSum plus(float factor, WeightedSum other) const {
    return {sum + factor * other.sum, weight + factor * other.weight};
  }
  // Both bilateral filters count the pixel itself with weight 1 and add nothing negative, so the
  // divisor is at least 1.
  uint8_t mean() const { return saturate<uint8_t>(sum / weight); }
};

WeightedSum single(uint8_t pixel) { return {float(pixel), 1}; }

template <int N>
void bilateral(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
               uint32_t dstStride, float sigmaColor = 30, float sigmaSpace = (N - 1) / 4.f) {
  require(sigmaSpace > 0);
  const ColorWeights color(sigmaColor);
  std::array<float, N> space;  // Along one axis.
  // Distances from the middle: for N = 5 they run from -2 to 2. The middle weight is exactly 1.
  for (int i = 0; i < N; ++i) space[i] = gaussianWeight(i - N / 2, sigmaSpace);

  const Image out(dst, width, height, dstStride);
  const ScratchImage padded = padForWindow(Image(src, width, height, srcStride), N, N);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      // Padding shifts the image by N / 2 in both directions, so (x, y) in `padded` is the
      // window's top left corner and this is the source pixel (x, y).
      const uint8_t centre = padded.at(x + N / 2, y + N / 2);
      WeightedSum window;
      for (int j = 0; j < N; ++j) {
        const uint8_t* pixels = &padded.at(x, y + j);
        // The spatial weight is a product of one factor per axis. The row's factor `space[j]` can
        // therefore be applied once to the finished row.
        WeightedSum row;
        for (int i = 0; i < N; ++i) row = row.plus(space[i] * color.between(pixels[i], centre), single(pixels[i]));
        window = window.plus(space[j], row);
      }
      out.at(x, y) = window.mean();
    }
  }
}

void recursiveBilateral(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
                        uint32_t dstStride, float sigmaColor, float sigmaSpace) {
  require(sigmaSpace > 0);
  const ColorWeights color(sigmaColor);
  // After d steps the weight is exp(-√2·d / sigmaSpace). An exponential falling off like this to
  // both sides has a standard deviation of `sigmaSpace`.
  const float decay = std::exp(-std::sqrt(2.0) / sigmaSpace);
  const Image out(dst, width, height, dstStride);
  // The links between neighbours must come from the original pixels in both passes, not from
  // values already smoothed.
  const ScratchImage guide = copyOf(Image(src, width, height, srcStride));
  const ScratchImage<WeightedSum> sums(width, height);
  mapPixels(sums, single, guide);

  // Adds to each sum of a row or column what reaches it from before, and from after.
  std::vector<WeightedSum> forward(std::max(width, height));
  // Each pixel ends with everything before it, itself, and everything after it, counted once. With
  // three pixels of weight 1 and links of 0.5, `forward` holds 1, 1.5 and 1.75. The way back then
  // leaves 1.75, 2 and 1.75.
  const auto spread = [&](const uint8_t* pixels, WeightedSum* line, size_t count, size_t step) {
    const auto linkTo = [&](size_t i) { return decay * color.between(pixels[(i - 1) * step], pixels[i * step]); };
    forward[0] = line[0];
    for (size_t i = 1; i < count; ++i) forward[i] = line[i * step].plus(linkTo(i), forward[i - 1]);
    WeightedSum backward;
    for (size_t i = count; i-- > 0;) {
      const float link = i + 1 < count ? linkTo(i + 1) : 0;
      // The backward sum needs the pixel's own value, which the result replaces in the same step.
      // Taking it from the result instead would count the pixels before it again.
      const WeightedSum own = std::exchange(line[i * step], forward[i].plus(link, backward));
      backward = own.plus(link, backward);
    }
  };
  for (int y = 0; y < out.height(); ++y) spread(guide.row(y), sums.row(y), width, 1);
  // Columns run over the finished row sums, which extends the reach to two dimensions. The step of
  // `width` relies on both scratch images having no gaps between rows.
  for (int x = 0; x < out.width(); ++x) spread(&guide.at(x, 0), &sums.at(x, 0), height, width);
  mapPixels(out, std::mem_fn(&WeightedSum::mean), sums);
}

}  // namespace

ORV_KERNEL(orvBoxFilter3x3u8, box<3>);
ORV_KERNEL(orvBoxFilter5x5u8, box<5>);
ORV_KERNEL(orvBoxFilter11x11u8, box<11>);
ORV_KERNEL(orvBoxFilter3x3u8_v2, box<3>);
ORV_KERNEL(orvBoxFilterNxNf32, boxNxN);

ORV_KERNEL(orvBilateralFilter5x5u8, bilateral<5>);
ORV_KERNEL(orvBilateralFilter7x7u8, bilateral<7>);
ORV_KERNEL(orvBilateralFilter9x9u8, bilateral<9>);
ORV_KERNEL(orvBilateralFilter5x5u8_v2, bilateral<5>);
ORV_KERNEL(orvBilateralFilter7x7u8_v2, bilateral<7>);
ORV_KERNEL(orvBilateralFilter9x9u8_v2, bilateral<9>);
ORV_KERNEL(orvBilateralFilterRecursiveu8, recursiveBilateral);

}  // namespace orv
