#include "host/kernels/features/plane_fit.h"

#include <cfloat>

namespace orv::geometry {
namespace {

// Moves one side's points to mean 0 and a mean squared length of 2, so that the equations are well conditioned, and
// returns that move. There is none for points that coincide or are not finite.
std::optional<Matrix3> normalise(Pairs<Vector2>& pairs, Vector2 Pair<Vector2>::*side) {
  Vector2 sum;
  for (const auto& pair : pairs) sum = sum + pair.*side;
  const Vector2 mean = {sum.x / pairs.size(), sum.y / pairs.size()};
  double spread = 0;
  for (const auto& pair : pairs) spread += (pair.*side - mean).squaredLength();
  if (!(spread > 0)) return {};

  const double scale = std::sqrt(2 * pairs.size() / spread);
  for (auto& pair : pairs) pair.*side = (pair.*side - mean) * scale;
  return Matrix3{{scale, 0, -scale * mean.x}, {0, scale, -scale * mean.y}, {0, 0, 1}};
}

// The two equations, linear in the nine elements of H, which say that H·p is a multiple of (q, 1).
void addEquations(Matrix& equations, Vector3 p, Vector2 q) {
  equations.addRow({p.x, p.y, p.z, 0, 0, 0, -q.x * p.x, -q.x * p.y, -q.x * p.z});
  equations.addRow({0, 0, 0, p.x, p.y, p.z, -q.y * p.x, -q.y * p.y, -q.y * p.z});
}

double totalError(const Matrix3& homography, const Pairs<Vector2>& pairs) {
  double sum = 0;
  for (const auto& pair : pairs) sum += squaredError(homography, pair);
  return sum;
}

// Gauss-Newton on the squared distances, for as long as that helps.
Matrix3 polish(Matrix3 homography, const Pairs<Vector2>& pairs) {
  constexpr int kMaxSteps = 10;
  double error = totalError(homography, pairs);
  for (int step = 0; step < kMaxSteps && std::isfinite(error); ++step) {
    Matrix jacobian{9, {}};
    Vector misses;
    for (const auto& pair : pairs) {
      const Vector3 image = homography * lift(pair.from);
      const Vector2 miss = pair.to - flatten(image);
      addEquations(jacobian, lift(pair.from) * (1 / image.z), flatten(image));
      misses.insert(misses.end(), {miss.x, miss.y});
    }
    auto elements = homography.values();
    addScaled(elements, 1, Svd(jacobian).solve(misses));
    const double nextError = totalError(Matrix3::of(elements), pairs);
    if (!(nextError < error)) break;
    homography = Matrix3::of(elements);
    error = nextError;
  }
  return homography;
}

}  // namespace

std::optional<Matrix3> fitAffine(Pairs<Vector2> pairs) {
  const auto from = normalise(pairs, &Pair<Vector2>::from);
  if (!from) return {};
  Matrix points{3, {}};
  Vector xs, ys;
  for (const auto& pair : pairs) {
    points.addRow({pair.from.x, pair.from.y, 1});
    xs.push_back(pair.to.x);
    ys.push_back(pair.to.y);
  }
  const Svd svd(points);
  if (svd.rank() < 3) return {};
  const Vector top = svd.solve(xs), middle = svd.solve(ys);
  return Matrix3{{top[0], top[1], top[2]}, {middle[0], middle[1], middle[2]}, {0, 0, 1}} * *from;
}

std::optional<Matrix3> fitHomography(Pairs<Vector2> pairs, uint32_t mode) {
  const auto from = normalise(pairs, &Pair<Vector2>::from), to = normalise(pairs, &Pair<Vector2>::to);
  if (!from || !to) return {};
  Matrix equations{9, Vector(9)};  // With a row of zeros, even four pairs give a ninth singular vector.
  for (const auto& pair : pairs) addEquations(equations, lift(pair.from), pair.to);
  const Svd svd(equations);
  if (svd.rank() < 8) return {};

  const Matrix3 unit = Matrix3::of(svd.v[8]);
  if (std::abs(unit.determinant()) < FLT_EPSILON) return {};
  const Matrix3 homography = to->inverse() * (mode == HomographyGeometric ? polish(unit, pairs) : unit) * *from;
  const double last = homography.bottom.z;
  return std::abs(last) > 1e-12 ? homography * (1 / last) : homography;
}

}  // namespace orv::geometry
