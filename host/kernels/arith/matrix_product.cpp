#include "kernels/arith/matrix_product.h"

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// A row of the product is a weighted sum of the right factor's rows, so every matrix is walked along its rows.
template <class Sum, class S, class D>
void multiply(const S* src1, uint32_t src1Width, uint32_t src1Height, uint32_t src1Stride, const S* src2,
              uint32_t src2Width, uint32_t src2Stride, D* dst, uint32_t dstStride) {
  const Image left(src1, src1Width, src1Height, src1Stride);
  const Image right(src2, src2Width, src1Width, src2Stride);
  const Image product(dst, src2Width, src1Height, dstStride);
  std::vector<Sum> sums;
  for (int y = 0; y < product.height(); ++y) {
    sums.assign(src2Width, 0);
    for (int k = 0; k < left.width(); ++k) {
      const Sum weight = left.at(k, y);
      for (int x = 0; x < right.width(); ++x) sums[x] += weight * right.at(x, k);
    }
    std::transform(sums.begin(), sums.end(), product.row(y), saturate<D, Sum>);
  }
}

}  // namespace

ORV_KERNEL(orvMatrixMultiplys8s32, multiply<int64_t>);
ORV_KERNEL(orvMatrixMultiplyf32, multiply<double>);

}  // namespace orv
