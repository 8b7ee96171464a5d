/*
 * Splits images into wavelet bands and joins them again, takes cosine transforms of 8×8 blocks,
 * and reweighs wavelet details. A wavelet kernel runs one pass twice: each pass transforms rows
 * and writes them out as columns, so the second works along the other axis and sets the image
 * upright again. These passes compute in 32-bit scratch images, and store then rounds, saturates
 * and writes the destination. The cosine kernels likewise use two transposing steps, on small
 * blocks of floats. weighEdges edits coefficients in place and relies on the band order that
 * forwardPass produces.
 */
#include "kernels/filter/transforms.h"

#include <array>
#include <numbers>
#include <span>

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// A wavelet works in place on a line that has the smooth values at its even positions and the details at its odd ones.
// Its inverse over both axes comes out `kGainBits` too large.
using Samples = std::span<int32_t>;

struct Haar {
  static constexpr int kGainBits = 2;

  static void forward(Samples line) {
    butterflies(line, 1);
    // The last value of an odd line has no partner, and butterflies skips it both ways. Doubling
    // it here gives it the same gain of 2 per axis as the pairs.
    if (line.size() % 2) line.back() *= 2;
  }
  static void inverse(Samples line) { butterflies(line, -1); }

  // With sign 1 the pair 5, 9 becomes 14, 4. With sign -1 that becomes 10, 18, twice the input,
  // which over two axes makes the 4 that kGainBits stands for.
  static void butterflies(Samples line, int sign) {
    for (size_t i = 1; i < line.size(); i += 2) {
      const int32_t even = line[i - 1], odd = line[i];
      line[i - 1] = even + sign * odd;
      line[i] = odd - sign * even;
    }
  }
};

// Each step changes the values of one parity and reads only those of the other. So inverse can
// recompute the same rounded terms and take them away in reverse order, which restores the
// integers exactly. For example, 10, 13, 20 becomes 9, -2, 19: the detail is 13 - 15, and each end
// then gains (-4 + 2) >> 2 = -1.
struct FiveThree {
  static constexpr int kGainBits = 0;

  static void forward(Samples line) {
    predict(line, -1);
    update(line, 1);
  }
  static void inverse(Samples line) {
    update(line, -1);
    predict(line, 1);
  }

  static void predict(Samples line, int sign) {
    for (size_t i = 1; i < line.size(); i += 2) line[i] += sign * (neighbours(line, i) >> 1);
  }
  static void update(Samples line, int sign) {
    for (size_t i = 0; i < line.size(); i += 2) line[i] += sign * ((neighbours(line, i) + 2) >> 2);
  }
  // The sum of the two, reflected at the ends.
  static int32_t neighbours(Samples line, size_t i) {
    // A lone value has nothing to reflect, and line[1] would lie outside. With 0, update adds 2 >>
    // 2 = 0 and leaves the value as it is.
    if (line.size() == 1) return 0;
    return line[i > 0 ? i - 1 : 1] + line[i + 1 < line.size() ? i + 1 : i - 1];
  }
};

// An odd size gives the extra place to the smooth values: 5 splits into 3 and 2, so bandPosition
// sends positions 0 to 4 to 0, 3, 1, 4, 2.
int smoothCount(int size) { return (size + 1) / 2; }

// Where position `i` of a line lies once the smooth values and the details are apart.
int bandPosition(int i, int size) { return i / 2 + (i % 2 ? smoothCount(size) : 0); }

// Turns the rows into columns of coefficients, so two passes leave the image upright.
template <class Wavelet, class T>
ScratchImage<int32_t> forwardPass(Image<T> src) {
  ScratchImage<int32_t> dst(src.height(), src.width());
  std::vector<int32_t> line(src.width());
  for (int y = 0; y < src.height(); ++y) {
    std::copy_n(src.row(y), src.width(), line.begin());
    Wavelet::forward(line);
    for (int i = 0; i < src.width(); ++i) dst.at(y, bandPosition(i, src.width())) = line[i];
  }
  return dst;
}

// Turns columns of coefficients back into rows.
template <class Wavelet, class T>
ScratchImage<int32_t> inversePass(Image<T> src) {
  ScratchImage<int32_t> dst(src.height(), src.width());
  for (int y = 0; y < dst.height(); ++y) {
    const Samples line(dst.row(y), dst.width());
    for (int i = 0; i < dst.width(); ++i) line[i] = src.at(y, bandPosition(i, dst.width()));
    Wavelet::inverse(line);
  }
  return dst;
}

template <class T>
ScratchImage<int32_t> transposeOf(Image<T> src) {
  ScratchImage<int32_t> dst(src.height(), src.width());
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) dst.at(y, x) = src.at(x, y);
  }
  return dst;
}

template <class D>
void store(Image<int32_t> values, int shift, D* dst, uint32_t dstStride) {
  const auto narrow = [shift](int32_t value) { return saturate<D>(roundingShift(value, shift)); };
  // The destination is first checked here, yet a refusal still leaves it untouched, as the passes
  // fill scratch images only. For the same reason it may overlap the source.
  mapPixels(Image(dst, values.width(), values.height(), dstStride), narrow, values);
}

enum Layout { Upright, Transposed };

template <class Wavelet, Layout kLayout, class S>
void analyse(const S* src, uint32_t width, uint32_t height, uint32_t srcStride, int16_t* dst, uint32_t dstStride) {
  // The inner pass takes the rows, the outer one the columns. Haar sums of four bytes reach 1020
  // at most, so they fit the 16-bit result without clipping.
  auto bands = forwardPass<Wavelet>(forwardPass<Wavelet>(Image(src, width, height, srcStride)));
  if (kLayout == Transposed) bands = transposeOf(bands);
  store(bands, 0, dst, dstStride);
}

// The passes round, so they must be undone in the order that they had: transposing comes first.
template <class Wavelet, Layout kLayout, class D>
void synthesise(const int16_t* src, uint32_t width, uint32_t height, uint32_t srcStride, D* dst, uint32_t dstStride) {
  // The width and height are those of the coefficients, so with Transposed the image written is
  // `height` wide and `width` high.
  const Image bands(src, width, height, srcStride);
  const auto halfway = kLayout == Transposed ? inversePass<Wavelet>(transposeOf(bands)) : inversePass<Wavelet>(bands);
  store(inversePass<Wavelet>(halfway), Wavelet::kGainBits, dst, dstStride);
}

constexpr int kBlock = 8;
using Block = std::array<std::array<float, kBlock>, kBlock>;
enum Direction { Forward, Inverse };

// The matrix of the transform of `size` points, with zeros around it.
Block cosineMatrix(int size, Direction direction) {
  // The scale makes the rows orthonormal, so the inverse is simply the transpose and needs no
  // division afterwards. A flat 8×8 block of 100 gets 100 · √8 · √8 = 800 as its first
  // coefficient.
  Block matrix{};
  for (int frequency = 0; frequency < size; ++frequency) {
    for (int i = 0; i < size; ++i) {
      (direction == Forward ? matrix[frequency][i] : matrix[i][frequency]) =
          std::sqrt((frequency ? 2.0 : 1.0) / size) * std::cos(std::numbers::pi * (i + 0.5) * frequency / size);
    }
  }
  return matrix;
}

// matrix · blockᵀ: transforms each row of the block into a column.
Block transformRows(const Block& matrix, const Block& block) {
  Block result{};
  for (int i = 0; i < kBlock; ++i) {
    for (int j = 0; j < kBlock; ++j) {
      for (int k = 0; k < kBlock; ++k) result[i][j] += matrix[i][k] * block[j][k];
    }
  }
  return result;
}

template <Direction kDirection, class S, class D>
void cosineTransform(const S* src, uint32_t width, uint32_t height, uint32_t srcStride, D* dst, uint32_t dstStride) {
  const Image in(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  // A side that is a multiple of 8 asks for size 0. The loops then do not run, and the zero matrix
  // is not used below.
  const Block whole = cosineMatrix(kBlock, kDirection), right = cosineMatrix(width % kBlock, kDirection),
              bottom = cosineMatrix(height % kBlock, kDirection);
  for (int top = 0; top < in.height(); top += kBlock) {
    for (int left = 0; left < in.width(); left += kBlock) {
      const int columns = std::min(kBlock, in.width() - left), rows = std::min(kBlock, in.height() - top);
      Block block{};
      for (int y = 0; y < rows; ++y) std::copy_n(&in.at(left, top + y), columns, block[y].begin());
      // The inner call transforms along x, the outer one along y, and their two transpositions
      // cancel. A block cut short by the edge gets a transform of its own length: a width of 20 is
      // handled as 8, 8 and 4 columns.
      block = transformRows(rows < kBlock ? bottom : whole, transformRows(columns < kBlock ? right : whole, block));
      for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) out.at(left + x, top + y) = saturate<D>(block[y][x]);
      }
    }
  }
}

void weighEdges(int16_t* edgeMap, uint32_t width, uint32_t height, uint32_t stride, uint32_t weight, uint32_t limit,
                uint32_t hlThreshold, uint32_t hhThreshold, uint32_t denoiseFactor) {
  // Factors are in 256ths. With weight 64 and limit 20, a detail of -100 that reaches the
  // threshold should grow by 25, is held to 20 and becomes -120. Below the threshold, a
  // denoiseFactor of 128 turns -40 into -20; that change is capped at the detail's own size, so it
  // stops at 0 and cannot flip the sign.
  const auto weigh = [=](int detail, uint32_t threshold) {
    // In 64 bits, the products with any 32-bit factor cannot overflow.
    const int64_t size = std::abs(detail);
    const int64_t change = size >= threshold ? std::min<int64_t>(roundingShift(size * weight, 8), limit)
                                             : -std::min(roundingShift(size * denoiseFactor, 8), size);
    return saturate<int16_t>(detail < 0 ? detail - change : detail + change);
  };
  const Image bands(edgeMap, width, height, stride);
  const int smoothColumns = smoothCount(bands.width());
  for (int y = 0; y < bands.height(); ++y) {
    const bool lower = y >= smoothCount(bands.height());
    // Upper rows start past the smooth quadrant, which must stay as it is because it holds the
    // image itself, not details.
    for (int x = lower ? 0 : smoothColumns; x < bands.width(); ++x) {
      bands.at(x, y) = weigh(bands.at(x, y), lower && x >= smoothColumns ? hhThreshold : hlThreshold);
    }
  }
}

}  // namespace

ORV_KERNEL(orvDWTHaaru8, analyse<Haar, Upright, uint8_t>);
ORV_KERNEL(orvDWTHaarTransposeu8, analyse<Haar, Transposed, uint8_t>);
ORV_KERNEL(orvIDWTHaars16, synthesise<Haar, Upright, uint8_t>);
ORV_KERNEL(orvIDWTHaarTransposes16, synthesise<Haar, Transposed, uint8_t>);

ORV_KERNEL(orvDWT53Tabs16, analyse<FiveThree, Upright, int16_t>);
ORV_KERNEL(orvDWT53TabTransposes16, analyse<FiveThree, Transposed, int16_t>);
ORV_KERNEL(orvIDWT53Tabs16, synthesise<FiveThree, Upright, int16_t>);
ORV_KERNEL(orvIDWT53TabTransposes16, synthesise<FiveThree, Transposed, int16_t>);

ORV_KERNEL(orvDCTu8, cosineTransform<Forward, uint8_t, int16_t>);
ORV_KERNEL(orvIDCTs16, cosineTransform<Inverse, int16_t, uint8_t>);

ORV_KERNEL(orvEdgeWeightings16, weighEdges);

}  // namespace orv
