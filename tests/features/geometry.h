// What the tests of fitting, poses and solvers share.
#pragma once

#include "tests/support/testing.h"

namespace orv::test {

using Indices = std::vector<uint16_t>;

inline auto IsNear(const Floats& expected, float tolerance = 1e-4f) {
  return Pointwise(FloatNear(tolerance), expected);
}

// The product of two matrices, of which the first has `inner` columns.
inline Floats product(const Floats& a, const Floats& b, int inner) {
  const int columns = b.size() / inner;
  return imageOf<float>(columns, a.size() / inner, [&](int column, int row) {
    double sum = 0;
    for (int k = 0; k < inner; ++k) sum += double(a[row * inner + k]) * b[k * columns + column];
    return sum;
  });
}

// Where points land under a matrix of three rows: a homography for 2 dimensions, a pose for 3.
inline Floats mapped(const Floats& matrix, const Floats& points) {
  const int dimensions = matrix.size() / 3 - 1;
  Floats result;
  for (auto point = points.begin(); point != points.end(); point += dimensions) {
    Floats column(point, point + dimensions);
    column.push_back(1);
    const Floats image = product(matrix, column, dimensions + 1);
    result.insert(result.end(), {image[0] / image[2], image[1] / image[2]});
  }
  return result;
}

// An element of a correspondence sequence.
struct PairSet {
  Floats from, to;
  Indices indices = {};
  uint32_t fromStride = 0, toStride = 0, numCorrespondences = to.size() / 2, numIndices = indices.size();

  auto members() { return std::tie(from, to, fromStride, toStride, numCorrespondences, indices, numIndices); }

  // As the argument of a call, and as the value in a table.
  std::vector<PairSet> alone() const { return {*this}; }
  Value value(Fit fit = Fit::Exact) const {
    return list({{room(from.size()).of(from), room(to.size()).of(to), fromStride, toStride, numCorrespondences,
                  room(indices.size()).of(indices), numIndices}},
                fit);
  }

  // The same pairs with a float after each point of `from`, and two after each of `to`, but the last.
  PairSet strided() const {
    const int dimensions = from.size() / numCorrespondences;
    PairSet set = *this;
    set.from = withPadding(from, dimensions, dimensions + 1, -7);
    set.to = withPadding(to, 2, 4, -7);
    set.from.pop_back();
    set.to.resize(set.to.size() - 2);
    set.fromStride = 4 * (dimensions + 1);
    set.toStride = 16;
    return set;
  }
};

}  // namespace orv::test
